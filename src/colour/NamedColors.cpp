/*
 * Holds the fixed table of named colours and turns it into the entries of the name box.
 * namedColors hands out the table itself, and colorNameEntry formats one row as a padded name
 * followed by its digits. colorNameEntries builds, on its first call only, a list that starts with
 * noColorName() and then has one entry per table row, so the entry for table row i sits at index i
 * + 1. findColorNameEntry maps text back to an index in that list, trying the whole entry first
 * and the bare name second.
 */
#include "colour/NamedColors.h"

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// Name and red-green-blue digits, in the order the name box lists them.
// Several names share their digits (Aqua and Cyan, Green and Lime, ...).
constexpr NamedColor kNamedColors[] = {
    {u"Alice Blue", u"F0F8FF"},
    {u"Antique White", u"FAEBD7"},
    {u"Aqua", u"00FFFF"},
    {u"Aquamarine", u"7FFFD4"},
    {u"Aquamarine 2", u"70DB93"},
    {u"Azure", u"F0FFFF"},
    {u"Beige", u"F5F5DC"},
    {u"Bisque", u"FFE4C4"},
    {u"Black", u"000000"},
    {u"Blanched Almond", u"FFEBCD"},
    {u"Blue", u"0000FF"},
    {u"Blue Violet", u"8A2BE2"},
    {u"Bright Gold", u"D9D919"},
    {u"Bronze", u"8C7853"},
    {u"Brown", u"A52A2A"},
    {u"Burlywood", u"DEB887"},
    {u"Cadet Blue", u"5F9EA0"},
    {u"Chartreuse", u"7FFF00"},
    {u"Chocolate", u"D2691E"},
    {u"Copper", u"B87333"},
    {u"Coral", u"FF7F50"},
    {u"Cornflower Blue", u"6495ED"},
    {u"Cornsilk", u"FFF8DC"},
    {u"Crimson", u"DC143C"},
    {u"Cyan", u"00FFFF"},
    {u"Dark Blue", u"00008B"},
    {u"Dark Brown", u"5C4033"},
    {u"Dark Cyan", u"008B8B"},
    {u"Dark Goldenrod", u"B8860B"},
    {u"Dark Gray", u"A9A9A9"},
    {u"Dark Green", u"006400"},
    {u"Dark Green 2", u"2F4F2F"},
    {u"Dark Khaki", u"BDB76B"},
    {u"Dark Magenta", u"8B008B"},
    {u"Dark Olive Green", u"556B2F"},
    {u"Dark Orange", u"FF8C00"},
    {u"Dark Orchid", u"9932CC"},
    {u"Dark Purple", u"871F78"},
    {u"Dark Red", u"8B0000"},
    {u"Dark Salmon", u"E9967A"},
    {u"Dark Sea Green", u"8FBC8F"},
    {u"Dark Slate Blue", u"483D8B"},
    {u"Dark Slate Blue 2", u"6B238E"},
    {u"Dark Slate Gray", u"2F4F4F"},
    {u"Dark Turquoise", u"00CED1"},
    {u"Dark Violet", u"9400D3"},
    {u"Dark Wood", u"855E42"},
    {u"Deep Pink", u"FF1493"},
    {u"Deep Sky Blue", u"00BFFF"},
    {u"Dim Gray", u"696969"},
    {u"Dim Grey 2", u"545454"},
    {u"Dodger Blue", u"1E90FF"},
    {u"Fire Brick", u"B22222"},
    {u"Floral White", u"FFFAF0"},
    {u"Forest Green", u"228B22"},
    {u"Fuchsia", u"FF00FF"},
    {u"Gainsboro", u"DCDCDC"},
    {u"GhostWhite", u"F8F8FF"},
    {u"Gold", u"FFD700"},
    {u"Gold 2", u"CD7F32"},
    {u"Goldenrod", u"DAA520"},
    {u"Gray", u"808080"},
    {u"Gray 2", u"C0C0C0"},
    {u"Green", u"00FF00"},
    {u"Green 2", u"008000"},
    {u"Green Copper", u"527F76"},
    {u"Green Yellow", u"ADFF2F"},
    {u"Green Yellow 2", u"93DB70"},
    {u"Honeydew", u"F0FFF0"},
    {u"Hot Pink", u"FF69B4"},
    {u"Indian Red", u"CD5C5C"},
    {u"Indigo", u"4B0082"},
    {u"Ivory", u"FFFFF0"},
    {u"Khaki", u"F0E68C"},
    {u"Lavender", u"E6E6FA"},
    {u"Lavender Blush", u"FFF0F5"},
    {u"Lawn Green", u"7CFC00"},
    {u"Lemon Chiffon", u"FFFACD"},
    {u"Light Blue", u"ADD8E6"},
    {u"Light Blue 2", u"C0D9D9"},
    {u"Light Coral", u"F08080"},
    {u"Light Cyan", u"E0FFFF"},
    {u"Light Goldenrod Yellow", u"FAFAD2"},
    {u"Light Green", u"90EE90"},
    {u"Light Grey", u"D3D3D3"},
    {u"Light Grey 2", u"A8A8A8"},
    {u"Light Pink", u"FFB6C1"},
    {u"Light Salmon", u"FFA07A"},
    {u"Light Sea Green", u"20B2AA"},
    {u"Light Sky Blue", u"87CEFA"},
    {u"Light Slate Gray", u"778899"},
    {u"Light Steel Blue", u"B0C4DE"},
    {u"Light Steel Blue 2", u"8F8FBD"},
    {u"Light Wood", u"E9C2A6"},
    {u"Light Yellow", u"FFFFE0"},
    {u"Lime", u"00FF00"},
    {u"Lime Green", u"32CD32"},
    {u"Linen", u"FAF0E6"},
    {u"Magenta", u"FF00FF"},
    {u"Maroon", u"800000"},
    {u"Maroon 2", u"8E236B"},
    {u"Medium Aquamarine", u"66CDAA"},
    {u"Medium Aquamarine 2", u"32CD99"},
    {u"Medium Blue", u"0000CD"},
    {u"Medium Blue 2", u"3232CD"},
    {u"Medium Orchid", u"BA55D3"},
    {u"Medium Purple", u"9370DB"},
    {u"Medium Sea Green", u"3CB371"},
    {u"Medium Slate Blue", u"7B68EE"},
    {u"Medium Spring Green", u"00FA9A"},
    {u"Medium Turquoise", u"48D1CC"},
    {u"Medium Turquoise 2", u"70DBDB"},
    {u"Medium Violet Red", u"C71585"},
    {u"Medium Violet Red 2", u"DB7093"},
    {u"Medium Wood", u"A68064"},
    {u"Midnight Blue", u"191970"},
    {u"Mint Cream", u"F5FFFA"},
    {u"Misty Rose", u"FFE4E1"},
    {u"Moccasin", u"FFE4B5"},
    {u"Navajo White", u"FFDEAD"},
    {u"Navy Blue", u"000080"},
    {u"Navy Blue 2", u"23238E"},
    {u"Neon Blue", u"4D4DFF"},
    {u"Neon Pink", u"FF6EC7"},
    {u"Old Lace", u"FDF5E6"},
    {u"Olive", u"808000"},
    {u"Olive Drab", u"6B8E23"},
    {u"Orange", u"FFA500"},
    {u"Orange Red", u"FF4500"},
    {u"Orchid", u"DA70D6"},
    {u"Pale Goldenrod", u"EEE8AA"},
    {u"Pale Green", u"98FB98"},
    {u"Pale Green 2", u"8FBC8F"},
    {u"Pale Turquoise", u"AFEEEE"},
    {u"Pale Violet Red", u"DB7093"},
    {u"Papaya Whip", u"FFEFD5"},
    {u"Peach Puff", u"FFDAB9"},
    {u"Peru", u"CD853F"},
    {u"Pink", u"FFC0CB"},
    {u"Pink 2", u"BC8F8F"},
    {u"Plum", u"DDA0DD"},
    {u"Powder Blue", u"B0E0E6"},
    {u"Purple", u"800080"},
    {u"Red", u"FF0000"},
    {u"Rosy Brown", u"BC8F8F"},
    {u"Royal Blue", u"4169E1"},
    {u"Saddle Brown", u"8B4513"},
    {u"Salmon", u"FA8072"},
    {u"Sandy Brown", u"F4A460"},
    {u"Sea Green", u"2E8B57"},
    {u"Seashell", u"FFF5EE"},
    {u"Sienna", u"A0522D"},
    {u"Silver", u"C0C0C0"},
    {u"Silver 2", u"E6E8FA"},
    {u"Sky Blue", u"87CEEB"},
    {u"Sky Blue 2", u"3299CC"},
    {u"Slate Blue", u"6A5ACD"},
    {u"Slate Gray", u"708090"},
    {u"Snow", u"FFFAFA"},
    {u"Spring Green", u"00FF7F"},
    {u"Steel Blue", u"4682B4"},
    {u"Tan", u"D2B48C"},
    {u"Teal", u"008080"},
    {u"Thistle", u"D8BFD8"},
    {u"Tomato", u"FF6347"},
    {u"Turquoise", u"40E0D0"},
    {u"Very Dark Brown", u"5C4033"},
    {u"Very Light Grey", u"CDCDCD"},
    {u"Violet", u"4F2F4F"},
    {u"Violet 2", u"EE82EE"},
    {u"Wheat", u"F5DEB3"},
    {u"White", u"FFFFFF"},
    {u"White Smoke", u"F5F5F5"},
    {u"Yellow", u"FFFF00"},
    {u"Yellow Green", u"9ACD32"},
};

} // namespace

