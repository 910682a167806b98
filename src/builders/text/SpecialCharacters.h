#pragma once

// The special characters table: the markup-significant characters and the
// upper half of ISO 8859-1, each with its numeric reference and entity name,
// laid out as fixed-width rows of 56 characters:
//   description (34) | character | five blanks | "&#nnn;" | blanks | entity name
// The entity name ends at the last column.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

namespace mivo {

struct SpecialCharacter
{
    QStringView description; // "quotation mark"
    char16_t character;      // u'"'
    int code;                // 34; 0 for the two alternate rows without one
    QStringView entity;      // "&quot;"
};

inline constexpr int kSpecialRowWidth = 56;
inline constexpr int kSpecialDescriptionWidth = 34;

// The 102 characters in table order.
std::span<const SpecialCharacter> specialCharacters();

// One row of the table, exactly 56 characters.
QString specialRow(const SpecialCharacter &c);

// Every row, in table order.
const QStringList &specialRows();

// The headings over the columns, lined up with the rows.
QString specialHeadings();

// The entity name of a row: its last eight characters without the blanks.
QString entityOfRow(QStringView row);

// The numeric reference of a row, from "&#" up to and including ";";
// nullopt for a row without one.
std::optional<QString> codeOfRow(QStringView row);

// The row index (0-based) that a 1-based row number ("5") or the character
// itself ("é") names; a character in two rows names the first. nullopt when
// nothing matches.
std::optional<int> findSpecialRow(const QString &rowOrCharacter);

} // namespace mivo
