#pragma once

// The page skeleton: the HTML element with the title and the META lines of
// the META builder and its advanced screen, followed by room for the
// author's content.

#include "builders/head/MetaBuilder.h"
#include "shell/Version.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace mivo {

// The whole page text, lines ending in CR LF and no line break after the
// closing "</HTML>". `now` is the local date and time that "Expires Now:"
// writes; `version` is the main menu's version label.
QString buildPageText(const MetaForm &meta, const MetaAdvForm &adv, const QDateTime &now,
                      const QString &version = versionText());

// A date and time in the expiry form, in English: "Saturday, 12 December, 2026  9:05:07".
QString formatExpiryDate(const QDate &date, const QTime &time);

// Reads a typed expiry as a date with an optional time (midnight when none):
// 12/31/2026, 12-31-26 11:30 PM, 2026-12-31, 2026-12-31T23:59:59,
// December 31, 2026 and 31 Dec 2026 23:59. nullopt when the text is no date.
std::optional<QDateTime> readExpiryDate(QStringView text);

// What the expiry line carries, or nullopt when there is no expiry line:
// "Expires Now:" gives `now`; a typed text other than the placeholder is
// reformatted when it reads as a date, and written unchanged when it does not.
std::optional<QString> expiryValue(const MetaAdvForm &adv, const QDateTime &now);

// The seconds of the refresh line: the leading number of the text as a
// plain decimal number ("007" gives 7, "2.50" gives 2.5, "soon" gives 0).
QString refreshSeconds(QStringView text);

} // namespace mivo
