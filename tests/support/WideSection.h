#pragma once

// A section of 40 text values, as large as the largest builders keep, for
// the settings benchmark and the kill loop.

#include "settings/SettingsTable.h"
#include "shell/mdlSupportMivo.h"

namespace mivo::test {

constexpr int kWideValues = 40;

struct WideForm
{
    QString texts[kWideValues];
};

inline const SettingsTable<WideForm> &wideTable()
{
    static const SettingsTable<WideForm> table = [] {
        SettingsTable<WideForm> t;
        for (int i = 0; i < kWideValues; ++i) {
            t.append({QStringLiteral("VALUE%1").arg(i), [i](const WideForm &f) { return Trim(f.texts[i]); },
                      [i](WideForm &f, const QString &s) { f.texts[i] = s; }});
        }
        return t;
    }();
    return table;
}

} // namespace mivo::test
