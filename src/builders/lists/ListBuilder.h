#pragma once

// Ordered (OL), unordered (UL) and definition (DL) lists from items typed
// into grids, and the number-of-items rule that sizes those grids.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace mivo {

enum class ListKind { Ordered, Unordered, Definition };

// The type combo's entry that writes no TYPE attribute.
inline constexpr QStringView kDefaultListType = u"(Default)";

struct ListForm
{
    ListKind kind = ListKind::Ordered;
    QString type = kDefaultListType.toString(); // ordered and unordered
    QString start;                              // ordered: the start number as typed
    bool compact = false;
    QStringList items;       // one per grid row; the terms of a definition list
    QStringList definitions; // definition list: the second column, row by row
};

// "<OL TYPE=A START=3 COMPACT>" and the empty line after it. TYPE is written
// unless the type is exactly "(Default)" (never for a definition list),
// START (ordered lists only) unless the start text is empty.
QString listOpening(ListKind kind, const QString &type, const QString &start, bool compact);
// The empty line before the closing tag, and "</OL>".
QString listClosing(ListKind kind);

// The whole list, each line ending in CR LF. Items are written as typed.
QString buildListTags(const ListForm &form);

// What the number-of-items box says.
struct ItemCountReading
{
    enum class Outcome {
        Clear,   // no number, or 0: the tab goes back to its defaults
        Count,   // `count` rows
        TooMany, // more than 255 items: refused with kTooManyItems
    };
    Outcome outcome = Outcome::Clear;
    int count = 0; // 0 to 255; 0 also for numbers that round to 0 (0.5)
};

inline constexpr int kMaxListItems = 255;
inline constexpr QStringView kTooManyItems = u"Too many items!  Maximum of 255 items.";
inline constexpr QStringView kTooManyItemsTitle = u"Bad Input!";

// The number at the start of the text, its sign dropped, rounded to the
// nearest whole number (halves to even).
ItemCountReading readItemCount(QStringView text);

} // namespace mivo
