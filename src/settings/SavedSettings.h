#pragma once

// How every builder keeps its section: the load-time SAVEEXIT read, the
// section's LoadSettings and SaveSettings, and their repair and error paths.

#include "platform/Platform.h"
#include "settings/CRegistry.h"
#include "settings/SettingsTable.h"

#include <QString>

namespace mivo {

// The run-time error a store failure that surfaces at commit is reported as.
RuntimeError storeCommitError(long code);

// The path below the current user's root under which every section lives.
QString settingsRootPath();

// The parts that do not depend on a builder's form model.
class SettingsSection
{
public:
    SettingsSection(SettingsStore &store, Platform &platform, QString section);

    const QString &name() const { return m_section; }
    CRegistry &registry() { return m_registry; }
    SettingsStore &store() { return m_store; }
    Platform &platform() { return m_platform; }

    // Points the key object at the section (creating it when missing).
    void openSection();
    // "Resetting saved settings." (title "Settings", information icon).
    void showResetting();
    // "number, description" under "ERROR!" with the critical icon.
    void showError(const RuntimeError &error);
    // Creates the section when missing and writes the values in order as one
    // batch. A failure shows "ERROR!"; values written before it stay.
    void writeValues(const QList<QPair<QString, QString>> &values);

private:
    SettingsStore &m_store;
    Platform &m_platform;
    QString m_section;
    CRegistry m_registry;
};

template <class Form>
class SavedSettings
{
public:
    SavedSettings(SettingsStore &store, Platform &platform, QString section,
                  const SettingsTable<Form> &table)
        : m_section(store, platform, std::move(section)), m_table(table)
    {
    }

    SettingsSection &section() { return m_section; }
    const SettingsTable<Form> &table() const { return m_table; }

    // The screen's load step. Returns true when the stored SAVEEXIT is true.
    // A section that cannot be read is rewritten from `fields` (the screen as
    // it stands before its Clear) with the save-on-exit mark `saveExitMark`.
    bool readSaveExitAtLoad(const Form &fields, bool saveExitMark)
    {
        try {
            StoreBatch reading(m_section.store(), SettingsStore::BatchKind::Load);
            m_section.openSection();
            return CBool(m_section.registry().GetValue(QStringLiteral("SAVEEXIT")));
        } catch (const RuntimeError &) {
            m_section.showResetting();
            save(fields, saveExitMark);
            return false;
        }
    }

    // LoadSettings: reads the section into `form` in table order, and SAVEEXIT
    // into `saveExit`. When a value cannot be read the section is rewritten
    // from the form as it now stands (values read before the failure kept).
    void load(Form &form, bool &saveExit)
    {
        try {
            StoreBatch reading(m_section.store(), SettingsStore::BatchKind::Load);
            m_section.openSection();
            saveExit = CBool(m_section.registry().GetValue(QStringLiteral("SAVEEXIT")));
            for (const auto &value : m_table)
                value.read(form, m_section.registry().GetValue(value.name));
        } catch (const RuntimeError &) {
            m_section.showResetting();
            save(form, saveExit);
        }
    }

    // SaveSettings: writes SAVEEXIT and then every value, in table order, as
    // one batch. A failure shows "ERROR!"; values written before it stay.
    // A batch that cannot begin (the file is locked by another program)
    // writes nothing and shows "ERROR!" once: the section keeps its old values.
    void save(const Form &form, bool saveExit)
    {
        QList<QPair<QString, QString>> values;
        values.reserve(m_table.size() + 1);
        values.append({QStringLiteral("SAVEEXIT"), BoolText(saveExit)});
        for (const auto &value : m_table)
            values.append({value.name, value.write(form)});
        m_section.writeValues(values);
    }

private:
    SettingsSection m_section;
    const SettingsTable<Form> &m_table;
};

} // namespace mivo
