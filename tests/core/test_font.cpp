// The FONT tag builder: the tags it writes, its FONT section, and the
// pieces it shares with the font effects (sizes, alternate faces, colours).

#include "CoreTestSupport.h"

#include "builders/text/FontBuilder.h"
#include "settings/SavedSettings.h"
#include "support/FakePlatform.h"
#include "support/SectionTest.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace mivo {
namespace {

// Judging by the tests below, the default form's text is this sample. A form with Include ticked
// but no text set writes it, and a reset section stores it as TEXT.
const QString kSample = u"The Quick Brown Fox Jumped Over The Lazy Black Dog"_s;

// Each case applies change to a freshly built FontForm, so a case states only how it differs from
// the defaults: Times New Roman face on, no size, no colour, all boxes clear.
struct FontTagCase
{
    const char *what;
    std::function<void(FontForm &)> change;
    QString tag;
};

TEST(FontTag, BuildsStartTagStylesTextAndEnd)
{
    const FontTagCase cases[] = {
        {"bold red sample text",
         [](FontForm &f) {
             // Include set to 1 is what puts the form's text, here the default sample, between the
             // start and end tags.
             f.bold = 1;
             f.include = 1;
             f.colorHex = u"FF0000"_s;
         },
         u"<FONT FACE=\"Times New Roman\" COLOR=\"#FF0000\">\r\n<B>"_s + kSample + u"</B>\r\n</FONT>\r\n"_s},
        {"the cleared form", [](FontForm &) {}, u"<FONT FACE=\"Times New Roman\">\r\n\r\n</FONT>\r\n"_s},
        {"no face, no size, black, no boxes", [](FontForm &f) { f.face = 0; }, u"<FONT>\r\n\r\n</FONT>\r\n"_s},
        {"black chosen in the dialog is padded",
         [](FontForm &f) {
             // A colour of "0" from the dialog is left-padded to six digits, giving "#000000".
             f.face = 0;
             f.colorHex = u"0"_s;
         },
         u"<FONT COLOR=\"#000000\">\r\n\r\n</FONT>\r\n"_s},
        {"short digit colours are padded",
         [](FontForm &f) {
             f.face = 0;
             // "1234" is all digits, so it is padded to "001234". "FF" in the next case holds
             // letters and is written unpadded.
             f.colorHex = u"1234"_s;
         },
         u"<FONT COLOR=\"#001234\">\r\n\r\n</FONT>\r\n"_s},
        {"other colour texts are written as they are",
         [](FontForm &f) {
             f.face = 0;
             f.colorHex = u"FF"_s;
         },
         u"<FONT COLOR=\"#FF\">\r\n\r\n</FONT>\r\n"_s},
        {"size with its sign, unquoted",
         [](FontForm &f) {
             f.face = 0;
             // The size keeps its sign and is written without quotes, "SIZE=+3".
             f.fontSize = u"+3"_s;
         },
         u"<FONT SIZE=+3>\r\n\r\n</FONT>\r\n"_s},
        {"negative size",
         [](FontForm &f) {
             f.face = 0;
             f.fontSize = u"-2"_s;
         },
         u"<FONT SIZE=-2>\r\n\r\n</FONT>\r\n"_s},
        {"every box, in order and closed in reverse",
         [](FontForm &f) {
             f.face = 0;
             // Style tags open as center, bold, italic, underline, strike, sub, sup and close in
             // the reverse order, so the nesting stays valid.
             f.center = f.bold = f.italic = f.underline = f.strike = f.sub = f.sup = 1;
             f.include = 1;
             f.text = u"x"_s;
         },
         u"<FONT>\r\n<CENTER><B><I><U><STRIKE><SUB><SUP>x</SUP></SUB></STRIKE></U></I></B></CENTER>\r\n</FONT>\r\n"_s},
        {"a greyed box writes nothing",
         [](FontForm &f) {
             f.face = 0;
             // The value 2 is a greyed box. It writes no tag, and a greyed Include drops the text
             // as well.
             f.bold = 2;
             f.include = 2;
         },
         u"<FONT>\r\n\r\n</FONT>\r\n"_s},
        {"alternates in list order, the current face left out",
         [](FontForm &f) {
             // The current face goes first. "(None)" and a repeat of the current face are dropped,
             // and the rest follow in list order, giving "Arial,Tahoma,Verdana".
             f.curFont = u"Arial"_s;
             f.altSelected = {u"(None)"_s, u"Arial"_s, u"Tahoma"_s, u"Verdana"_s};
         },
         u"<FONT FACE=\"Arial,Tahoma,Verdana\">\r\n\r\n</FONT>\r\n"_s},
        {"only the current face as alternate",
         [](FontForm &f) { f.altSelected = {u"Times New Roman"_s}; },
         u"<FONT FACE=\"Times New Roman\">\r\n\r\n</FONT>\r\n"_s},
        {"alternates are not written without the face",
         [](FontForm &f) {
             // With the face box off, no FACE attribute is written at all, alternates included.
             f.face = 0;
             f.altSelected = {u"Arial"_s};
         },
         u"<FONT>\r\n\r\n</FONT>\r\n"_s},
        {"text kept as typed",
         [](FontForm &f) {
             f.face = 0;
             f.include = 1;
             // The text is copied byte for byte, with no trimming and no escaping of "<" or "&".
             f.text = u" Grüße <b>& 👍🏽 "_s;
         },
         u"<FONT>\r\n Grüße <b>& 👍🏽 \r\n</FONT>\r\n"_s},
    };
    for (const FontTagCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A new form per case keeps one lambda's changes from leaking into the next.
        FontForm form;
        c.change(form);
        EXPECT_EQ(buildFontTag(form), c.tag);
    }
}

TEST(FontFaces, PreviewSizesFollowTheTable)
{
    // Sizes must carry a sign, apart from "0": "1" and "" have no point size. Both "0" and "+1"
    // map to 10.
    const std::pair<const char16_t *, std::optional<int>> cases[] = {
        {u"-7", 3}, {u"-6", 4}, {u"-1", 9},  {u"0", 10},  {u"+1", 10},         {u"+2", 12},
        {u"+4", 16}, {u"+5", 24}, {u"+6", 36}, {u"+7", 48}, {u"1", std::nullopt}, {u"", std::nullopt},
    };
    for (const auto &[text, points] : cases) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_EQ(previewPointSize(QString::fromUtf16(text)), points);
    }
    // Fifteen entries, as many as the signed sizes -7 to +7 plus "0".
    EXPECT_EQ(fontSizeList().size(), 15);
}

