#pragma once

#include <QString>

namespace mivo {

// The caption of the main menu's version label; the About box and the page
// skeleton's generator line read it from there.
inline QString versionText()
{
    return QStringLiteral("V2.99");
}

inline QString programTitle()
{
    return QStringLiteral("HTML Tag Mivo");
}

} // namespace mivo
