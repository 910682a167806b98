#pragma once

// The bytes of a page file: the page's text in the character set that its
// content-type line names. Characters the set cannot hold are written as
// numeric character references ("&#8364;"), so nothing is lost.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace mivo {

// The content value of the page's content-type META line
// ("text/html; charset=iso-8859-1"), or an empty text when it has none.
QString pageContentType(QStringView page);

// The character set a content type names ("iso-8859-1"), lower case; empty
// when it names none.
QString contentTypeCharset(QStringView contentType);

// Encodes the page for the given content type: UTF-8 when it names UTF-8;
// ISO-8859-1 or US-ASCII when it names those; windows-1252 when it names
// windows-1252 or no character set at all (what browsers assume then);
// plain ASCII for a set this program does not know, which every
// ASCII-based set reads alike.
QByteArray encodePage(QStringView text, QStringView contentType);

} // namespace mivo