TEST(FontFaces, FacePartAndAlternates)
{
    // gatherAltFaces drops "(None)" and the current face and joins the rest with commas, so an
    // empty result means no alternates.
    EXPECT_EQ(gatherAltFaces(u"Arial"_s, {u"(None)"_s}), QString());
    EXPECT_EQ(gatherAltFaces(u"Arial"_s, {u"Arial"_s}), QString());
    EXPECT_EQ(gatherAltFaces(u"Arial"_s, {u"Verdana"_s, u"Arial"_s, u"Tahoma"_s}), u"Verdana,Tahoma"_s);
    EXPECT_EQ(fontFacePart(true, u"Arial"_s, u"Verdana,Tahoma"_s), u"<FONT FACE=\"Arial,Verdana,Tahoma\""_s);
    // fontFacePart appends alternates only when they say something more than the face. "(None)" or
    // the face itself adds nothing, and a cleared face box gives bare "<FONT".
    EXPECT_EQ(fontFacePart(true, u"Arial"_s, u"(None)"_s), u"<FONT FACE=\"Arial\""_s);
    EXPECT_EQ(fontFacePart(true, u"Arial"_s, u"Arial"_s), u"<FONT FACE=\"Arial\""_s);
    EXPECT_EQ(fontFacePart(false, u"Arial"_s, u"Verdana"_s), u"<FONT"_s);
    // splitAltFaces skips empty pieces and repeats and keeps the first occurrence, so
    // "Arial,,Verdana,Arial" gives two faces.
    EXPECT_EQ(splitAltFaces(u"Arial,,Verdana,Arial"_s), (QStringList{u"Arial"_s, u"Verdana"_s}));
    EXPECT_EQ(splitAltFaces(QString()), QStringList());
}

