/*
 * Keeps BODY colour schemes in the settings store, one key per scheme name under BODY\SCHEMES,
 * each key holding the five values BACK, TEXT, LINK, ALINK and VLINK. BodySchemeStore reads,
 * writes and deletes those keys; write and remove throw RuntimeError on failure. SchemeManager,
 * behind the scheme screen, catches each such error and shows it as a message box. The manager
 * keeps its own copy of the host's name list with a selected index: it takes the list in activate
 * and takeBuilderNames and hands it back in returnToBuilder. m_shown holds the colour numbers of
 * the scheme last shown.
 */
#include "builders/body/BodySchemes.h"

#include "platform/Platform.h"
#include "settings/CRegistry.h"
#include "settings/SavedSettings.h"
#include "shell/RuntimeError.h"
#include "shell/mdlSupportMivo.h"

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

QString schemesPath()
{
    // A backslash-separated key path under the settings root; each scheme's name is added as one
    // more level below it.
    return settingsRootPath() + u"\\BODY\\SCHEMES"_s;
}

} // namespace

const std::array<QString, 5> &schemeValueNames()
{
    static const std::array<QString, 5> names = {u"BACK"_s, u"TEXT"_s, u"LINK"_s, u"ALINK"_s, u"VLINK"_s};
    return names;
}

const std::array<BuiltInScheme, 2> &builtInSchemes()
{
    static const std::array<BuiltInScheme, 2> schemes = {
        BuiltInScheme{kNoScheme, defaultBodyColours()},
        BuiltInScheme{kPlumScheme, {u"FFFFFF"_s, u"800080"_s, u"000090"_s, u"8000FF"_s, u"FF00FF"_s}},
    };
    return schemes;
}

QStringList splitSchemeList(const QString &stored)
{
    // Empty names are dropped, so "NONE,,PLUM," gives two names and an empty text gives none.
    return stored.split(u',', Qt::SkipEmptyParts);
}

QString joinSchemeList(const QStringList &names)
{
    // Only the ends of the joined text are trimmed; spaces inside a name stay.
    return Trim(names.join(u','));
}

void showSchemeError(Platform &platform, const RuntimeError &error)
{
    platform.messageBox(QString::number(error.number) + u", "_s + error.description, u"ERROR!"_s, MsgButtons::Ok,
                        MsgIcon::Critical);
}

BodySchemeStore::BodySchemeStore(SettingsStore &store, Platform &platform) : m_store(store), m_platform(platform)
{
}

bool BodySchemeStore::exists(const QString &name)
{
    // The key is only opened, and the test is true only on regerr::Success.
    return m_store.openKey(HKEY_CURRENT_USER, schemesPath() + u'\\' + name) == regerr::Success;
}

BodyColourTexts BodySchemeStore::read(const QString &name)
{
    // Unread colours stay empty strings.
    BodyColourTexts colours;
    // Reading a name that was never stored leaves no empty key behind.
    if (name.isEmpty() || !exists(name))
        return colours;
    CRegistry reg(m_store, m_platform);
    reg.AutoCreate = false;
    reg.setRoot(HKEY_CURRENT_USER);
    reg.setKey(schemesPath() + u'\\' + name);
    for (BodyColour c : kBodyColours)
        colours[int(c)] = reg.GetValue(schemeValueNames()[int(c)]);
    return colours;
}

void BodySchemeStore::write(const QString &name, const BodyColourTexts &colours)
{
    // The key creation and the five values are committed together by the batch. A failed commit is
    // thrown as storeCommitError with its code.
    StoreBatch batch(m_store);
    CRegistry reg(m_store, m_platform);
    reg.setRoot(HKEY_CURRENT_USER);
    reg.setKey(schemesPath());
    // Writing a name that already exists replaces its five values.
    reg.Create(name);
    for (BodyColour c : kBodyColours)
        reg.SetValue(schemeValueNames()[int(c)], Trim(colours[int(c)]));
    const long rc = batch.commit();
    if (rc != regerr::Success)
        throw storeCommitError(rc);
}