std::span<const NamedColor> namedColors()
{
    // The span views the namespace-scope table, which has static storage, so callers may keep it
    // for the whole run.
    return kNamedColors;
}

QString colorNameEntry(const NamedColor &colour)
{
    // leftJustified pads with blanks and does not cut a longer name. For "Red" the entry is "Red",
    // 22 blanks, then "FF0000", 31 characters in all. No name in the table is longer than the
    // width.
    return colour.name.toString().leftJustified(kColorNameWidth, u' ') + colour.hex.toString();
}

const QStringList &colorNameEntries()
{
    // The lambda runs once, on the first call, and later calls return the same list. The language
    // makes that first initialisation happen only once, even with several threads.
    static const QStringList entries = [] {
        QStringList list;
        // One slot per table row, plus one for "(None)".
        list.reserve(std::size(kNamedColors) + 1);
        // "(None)" goes first so that index 0 means no named colour. Every table row is then
        // shifted by one, which findColorNameEntry's i + 1 and the window's indexOf lookup depend
        // on.
        list.append(noColorName());
        for (const NamedColor &c : kNamedColors)
            list.append(colorNameEntry(c));
        return list;
    }();
    return entries;
}

int findColorNameEntry(QStringView text)
{
    const QStringList &entries = colorNameEntries();
    // An exact whole-entry match wins: padding, digits and letter case must all agree, and the
    // first equal entry is returned.
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i] == text)
            return i;
    }
    // The name alone, in any letter case ("red" finds "Red ... FF0000").
    const QString wanted = text.trimmed().toString();
    // "(none)" in any letter case, with or without blanks around it, also maps to index 0.
    if (wanted.compare(noColorName(), Qt::CaseInsensitive) == 0)
        return 0;
    // Only the name part is compared here, so "Red FF0000" typed with other spacing matches
    // neither loop. The first table row whose name matches is taken, and i + 1 skips "(None)".
    for (int i = 0; i < int(std::size(kNamedColors)); ++i) {
        if (kNamedColors[i].name.compare(wanted, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    // Gives -1 when neither the whole entry nor the bare name matches, empty text included.
    return -1;
}

} // namespace mivo