TEST(FontFaces, StoredColourIsReadPairByPair)
{
    // The first pair lands in the low byte, so "FF0000" gives 255 and "0000FF" gives 0xFF0000.
    // Lowercase "ff0000" reads as 0, and a seventh character is ignored. In "G1A0" the first pair
    // gives 1 and "A0" gives 160 in the second byte.
    const std::pair<const char16_t *, quint32> cases[] = {
        {u"FF0000", 255},    {u"0000FF", 16711680}, {u"00FF00", 65280}, {u"F", 255},
        {u"", 0},            {u"ff0000", 0},        {u"0", 0},          {u"FFFFFF7", 16777215},
        {u"G1A0", 1 + 160 * 256},
    };
    for (const auto &[hex, colour] : cases) {
        SCOPED_TRACE(QString::fromUtf16(hex).toStdString());
        EXPECT_EQ(colourFromHexPairs(QString::fromUtf16(hex)), colour);
    }
}

// The fixture binds the saved settings to the "FONT" section with the font key list. Each test
// reads or seeds that section through section() and storeSection().
class FontSettingsTest : public test::SectionTest<FontForm>
{
protected:
    FontSettingsTest() : SectionTest(u"FONT"_s, fontSettings()) {}
};

TEST_F(FontSettingsTest, SaveWritesEveryValueInOrderAndForm)
{
    FontForm form;
    // The face is given with spaces to show that CURFONT is stored trimmed, and that the trimmed
    // face is still found in the alternates.
    form.curFont = u" Arial "_s;
    form.altSelected = {u"(None)"_s, u" Arial "_s, u"Verdana"_s};
    form.fontSize = u"+2"_s;
    form.colorHex = u"0"_s;
    form.bold = 1;
    form.sub = 2;
    form.text = u"  Hello "_s;
    // The second argument is what is saved as SAVEEXIT.
    settings().save(form, true);
    EXPECT_TRUE(platform.messages.isEmpty());
    // Check boxes are stored with a leading space, for example " 1". COLOR keeps the dialog's "0"
    // unpadded, and TEXT is trimmed.
    EXPECT_EQ(section(), (QList<std::pair<QString, QString>>{
                             {u"SAVEEXIT"_s, u"True"_s},
                             {u"CURFONT"_s, u"Arial"_s},
                             // "(None)" is kept; the current face is not.
                             {u"ALTFONT"_s, u"(None),Verdana"_s},
                             {u"FONTSIZE"_s, u"+2"_s},
                             {u"FACE"_s, u" 1"_s},
                             {u"CENTER"_s, u" 0"_s},
                             {u"COLOR"_s, u"0"_s},
                             {u"BOLD"_s, u" 1"_s},
                             {u"ITALIC"_s, u" 0"_s},
                             {u"UNDERLINE"_s, u" 0"_s},
                             {u"STRIKE"_s, u" 0"_s},
                             {u"SUB"_s, u" 2"_s},
                             {u"SUP"_s, u" 0"_s},
                             {u"INCLUDE"_s, u" 0"_s},
                             {u"TEXT"_s, u"Hello"_s},
                         }));
}

TEST_F(FontSettingsTest, LoadRestoresTheFormAndTheSwatchColour)
{
    FontForm saved;
    saved.curFont = u"Verdana"_s;
    saved.altSelected = {u"Arial"_s, u"Tahoma"_s};
    saved.fontSize = u"-3"_s;
    saved.face = 0;
    saved.center = 1;
    saved.colorHex = u"00FF80"_s;
    saved.italic = saved.underline = saved.strike = saved.sup = saved.include = 1;
    saved.text = u"Text"_s;
    // Saving with false means the load below must turn saveExit from true to false.
    settings().save(saved, false);

    FontForm back;
    bool saveExit = true;
    settings().load(back, saveExit);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_FALSE(saveExit);
    EXPECT_EQ(back.curFont, u"Verdana"_s);
    EXPECT_EQ(back.altSelected, (QStringList{u"Arial"_s, u"Tahoma"_s}));
    EXPECT_EQ(back.colorHex, u"00FF80"_s);
    // color is rebuilt from colorHex pair by pair. "00FF80" gives red 00, green FF and blue 80 in
    // the high byte, so 0x80FF00.
    EXPECT_EQ(back.color, quint32(0x80FF00));
    // Comparing the built tags covers every field at once, not only the ones checked above.
    EXPECT_EQ(buildFontTag(back), buildFontTag(saved));
}

