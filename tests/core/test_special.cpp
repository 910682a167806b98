// The special characters table: its fixed-width rows, what "Copy" takes
// from a row, and finding a row by number or character.

#include "CoreTestSupport.h"

#include "builders/text/SpecialCharacters.h"
#include "shell/mdlSupportMivo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

TEST(SpecialCharacters, EveryRowKeepsTheColumns)
{
    const QStringList &rows = specialRows();
    // The table has 102 rows.
    ASSERT_EQ(rows.size(), 102);
    int withoutCode = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const QString &row = rows[i];
        const SpecialCharacter &c = specialCharacters()[i];
        SCOPED_TRACE(row.toStdString());
        // Each row is 56 characters: the description padded to 34, the character at index 34, five
        // spaces, a code area from index 40, and the entity name at the end.
        ASSERT_EQ(row.size(), 56);
        EXPECT_EQ(Trim(row.left(34)), c.description.toString());
        EXPECT_EQ(row[34], QChar(c.character));
        EXPECT_EQ(row.mid(35, 5), u"     "_s);
        EXPECT_TRUE(row.endsWith(c.entity.toString()));
        EXPECT_EQ(entityOfRow(row), c.entity.toString());
        // A code of 0 marks a row without a numeric code.
        if (c.code == 0) {
            ++withoutCode;
            // 56 - 35 = 21 characters lie from index 35 to the end, so this takes everything
            // before the entity. For "&die;" (5 characters) it covers indexes 35 to 50, and all of
            // it must be blank.
            EXPECT_EQ(Trim(row.mid(35, 21 - c.entity.size())), QString());
            continue;
        }
        // The number is the character's own code point.
        EXPECT_EQ(c.code, int(c.character));
        // Where there is a code, its "&#" starts at index 40, right after the five spaces.
        EXPECT_EQ(row.mid(40, 2), u"&#"_s);
        EXPECT_EQ(codeOfRow(row), u"&#%1;"_s.arg(c.code));
    }
    // Exactly two rows lack a code.
    EXPECT_EQ(withoutCode, 2);
    // The first row pins the layout: "&#34;" at 40 to 44, five spaces, then "&quot;" at 50 to 55;
    // in the last row "&#255;" is one digit longer and leaves four spaces.
    EXPECT_EQ(rows.first(), u"quotation mark                    \"     &#34;     &quot;"_s);
    EXPECT_EQ(rows.last(), u"small y, dieresis or umlaut mark  \u00ff     &#255;    &yuml;"_s);
}

TEST(SpecialCharacters, CopyTakesTheEntityNameOrTheCode)
{
    struct Case
    {
        const char16_t *character;
        // 1-based, as the table numbers its rows for the user.
        int row; // 1-based
        bool code;
        // No value means the row has no code to copy.
        std::optional<QString> copied;
    } cases[] = {
        {u"\"", 1, false, u"&quot;"_s},
        {u"\"", 1, true, u"&#34;"_s},
        {u"\u00a0", 5, true, u"&#160;"_s},
        {u"\u00a0", 5, false, u"&nbsp;"_s},
        {u"\u00f7", 94, true, u"&#247;"_s},
        {u"\u00b1", 23, false, u"&plusmn;"_s}, // eight characters: the whole tail
        // The two alternate rows have an entity name but no code.
        {nullptr, 14, false, u"&die;"_s},
        {nullptr, 14, true, std::nullopt},
        {nullptr, 55, false, u"&Dstrok;"_s},
        {nullptr, 55, true, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << (c.code ? " code" : " entity"));
        // The two alternate rows have no character given, since searching by character finds the
        // first row that holds it.
        if (c.character) {
            EXPECT_EQ(findSpecialRow(QString::fromUtf16(c.character)), c.row - 1);
        }
        // Converts the 1-based row number to an index.
        const QString &row = specialRows().at(c.row - 1);
        if (c.code) {
            // codeOfRow returns an optional, empty for the rows without a code.
            EXPECT_EQ(codeOfRow(row), c.copied);
        } else {
            // Every entity case carries a text, so the optional is only unwrapped where a value
            // exists.
            EXPECT_EQ(entityOfRow(row), c.copied.value());
        }
    }
}

TEST(SpecialCharacters, RowsAreFoundByNumberOrCharacter)
{
    struct Case
    {
        QString given;
        std::optional<int> index;
    } cases[] = {
        {u"1"_s, 0},
        {u"102"_s, 101},
        {u"052"_s, 51},
        {u"0"_s, std::nullopt},
        {u"103"_s, std::nullopt},
        {u"&"_s, 1},
        {u"\u00e9"_s, 79},
        {u"e\u0301"_s, 79},            // é typed as e and a combining accent
        {u"\u00a8"_s, 12},             // the dieresis is in two rows: the first
        {u"\u00d0"_s, 53},             // so is capital Eth
        {u"A"_s, std::nullopt},
        {u"&amp;"_s, std::nullopt},
        {u"-1"_s, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        // An empty result means no row was found.
        EXPECT_EQ(findSpecialRow(c.given), c.index);
    }
    // Confirms that index 79, found for both spellings of the accented e, is the é row.
    EXPECT_EQ(entityOfRow(specialRows().at(79)), u"&eacute;"_s);
}

TEST(SpecialCharacters, HeadingsStandOverTheirColumns)
{
    const QString h = specialHeadings();
    // As wide as every row, so the headings line up over the columns.
    ASSERT_EQ(h.size(), 56);
    EXPECT_TRUE(h.startsWith(u"Description "_s));
    const qsizetype character = h.indexOf(u"Character"_s);
    // "Character" starts at or before index 34, and its last letter, at start + 8, reaches index
    // 34 or beyond, so the heading covers the character column.
    EXPECT_LE(character, 34);
    EXPECT_GE(character + 8, 34) << "over the character's column";
    // "Code" starts at index 40, exactly where the codes start in each row.
    EXPECT_EQ(h.indexOf(u"Code"_s), 40);
    EXPECT_TRUE(h.endsWith(u"Entity Name"_s));
}

} // namespace
} // namespace mivo