void BodySchemeStore::remove(const QString &name)
{
    if (name.isEmpty() || !exists(name))
        return;
    CRegistry reg(m_store, m_platform);
    reg.setRoot(HKEY_CURRENT_USER);
    reg.setKey(schemesPath());
    const qint16 rc = reg.DeleteKey(name);
    // Return codes 0 and -1 both count as done; any other becomes an ErrUnknown error naming
    // DeleteKey.
    if (rc != 0 && rc != -1)
        throw RuntimeError(CRegistry::ErrUnknown, u"DeleteKey"_s, u"Unknown Error: "_s + QString::number(rc));
}

void OfferSchemeSave(Platform &platform, BodySchemeStore &schemes, const QString &name,
                     const BodyColourTexts &colours)
{
    // With no scheme in the box there is nothing to store the colours under.
    if (name.isEmpty())
        return;
    const MsgResult answer = platform.messageBox(u"Scheme has been changed, do you want to save changes?"_s,
                                                 u"Save Scheme?"_s, MsgButtons::YesNo, MsgIcon::Information);
    // Only Yes writes the colours. Write errors are shown here and not passed to the caller.
    if (answer != MsgResult::Yes)
        return;
    try {
        schemes.write(name, colours);
    } catch (const RuntimeError &error) {
        showSchemeError(platform, error);
    }
}

SchemeManager::SchemeManager(SettingsStore &store, Platform &platform, SchemeHost &host)
    : m_platform(platform), m_schemes(store, platform), m_host(host)
{
}

QString SchemeManager::selectedName() const
{
    // Empty when nothing is selected (-1) or when the index lies beyond the list.
    return m_selected >= 0 && m_selected < m_names.size() ? m_names.at(m_selected) : QString();
}

void SchemeManager::activate()
{
    const QString current = m_host.schemeText();
    m_names = m_host.schemeItems();
    // indexOf gives -1 when the host's text is not in its list, yet the colours are still shown
    // for that text.
    m_selected = int(m_names.indexOf(current));
    ShowSchemeColors(current);
}

void SchemeManager::select(int index)
{
    // An index outside the list clears the selection and leaves m_shown as it was.
    m_selected = index >= 0 && index < m_names.size() ? index : -1;
    if (m_selected >= 0)
        ShowSchemeColors(m_names.at(m_selected));
}

void SchemeManager::ShowSchemeColors(const QString &name)
{
    try {
        const BodyColourTexts colours = m_schemes.read(name);
        for (BodyColour c : kBodyColours)
            m_shown[int(c)] = typedColourNumber(colours[int(c)]);
    } catch (const RuntimeError &error) {
        showSchemeError(m_platform, error);
    }
}

void SchemeManager::AddSchemeName(const QString &name)
{
    // Duplicates are checked against the manager's list only, then the name is added to both
    // lists.
    if (m_names.contains(name))
        return;
    m_names.append(name);
    m_host.appendSchemeItem(name);
}

std::optional<QString> SchemeManager::askName(const QString &prompt, const QString &title)
{
    const std::optional<QString> answer = m_platform.inputBox(prompt, title);
    if (!answer)
        return std::nullopt;
    // " plum " becomes "PLUM"; a name that is empty after trimming cancels without a message.
    const QString name = Trim(*answer).toUpper();
    if (name.isEmpty())
        return std::nullopt;
    // A "\" would name a key further down, a "," split the stored list of names.
    if (name.contains(u'\\') || name.contains(u',')) {
        m_platform.messageBox(u"A scheme name can not contain \"\\\" or \",\"."_s, title, MsgButtons::Ok,
                              MsgIcon::Exclamation);
        return std::nullopt;
    }
    return name;
}

void SchemeManager::takeBuilderNames(const QString &select)
{
    // Reloads the list from the host after the host has changed it, so m_names follows the host's
    // order.
    m_names = m_host.schemeItems();
    m_selected = int(m_names.indexOf(select));
    if (m_selected >= 0)
        ShowSchemeColors(select);
}

