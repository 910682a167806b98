/*
 * Builds the section's key path and carries out the section work that needs no form model:
 * pointing the key object at the section, showing the reset and error boxes, and writing
 * name/value pairs. writeValues holds one StoreBatch across all its writes. A batch that cannot
 * begin is turned into a RuntimeError by storeCommitError and shown, and nothing is written. An
 * error raised while writing is shown after the batch has ended. A failed final commit is shown
 * the same way.
 */
#include "settings/SavedSettings.h"

using namespace Qt::StringLiterals;

namespace mivo {

QString settingsRootPath()
{
    return u"SOFTWARE\\Quarnel\\VORUDazMivo"_s;
}

SettingsSection::SettingsSection(SettingsStore &store, Platform &platform, QString section)
    : m_store(store), m_platform(platform), m_section(std::move(section)), m_registry(store, platform)
{
}

void SettingsSection::openSection()
{
    m_registry.setRoot(HKEY_CURRENT_USER);
    // The key is the root path, a backslash, then the section name, so section "Colors" lands one
    // level below settingsRootPath().
    m_registry.setKey(settingsRootPath() + u'\\' + m_section);
}

void SettingsSection::showResetting()
{
    m_platform.messageBox(u"Resetting saved settings."_s, u"Settings"_s, MsgButtons::Ok,
                          MsgIcon::Information);
}

void SettingsSection::showError(const RuntimeError &error)
{
    m_platform.messageBox(QString::number(error.number) + u", "_s + error.description, u"ERROR!"_s,
                          MsgButtons::Ok, MsgIcon::Critical);
}

void SettingsSection::writeValues(const QList<QPair<QString, QString>> &values)
{
    StoreBatch batch(m_store);
    // A save that cannot take the file writes nothing, so the section keeps
    // its old values whole.
    if (const long rc = batch.started(); rc != regerr::Success) {
        showError(storeCommitError(rc));
        return;
    }
    try {
        m_registry.setRoot(HKEY_CURRENT_USER);
        m_registry.setKey(settingsRootPath());
        m_registry.Create(m_section);
        for (const auto &[name, data] : values)
            m_registry.SetValue(name, data);
    } catch (const RuntimeError &error) {
        // The batch is ended before the box appears, so the message is shown with no batch open.
        // The commit's own result is dropped, and the error that was raised is reported instead.
        batch.commit();
        showError(error);
        return;
    }
    const long rc = batch.commit();
    if (rc != regerr::Success)
        showError(storeCommitError(rc));
}

RuntimeError storeCommitError(long code)
{
    // Access refusal and a lock held by another program both give error 70, a full disk gives 61,
    // and every other code gives 75.
    switch (code) {
    case regerr::AccessDenied:
        return {70, u"SaveSettings"_s, u"Permission denied"_s};
    case regerr::Busy:
        return {70, u"SaveSettings"_s, u"Permission denied: the settings file is locked by another program"_s};
    case regerr::DiskFull:
        return {61, u"SaveSettings"_s, u"Disk full"_s};
    default:
        return {75, u"SaveSettings"_s, u"Path/File access error"_s};
    }
}

} // namespace mivo