TEST_F(FontSettingsTest, LoadingKeepsTheSizeBoxAndTheScriptBoxesToWhatTheyCanShow)
{
    struct Case
    {
        const char *what;
        QString size, sub, sup;
        QString wantSize;
        CheckValue wantSub, wantSup;
    };
    // A size the list does not hold, such as "3" or "+8", loads as empty. A ticked Superscript
    // clears Subscript whether that was ticked or greyed, but a greyed Superscript leaves
    // Subscript as it was.
    const Case cases[] = {
        {"a listed size", u"+4"_s, u" 0"_s, u" 0"_s, u"+4"_s, 0, 0},
        {"a size the box does not list", u"3"_s, u" 0"_s, u" 0"_s, QString(), 0, 0},
        {"a size beyond +7", u"+8"_s, u" 0"_s, u" 0"_s, QString(), 0, 0},
        {"Superscript after Subscript unticks it", u"0"_s, u" 1"_s, u" 1"_s, u"0"_s, 0, 1},
        {"a ticked Superscript unticks a greyed Subscript", u"0"_s, u" 2"_s, u" 1"_s, u"0"_s, 0, 1},
        {"a greyed Superscript leaves Subscript ticked", u"0"_s, u" 1"_s, u" 2"_s, u"0"_s, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case reseeds the section with just these keys. SAVEEXIT is stored as False, so
        // every load must clear saveExit.
        storeSection({{u"SAVEEXIT"_s, u"False"_s},
                      {u"FONTSIZE"_s, c.size},
                      {u"SUB"_s, c.sub},
                      {u"SUP"_s, c.sup}});
        FontForm form;
        bool saveExit = true;
        settings().load(form, saveExit);
        EXPECT_TRUE(platform.messages.isEmpty());
        EXPECT_EQ(form.fontSize, c.wantSize);
        EXPECT_EQ(form.sub, c.wantSub);
        EXPECT_EQ(form.sup, c.wantSup);
    }
}

TEST_F(FontSettingsTest, ACheckValueOutOfRangeResetsTheSection)
{
    // BOLD " 3" is outside the check-box values 0 to 2. It comes after CURFONT, FACE and CENTER
    // but before ITALIC, so the cases show how far loading got.
    storeSection({
        {u"SAVEEXIT"_s, u"True"_s}, {u"CURFONT"_s, u"Arial"_s}, {u"FACE"_s, u" 0"_s},
        {u"CENTER"_s, u" 1"_s},     {u"BOLD"_s, u" 3"_s},       {u"ITALIC"_s, u" 1"_s},
    });
    FontForm form;
    bool saveExit = false;
    settings().load(form, saveExit);
    // The bad value gives exactly one message and no second pass.
    EXPECT_EQ(platform.messageTexts(), QStringList{u"Resetting saved settings."_s});
    // What was read before BOLD stays; the rest keeps the form's values.
    EXPECT_EQ(form.curFont, u"Arial"_s);
    EXPECT_EQ(form.face, 0);
    EXPECT_EQ(form.center, 1);
    // ITALIC was stored as 1 but comes after BOLD, so it keeps the form's 0.
    EXPECT_EQ(form.italic, 0);
    // The section is rewritten from the form as it now stands.
    const auto rewritten = section();
    // Fifteen keys, the same count a normal save writes, so the whole section is replaced and not
    // patched. BOLD and TEXT hold the form's defaults.
    EXPECT_EQ(rewritten.size(), 15);
    EXPECT_TRUE(rewritten.contains(std::pair{u"FACE"_s, u" 0"_s}));
    EXPECT_TRUE(rewritten.contains(std::pair{u"BOLD"_s, u" 0"_s}));
    EXPECT_TRUE(rewritten.contains(std::pair{u"TEXT"_s, kSample}));
}

} // namespace
} // namespace mivo
