#pragma once

// What a screen's File menu needs of its settings, whatever its form model:
// the load-time read, LoadSettings and SaveSettings. A screen makes one with
// makeSettingsPort, giving the functions that copy its widgets into its form
// model and back.

#include "settings/SavedSettings.h"

#include <functional>
#include <memory>

namespace mivo {

class SettingsPort
{
public:
    virtual ~SettingsPort() = default;
    // Load step: true when the stored SAVEEXIT is true (repairs the section otherwise).
    virtual bool readSaveExitAtLoad(bool saveExitMark) = 0;
    // Reads the section into the screen; sets saveExit from SAVEEXIT.
    virtual void load(bool &saveExit) = 0;
    // Writes the screen into the section.
    virtual void save(bool saveExit) = 0;
};

template <class Form>
class FormSettingsPort final : public SettingsPort
{
public:
    FormSettingsPort(SettingsStore &store, Platform &platform, QString section,
                     const SettingsTable<Form> &table, std::function<Form()> readFields,
                     std::function<void(const Form &)> showFields)
        : m_settings(store, platform, std::move(section), table),
          m_read(std::move(readFields)),
          m_show(std::move(showFields))
    {
    }

    bool readSaveExitAtLoad(bool saveExitMark) override
    {
        return m_settings.readSaveExitAtLoad(m_read(), saveExitMark);
    }
    void load(bool &saveExit) override
    {
        Form form = m_read();
        m_settings.load(form, saveExit);
        m_show(form);
    }
    void save(bool saveExit) override { m_settings.save(m_read(), saveExit); }

private:
    SavedSettings<Form> m_settings;
    std::function<Form()> m_read;
    std::function<void(const Form &)> m_show;
};

template <class Form>
std::unique_ptr<SettingsPort> makeSettingsPort(SettingsStore &store, Platform &platform,
                                               const QString &section,
                                               const SettingsTable<Form> &table,
                                               std::function<Form()> readFields,
                                               std::function<void(const Form &)> showFields)
{
    return std::make_unique<FormSettingsPort<Form>>(store, platform, section, table,
                                                    std::move(readFields), std::move(showFields));
}

} // namespace mivo
