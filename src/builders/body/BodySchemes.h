#pragma once

// Named sets of the five BODY colours, kept one subkey each below
// BODY\SCHEMES, and the scheme manager's commands without its widgets.

#include "builders/body/BodyBuilder.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace mivo {

class Platform;
struct RuntimeError;
class SettingsStore;

// The values a scheme's subkey holds, in BodyColour order.
const std::array<QString, 5> &schemeValueNames(); // BACK, TEXT, LINK, ALINK, VLINK

inline const QString kNoScheme = QStringLiteral("NONE");
inline const QString kPlumScheme = QStringLiteral("PLUM");

struct BuiltInScheme
{
    QString name;
    BodyColourTexts colours;
};

// NONE (the builder's defaults) and PLUM, in the order "Reset Defaults" writes them.
const std::array<BuiltInScheme, 2> &builtInSchemes();

// The stored SCHEMES value as names: split at ",", empty pieces skipped.
QStringList splitSchemeList(const QString &stored);
// The names as SCHEMES stores them: joined by ",", no trailing comma.
QString joinSchemeList(const QStringList &names);

// The message a failed scheme operation shows: "number, description".
void showSchemeError(Platform &platform, const RuntimeError &error);

class BodySchemeStore
{
public:
    BodySchemeStore(SettingsStore &store, Platform &platform);

    // The scheme's five colours; a missing scheme or value reads as "".
    // Raises RuntimeError when the store cannot be read.
    BodyColourTexts read(const QString &name);
    // Creates (or opens) the scheme and writes its colours, trimmed.
    void write(const QString &name, const BodyColourTexts &colours);
    // Deletes the scheme's subkey (nothing happens when there is none).
    void remove(const QString &name);
    bool exists(const QString &name);

private:
    SettingsStore &m_store;
    Platform &m_platform;
};

// What the scheme manager reads and changes on the Body builder: the items
// and the text of its scheme box, and its five colour boxes.
class SchemeHost
{
public:
    virtual ~SchemeHost() = default;
    virtual QStringList schemeItems() const = 0;
    // Replaces every item; no scheme is chosen afterwards.
    virtual void setSchemeItems(const QStringList &items) = 0;
    virtual void appendSchemeItem(const QString &name) = 0;
    // Takes the item out; when it was the chosen one, none is chosen.
    virtual void removeSchemeItem(const QString &name) = 0;
    virtual QString schemeText() const = 0;
    // Chooses the scheme in the box, which loads its colours into the builder.
    virtual void chooseScheme(const QString &name) = 0;
    virtual BodyColourTexts colourTexts() const = 0;
};

// "Scheme has been changed, do you want to save changes?": on Yes the
// colours go into the scheme `name`.
void OfferSchemeSave(Platform &platform, BodySchemeStore &schemes, const QString &name,
                     const BodyColourTexts &colours);

// The scheme manager: a working copy of the builder's scheme names, the
// selected one, the colours it shows, and Add, Edit (rename), Delete,
// "Reset Defaults" and Return.
class SchemeManager
{
public:
    SchemeManager(SettingsStore &store, Platform &platform, SchemeHost &host);

    const QStringList &names() const { return m_names; }
    int selected() const { return m_selected; }
    QString selectedName() const;
    // The colour numbers of the scheme shown, in BodyColour order.
    const std::array<quint32, 5> &shownColours() const { return m_shown; }

    // The manager opens: the builder's names, the builder's scheme selected and shown.
    void activate();
    // The author clicks a name (-1: none).
    void select(int index);
    void ShowSchemeColors(const QString &name);
    void AddSchemeName(const QString &name);

    void add();
    void edit();
    void remove();
    void resetDefaults();
    // "Return": the names go back into the builder, the selected one chosen.
    void returnToBuilder();

private:
    // Asks for a scheme name; nullopt when the answer is empty or cancelled
    // or names no usable key.
    std::optional<QString> askName(const QString &prompt, const QString &title);
    void takeBuilderNames(const QString &select);

    Platform &m_platform;
    BodySchemeStore m_schemes;
    SchemeHost &m_host;
    QStringList m_names;
    int m_selected = -1;
    std::array<quint32, 5> m_shown{};
};

} // namespace mivo