void SchemeManager::add()
{
    const std::optional<QString> name =
        askName(u"Please enter a name for the new scheme (the colors selected on previous page will make new scheme):"_s,
                u"New Scheme"_s);
    if (!name)
        return;
    try {
        // The store is written before any list changes, so a failed write leaves both lists as
        // they were.
        m_schemes.write(*name, m_host.colourTexts());
    } catch (const RuntimeError &error) {
        showSchemeError(m_platform, error);
        return;
    }
    // A name already listed only gets the new colours.
    if (!m_host.schemeItems().contains(*name))
        m_host.appendSchemeItem(*name);
    takeBuilderNames(*name);
}

void SchemeManager::edit()
{
    const QString old = selectedName();
    if (old.isEmpty())
        return;
    if (old == kNoScheme) {
        m_platform.messageBox(u"You can not edit this scheme!"_s, u"Can Not Edit!"_s, MsgButtons::Ok,
                              MsgIcon::Exclamation);
        return;
    }
    if (m_platform.messageBox(u"Would you like to change the name of the current scheme?"_s,
                              u"Change Scheme Name"_s, MsgButtons::YesNo, MsgIcon::Information)
        != MsgResult::Yes)
        return;
    std::optional<QString> name;
    try {
        // The old colours are read before asking for a name, the new key is written, and only then
        // is the old key removed; an error before the removal leaves the old key in place.
        const BodyColourTexts colours = m_schemes.read(old);
        name = askName(u"Input new scheme name:"_s, u"Change scheme name"_s);
        // The same name again changes nothing (deleting the old key would lose the scheme).
        if (!name || *name == old)
            return;
        m_schemes.write(*name, colours);
        m_schemes.remove(old);
    } catch (const RuntimeError &error) {
        showSchemeError(m_platform, error);
        return;
    }
    // The host's list changes only after both store steps have succeeded.
    m_host.removeSchemeItem(old);
    if (!m_host.schemeItems().contains(*name))
        m_host.appendSchemeItem(*name);
    takeBuilderNames(*name);
}

void SchemeManager::remove()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    if (name == kNoScheme) {
        m_platform.messageBox(u"You can not deleted this scheme!"_s, u"Can Not Delete!"_s, MsgButtons::Ok,
                              MsgIcon::Exclamation);
        return;
    }
    if (m_platform.messageBox(u"Are you sure you want to delete the current scheme?"_s, u"Delete Scheme"_s,
                              MsgButtons::YesNo, MsgIcon::Exclamation)
        != MsgResult::Yes)
        return;
    try {
        m_schemes.remove(name);
    } catch (const RuntimeError &error) {
        showSchemeError(m_platform, error);
        return;
    }
    // The builder's box loses the name at once: it names no stored scheme now.
    m_host.removeSchemeItem(name);
    // m_selected is in range here, since selectedName returned a name.
    m_names.removeAt(m_selected);
    m_selected = -1;
}

void SchemeManager::resetDefaults()
{
    try {
        // Both built-in schemes are rewritten on each reset, replacing any stored colours under
        // NONE or PLUM. A write error ends the loop, and later schemes are not written.
        for (const BuiltInScheme &scheme : builtInSchemes()) {
            m_schemes.write(scheme.name, scheme.colours);
            AddSchemeName(scheme.name);
            // NONE also becomes the host's chosen scheme.
            if (scheme.name == kNoScheme)
                m_host.chooseScheme(kNoScheme);
        }
    } catch (const RuntimeError &error) {
        showSchemeError(m_platform, error);
    }
}

void SchemeManager::returnToBuilder()
{
    const QString chosen = selectedName();
    // The host takes the manager's list first, so the chosen name is in it; with nothing selected,
    // the host's choice is left alone.
    m_host.setSchemeItems(m_names);
    if (!chosen.isEmpty())
        m_host.chooseScheme(chosen);
}

} // namespace mivo
