#pragma once

// The META builder's two forms: the basic head entries (title, keywords,
// description, author, copyright) and the advanced entries of the advanced
// META screen, with their settings sections META and METAADV.

#include "settings/SettingsTable.h"

#include <QString>
#include <QStringList>

namespace mivo {

struct MetaForm
{
    QString title;
    QString keywords;
    QString descr; // may hold several lines, CR LF between them
    QString author;
    QString copyright;
};

// The text of the expiry box that means "no expiry".
inline QString expiresPlaceholder()
{
    return QStringLiteral("MM/DD/YYYY HH:MM:SS GMT");
}

struct MetaAdvForm
{
    CheckValue advanced = 0; // "Use Advanced META Tags"
    QString content = QStringLiteral("text/html; charset=iso-8859-1");
    QString reply;
    QString refresh;                     // refresh address
    QString time = QStringLiteral("0");  // seconds before the refresh
    QString expires = expiresPlaceholder();
    CheckValue now = 0;                  // "Expires Now:"
    QString language = QStringLiteral("EN    English");
    QString target; // window target
};

// The META section: TITLE, KEYWORDS, DESCR, AUTHOR, COPYRIGHT (texts trimmed).
const SettingsTable<MetaForm> &metaSettings();

// The METAADV section: ADVANCED (" 0"/" 1"), CONTENT, REPLY, REFRESH, TIME,
// EXPIRES, NOW ("0"/"1"), LANGUAGE, TARGET.
const SettingsTable<MetaAdvForm> &metaAdvSettings();

// The language list of the advanced screen: a two-letter code, four spaces
// and the language's name, 136 entries.
const QStringList &metaLanguages();

} // namespace mivo
