#pragma once

// The named colours of the colour builder's name box. Each entry is the
// name padded with blanks to 25 characters followed by the six hex digits,
// so a fixed-pitch font lines the digits up; the first entry is "(None)".

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace mivo {

struct NamedColor
{
    QStringView name; // "Alice Blue"
    QStringView hex;  // "F0F8FF": red, green, blue
};

// Width of the name part of an entry; the digits follow it.
inline constexpr int kColorNameWidth = 25;

// The 175 named colours in list order.
std::span<const NamedColor> namedColors();

// "(None)": the entry that stands for no named colour.
inline QString noColorName()
{
    return QStringLiteral("(None)");
}

// One entry of the name box, exactly 31 characters.
QString colorNameEntry(const NamedColor &colour);

// "(None)" and then every named colour's entry: 176 entries.
const QStringList &colorNameEntries();

// The index in colorNameEntries() of an entry given whole, or of the colour
// given by its name alone in any letter case; -1 when there is none.
int findColorNameEntry(QStringView text);

} // namespace mivo
