// The special font effects screen: its pages and control arrays, the
// gradation preview, the colour buttons, clearing, the FONTSPEC section and
// its own "Use Saved Settings" rule.

#include "builders/effects/FontEffects.h"
#include "builders/effects/frmFontEffects.h"
#include "builders/text/frmFont.h"
#include "support/GuiHarness.h"
#include "support/StoreProbe.h"
#include "widgets/ColorSwatch.h"
#include "widgets/GradationPreview.h"
#include "widgets/TagsBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// Builds the name of one control in a per-page array, e.g. at("txtInput", 2) gives "txtInput(2)".
QString at(const QString &name, int page)
{
    return u"%1(%2)"_s.arg(name).arg(page);
}

// Opens the FONT builder and presses its Special button, returning the effects screen that opened,
// or null if either step failed.
frmFontSpec *openSpecial(GuiHarness &h)
{
    h.navigator.open(BuilderId::Font);
    frmFont *font = h.current<frmFont>();
    if (!font || !click(font, u"cmdSpecial"_s))
        return nullptr;
    return font->specialScreen();
}

// Brings a page to the front by index: 0 gradation, 1 waveform, 2 random colours, 3 rollercoaster,
// matching the tab captions checked below.
void showPage(frmFontSpec *s, int page)
{
    child<QTabWidget>(s, u"SSTabFont"_s)->setCurrentIndex(page);
}

QPlainTextEdit *input(frmFontSpec *s, int page)
{
    return child<QPlainTextEdit>(s, at(u"txtInput"_s, page));
}

QString tags(frmFontSpec *s, int page)
{
    return child<TagsBox>(s, at(u"txtTags"_s, page))->tags();
}

// Shows the page, then presses its build button; build buttons are named cmdBuildTags0 to
// cmdBuildTags3 without brackets, unlike the copy buttons.
bool build(frmFontSpec *s, int page)
{
    showPage(s, page);
    return click(s, u"cmdBuildTags%1"_s.arg(page));
}

QCheckBox *check(frmFontSpec *s, const QString &name)
{
    return child<QCheckBox>(s, name);
}

// Every value name of the FONTSPEC section, in the order the section must be written: 30 names.
// Page 3 has no FONTSIZE since it has no size box, only pages 1 and 3 have FONTCOLOR, and page 0
// keeps start, end and back colours.
const QStringList kSectionOrder = {
    u"SAVEEXIT"_s,   u"FONT0"_s,      u"FONTSIZE0"_s,    u"FONTTAG0"_s,    u"ALTFONT0"_s,     u"STARTCOLOR0"_s,
    u"ENDCOLOR0"_s,  u"BACKCOLOR0"_s, u"INPUTTEXT0"_s,   u"FONT1"_s,       u"FONTSIZE1"_s,    u"FONTTAG1"_s,
    u"FONTCOLOR1"_s, u"ALTFONT1"_s,   u"RANDOM1"_s,      u"WAVETYPE1"_s,   u"INPUTTEXT1"_s,   u"FONTINCLUDE1"_s,
    u"FONT2"_s,      u"FONTSIZE2"_s,  u"FONTTAG2"_s,     u"ALTFONT2"_s,    u"INPUTTEXT2"_s,   u"FONT3"_s,
    u"FONTTAG3"_s,   u"FONTCOLOR3"_s, u"ALTFONT3"_s,     u"RANDOM3"_s,     u"COASTERTYPE3"_s, u"INPUTTEXT3"_s,
};

} // namespace

// GUI tests for the special font effects screen, each reached through a fresh harness and the FONT
// builder's Special button.
class FontSpecScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensWithEveryPageClearedEvenWhenSettingsAreSaved()
    {
        GuiHarness h;
        // The stored section has SAVEEXIT True, a saved face and a saved text, yet every page must
        // open cleared.
        writeSection(h.memory, u"FONTSPEC"_s,
                     {{u"SAVEEXIT"_s, u"True"_s}, {u"FONT0"_s, u"Saved Face"_s}, {u"INPUTTEXT1"_s, u"saved"_s}});
        frmFontSpec *s = openSpecial(h);
        QVERIFY(s);
        QCOMPARE(h.platform.count(u"Resetting saved settings."_s), 1); // the FONT section, not this one
        QCOMPARE(s->windowTitle(), u"Special Font Tags"_s);
        // On opening, only the Save Settings On Exit flag comes from storage; the Use Saved
        // Settings mark stays off.
        QVERIFY(s->SaveRegExit);
        QVERIFY(child<QAction>(s, u"mnuSaveExit"_s)->isChecked());
        QVERIFY(!s->useSavedChecked());

        QTabWidget *tabs = child<QTabWidget>(s, u"SSTabFont"_s);
        QCOMPARE(tabs->count(), 4);
        const QStringList captions = {u"Color Gradation"_s, u"Waveform"_s, u"Random Colors"_s, u"Rollercoaster"_s};
        const int fonts = h.navigator.mainMenu()->FontListCount;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tabs->tabText(i), captions[i]);
            QComboBox *face = child<QComboBox>(s, at(u"cmbFont"_s, i));
            QCOMPARE(face->currentText(), u"Times New Roman"_s);
            QCOMPARE(face->count(), fonts);
            QListWidget *alternates = child<QListWidget>(s, at(u"lstAltFont"_s, i));
            QCOMPARE(alternates->count(), fonts + 1);
            QCOMPARE(alternates->selectedItems().size(), 1);
            QVERIFY(alternates->item(0)->isSelected());
            QVERIFY(check(s, at(u"chkFontTag"_s, i))->isChecked());
            // Page 0 shows a prompt in its input; the other pages start empty, and no page has
            // tags yet.
            QCOMPARE(input(s, i)->toPlainText(), i == 0 ? u"<Input text here>"_s : QString());
            QCOMPARE(tags(s, i), QString());
            // Every page but page 3 has a size box.
            QCOMPARE(s->findChild<QComboBox *>(at(u"cmbFontSize"_s, i)) != nullptr, i != 3);
            QVERIFY(child<QAbstractButton>(s, u"cmdBuildTags%1"_s.arg(i)));
            QVERIFY(child<QAbstractButton>(s, u"cmdClear%1"_s.arg(i)));
            QVERIFY(child<QAbstractButton>(s, at(u"cmdCopyClip"_s, i)));
        }
        // Pages 1 and 3 use one colour each: random colours off, colour button enabled, hex
        // "000000".
        for (int i : {1, 3}) {
            QVERIFY(!check(s, at(u"chkRandom"_s, i))->isChecked());
            QVERIFY(child<ColorButton>(s, at(u"cmdChgColor"_s, i))->isEnabled());
            QCOMPARE(child<QLineEdit>(s, at(u"txtColorHex"_s, i))->text(), u"000000"_s);
        }
        QCOMPARE(child<QComboBox>(s, u"cmbWaveType1"_s)->currentText(), u"Start Wave at Crest"_s);
        QVERIFY(check(s, u"chkFontInclude1"_s)->isChecked());
        QCOMPARE(child<QComboBox>(s, u"cmbCoasterType3"_s)->currentText(), u"Down - Up (Rolling)"_s);
        for (const char16_t *hex : {u"txtStartHex0", u"txtEndHex0", u"txtBackHex0"})
            QCOMPARE(child<QLineEdit>(s, QString::fromUtf16(hex))->text(), u"000000"_s);

        // Its own menus: no jump menu.
        QVERIFY(!s->findChild<QMenu *>(u"mnuMivo"_s));
        QCOMPARE(child<QAction>(s, u"mnuCancel"_s)->text(), u"Ba&ck To Font Tag Mivo"_s);
        QCOMPARE(child<QAction>(s, u"mnuClearCurrent"_s)->text(), u"C&lear Current Form"_s);
        QCOMPARE(child<QAction>(s, u"mnuClearAll"_s)->text(), u"Clear ALL Forms"_s);
        QVERIFY(child<QAction>(s, u"mnuAbout"_s));
    }

    void firstVisitRepairsTheSection()
    {
        GuiHarness h;
        // The FONT section holds only SAVEEXIT and FONTSPEC does not exist yet.
        h.memory.createKey(HKEY_CURRENT_USER, settingsRootPath() + u"\\FONT"_s, nullptr);
        h.memory.setValue(HKEY_CURRENT_USER, settingsRootPath() + u"\\FONT"_s,
                          StoredValue{u"SAVEEXIT"_s, ValueType::String, u"False"_s});
        frmFontSpec *s = openSpecial(h);
        QVERIFY(s);
        // Exactly one reset notice appears on the way in.
        QCOMPARE(h.platform.messageTexts(), QStringList{u"Resetting saved settings."_s});
        // FONTSPEC is then written in full and in order with its defaults, such as page 0's prompt
        // and page 2's face tag " 1".
        QCOMPARE(storedNames(h.memory, u"FONTSPEC"_s), kSectionOrder);
        QCOMPARE(storedValue(h.memory, u"FONTSPEC"_s, u"INPUTTEXT0"_s), u"<Input text here>"_s);
        QCOMPARE(storedValue(h.memory, u"FONTSPEC"_s, u"FONTTAG2"_s), u" 1"_s);
    }

    void gradationBuildFadesBetweenTheChosenColours()
    {
        GuiHarness h;
        frmFontSpec *s = openSpecial(h);
        // The start answer 0 is black and the end answer 0xFFFFFF is white.
        h.platform.colorAnswers = {0u, 0xFFFFFFu};
        QVERIFY(click(s, u"cmdStartColor0"_s));
        QVERIFY(click(s, u"cmdEndColor0"_s));
        // Black gives the number 0, so the box shows "0"; the fade still starts at black.
        QCOMPARE(child<QLineEdit>(s, u"txtStartHex0"_s)->text(), u"0"_s);
        QCOMPARE(child<QLineEdit>(s, u"txtEndHex0"_s)->text(), u"FFFFFF"_s);
        input(s, 0)->setPlainText(u"Hi"_s);
        QVERIFY(build(s, 0));
        // Over two letters each channel rises 127 per letter from black: H gets 7F and i gets FE,
        // so the last letter stops one short of white.
        const QString expected = u"<FONT FACE=\"Times New Roman\">\r\n<FONT COLOR=\"#7F7F7F\">H</FONT>"
                                 u"<FONT COLOR=\"#FEFEFE\">i</FONT>\r\n</FONT>\r\n"_s;
        QCOMPARE(tags(s, 0), expected);
        // The gradation's markup is not selected.
        QVERIFY(!child<TagsBox>(s, at(u"txtTags"_s, 0))->textCursor().hasSelection());
        QVERIFY(click(s, at(u"cmdCopyClip"_s, 0)));
        QCOMPARE(h.platform.clipboard, expected);

        // Cancel leaves the colour as it was.
        QVERIFY(click(s, u"cmdEndColor0"_s));
        QCOMPARE(child<QLineEdit>(s, u"txtEndHex0"_s)->text(), u"FFFFFF"_s);
        child<QComboBox>(s, at(u"cmbFontSize"_s, 0))->setEditText(u"+2"_s);
        QVERIFY(build(s, 0));
        // A size on page 0 goes into the outer tag in quotes, SIZE="+2", while the letter colours
        // stay the same.
        QVERIFY(tags(s, 0).startsWith(u"<FONT FACE=\"Times New Roman\" SIZE=\"+2\">\r\n<FONT COLOR=\"#7F7F7F\">"_s));

        // A non-breaking space is a letter of its own and stays one.
        input(s, 0)->setPlainText(u"a\u00a0"_s);
        QVERIFY(build(s, 0));
        // The non-breaking space gets its own coloured tag as the last letter.
        QVERIFY(tags(s, 0).contains(u"\">\u00a0</FONT>\r\n"_s));
    }

    void previewDrawsEachLetterInItsFadeColour()
    {
        GuiHarness h;
        frmFontSpec *s = openSpecial(h);
        GradationPreview *preview = child<GradationPreview>(s, u"picPreview0"_s);
        // Start is red (255) and end is blue (0xFF0000, shown as "0000FF").
        h.platform.colorAnswers = {255u, 0xFF0000u};
        QVERIFY(click(s, u"cmdStartColor0"_s));
        QVERIFY(click(s, u"cmdEndColor0"_s));
        child<QComboBox>(s, at(u"cmbFontSize"_s, 0))->setEditText(u"+4"_s);
        // The e with a combining acute is one letter, and the newline becomes two letters, CR and
        // LF.
        input(s, 0)->setPlainText(u"e\u0301b\nc"_s);
        QVERIFY(click(s, u"cmdPreview0"_s));
        QVERIFY(s->PreviewShown);
        // é, b, CR, LF, c.
        QCOMPARE(s->PreviewCount(), 5);
        QCOMPARE(preview->letter(0), u"e\u0301"_s);
        QCOMPARE(preview->letter(2), u"\r"_s);
        // The expected colours come from gradationColours with the same two ends and the count of
        // 5.
        const std::vector<quint32> fade = gradationColours(255u, 0xFF0000u, 5);
        for (int k = 0; k < 5; ++k)
            QCOMPARE(preview->letterColor(k), fade[size_t(k)]);
        // Size "+4" draws the letters at 16 points in the page's face.
        QCOMPARE(preview->letterFont().pointSize(), 16);
        QCOMPARE(preview->letterFont().families().value(0), u"Times New Roman"_s);
        // Letters run left to right without overlapping.
        QVERIFY(preview->letterRect(1).left() >= preview->letterRect(0).right());

        // A second preview replaces the first.
        input(s, 0)->setPlainText(u"xy"_s);
        QVERIFY(click(s, u"cmdPreview0"_s));
        QCOMPARE(s->PreviewCount(), 2);

        // The back colour recolours the area and previews again.
        h.platform.colorAnswers = {0x00FF00u};
        // The back colour press alone redraws the last preview, so its two letters are still
        // drawn.
        QVERIFY(click(s, u"cmdBackColor0"_s));
        QCOMPARE(child<QLineEdit>(s, u"txtBackHex0"_s)->text(), u"00FF00"_s);
        QCOMPARE(preview->backColor(), 0x00FF00u);
        QCOMPARE(s->PreviewCount(), 2);

        // An empty text removes the letters and says so.
        input(s, 0)->clear();
        QVERIFY(click(s, u"cmdPreview0"_s));
        QCOMPARE(s->PreviewCount(), 0);
        const RecordedMessage &m = h.platform.messages.constLast();
        QCOMPARE(m.text, u"No text was entered!"_s);
        QCOMPARE(m.title, u"No Text"_s);
        QCOMPARE(m.icon, MsgIcon::Exclamation);

        // After a preview, clearing the page puts the prompt back.
        QVERIFY(click(s, u"cmdClear0"_s));
        QVERIFY(!s->PreviewShown);
        QCOMPARE(input(s, 0)->toPlainText(), u"<Input text here>"_s);
        // Clearing the page also resets the preview's back colour to 0.
        QCOMPARE(preview->backColor(), 0u);
        // Without one, the input keeps its text.
        input(s, 0)->setPlainText(u"kept"_s);
        // With no preview shown, Clear leaves page 0's text alone.
        QVERIFY(click(s, u"cmdClear0"_s));
        QCOMPARE(input(s, 0)->toPlainText(), u"kept"_s);
    }

    void previewTakesAHundredThousandLetters()
    {
        GuiHarness h;
        frmFontSpec *s = openSpecial(h);
        h.platform.colorAnswers = {0xFFFFFFu};
        QVERIFY(click(s, u"cmdStartColor0"_s));
        // One line of 100,000 letters must all be laid out.
        input(s, 0)->setPlainText(QString(100000, u'w'));
        QVERIFY(click(s, u"cmdPreview0"_s));
        QCOMPARE(s->PreviewCount(), 100000);
        GradationPreview *preview = child<GradationPreview>(s, u"picPreview0"_s);
        // The width hint is the last letter's right edge plus 6 pixels.
        QVERIFY(qAbs(preview->letterRect(99999).right() + 6 - preview->sizeHint().width()) < 1);
        // The area scrolls along the whole line.
        QTRY_VERIFY(preview->width() > 100000);
        // A grab near the far end yields an image, so the widget paints at that width.
        QVERIFY(!preview->grab(QRect(preview->width() - 300, 0, 200, preview->height())).isNull());
    }

    void randomColoursDisableTheColourButton()
    {
        GuiHarness h;
        frmFontSpec *s = openSpecial(h);
        for (int page : {1, 3}) {
            showPage(s, page);
            ColorButton *button = child<ColorButton>(s, at(u"cmdChgColor"_s, page));
            // Real clicks toggle random colours; while it is on the colour button is disabled, and
            // it is enabled again once it is off.
            QTest::mouseClick(check(s, at(u"chkRandom"_s, page)), Qt::LeftButton);
            QVERIFY(!button->isEnabled());
            QTest::mouseClick(check(s, at(u"chkRandom"_s, page)), Qt::LeftButton);
            QVERIFY(button->isEnabled());
        }
    }

    void waveAndCoasterPagesBuild()
    {
        GuiHarness h;
        frmFontSpec *s = openSpecial(h);
        showPage(s, 1);
        h.platform.colorAnswers = {255u};
        QVERIFY(click(s, at(u"cmdChgColor"_s, 1)));
        // On page 1 the answer 255 shows as FF0000.
        QCOMPARE(child<QLineEdit>(s, at(u"txtColorHex"_s, 1))->text(), u"FF0000"_s);
        child<QComboBox>(s, at(u"cmbFontSize"_s, 1))->setEditText(u"+1"_s);
        input(s, 1)->setPlainText(u"abcde"_s);
        QVERIFY(build(s, 1));
        // Page 1 puts face, size and colour in one tag and writes SIZE without quotes; starting at
        // the crest the letters go SUP, plain, SUB, plain, SUP.
        QCOMPARE(tags(s, 1), u"<FONT FACE=\"Times New Roman\" SIZE=+1 COLOR=\"#FF0000\">\r\n"
                             "<SUP>a</SUP>b<SUB>c</SUB>d<SUP>e</SUP>\r\n</FONT>\r\n"_s);
        // Unticking the include box drops the outer FONT tag; starting level then down shifts the
        // pattern to plain, SUB, plain, SUP, plain.
        check(s, u"chkFontInclude1"_s)->click();
        child<QComboBox>(s, u"cmbWaveType1"_s)->setCurrentText(u"Start Wave Level - Down"_s);
        QVERIFY(build(s, 1));
        QCOMPARE(tags(s, 1), u"a<SUB>b</SUB>c<SUP>d</SUP>e\r\n"_s);
        TagsBox *box = child<TagsBox>(s, at(u"txtTags"_s, 1));
        // The waveform build selects its whole output.
        QCOMPARE(box->textCursor().selectedText().size(), box->toPlainText().size());

        showPage(s, 3);
        QTest::mouseClick(check(s, at(u"chkRandom"_s, 3)), Qt::LeftButton);
        // With random colours on and the face tag off, each letter gets its own tag; "Down - Up
        // (Rolling)" gives sizes 1 then 2. The colours are random, so only their form is matched.
        QTest::mouseClick(check(s, at(u"chkFontTag"_s, 3)), Qt::LeftButton);
        input(s, 3)->setPlainText(u"ab"_s);
        QVERIFY(build(s, 3));
        static const QRegularExpression letters(
            u"^<FONT COLOR=\"#[0-9A-F]{6}\" SIZE=1>a</FONT><FONT COLOR=\"#[0-9A-F]{6}\" SIZE=2>b</FONT>\r\n$"_s);
        QVERIFY2(letters.match(tags(s, 3)).hasMatch(), qPrintable(tags(s, 3)));
    }

    // Page 0 uses a different text and title from the other three pages.
    void emptyInputSaysSoAndKeepsTheTags_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("gradation") << 0 << u"No text was entered!"_s << u"No Text"_s;
        QTest::newRow("waveform") << 1 << u"Input text is blank!"_s << u"No Text!"_s;
        QTest::newRow("random colours") << 2 << u"Input text is blank!"_s << u"No Text!"_s;
        QTest::newRow("rollercoaster") << 3 << u"Input text is blank!"_s << u"No Text!"_s;
    }

    void emptyInputSaysSoAndKeepsTheTags()
    {
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(QString, title);
        GuiHarness h;
        frmFontSpec *s = openSpecial(h);
        // One letter is built first so there are tags to keep.
        input(s, page)->setPlainText(u"x"_s);
        QVERIFY(build(s, page));
        const QString built = tags(s, page);
        QVERIFY(!built.isEmpty());
        const qsizetype before = h.platform.messages.size();
        input(s, page)->clear();
        QVERIFY(build(s, page));
        // The empty build shows one Ok box and leaves the earlier tags untouched.
        QCOMPARE(h.platform.messages.size(), before + 1);
        const RecordedMessage &m = h.platform.messages.constLast();
        QCOMPARE(m.text, text);
        QCOMPARE(m.title, title);
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(tags(s, page), built);
    }

    void settingsAreSavedInOrderAndLoadedBack()
    {
        GuiHarness h;
        frmFontSpec *s = openSpecial(h);
        QListWidget *alternates2 = child<QListWidget>(s, at(u"lstAltFont"_s, 2));
        const QString a = alternates2->item(1)->text();
        const QString b = alternates2->item(2)->text();

        // Answers in click order: page 0 start red, end blue, back grey, then page 1 green and
        // page 3 black.
        h.platform.colorAnswers = {255u, 0xFF0000u, 0x808080u, 0x00FF00u, 0u};
        QVERIFY(click(s, u"cmdStartColor0"_s));
        QVERIFY(click(s, u"cmdEndColor0"_s));
        QVERIFY(click(s, u"cmdBackColor0"_s));
        // The spaces at both ends are expected to go on save, and the newline to be stored as CR
        // LF.
        input(s, 0)->setPlainText(u"  two\nlines "_s);
        showPage(s, 1);
        QVERIFY(click(s, at(u"cmdChgColor"_s, 1)));
        child<QComboBox>(s, u"cmbWaveType1"_s)->setCurrentText(u"Start Wave at Trough"_s);
        showPage(s, 3);
        QVERIFY(click(s, at(u"cmdChgColor"_s, 3)));
        QTest::mouseClick(check(s, at(u"chkRandom"_s, 3)), Qt::LeftButton);
        child<QComboBox>(s, u"cmbCoasterType3"_s)->setCurrentText(u"Up - Down - Up"_s);

        // Page 2 gathers its alternates by building; a later selection is not saved.
        showPage(s, 2);
        alternates2->item(0)->setSelected(false);
        alternates2->item(1)->setSelected(true);
        alternates2->item(2)->setSelected(true);
        input(s, 2)->setPlainText(u"z"_s);
        // Building page 2 gathers its selected alternates into AltFontList(2); deselecting one
        // afterwards changes neither that list nor what is saved.
        QVERIFY(build(s, 2));
        QCOMPARE(s->AltFontList(2), a + u',' + b);
        alternates2->item(2)->setSelected(false);
        QVERIFY(trigger(s, u"mnuSaveNow"_s));

        QCOMPARE(storedNames(h.memory, u"FONTSPEC"_s), kSectionOrder);
        // ALTFONT0 is empty because page 0 was never built, black on page 3 is stored as "0", and
        // ticked boxes as " 1".
        const QList<std::pair<QString, QString>> expected = {
            {u"STARTCOLOR0"_s, u"FF0000"_s}, {u"ENDCOLOR0"_s, u"0000FF"_s},  {u"BACKCOLOR0"_s, u"808080"_s},
            {u"INPUTTEXT0"_s, u"two\r\nlines"_s}, {u"FONTCOLOR1"_s, u"00FF00"_s}, {u"WAVETYPE1"_s, u"Start Wave at Trough"_s},
            {u"FONTCOLOR3"_s, u"0"_s},        {u"RANDOM3"_s, u" 1"_s},       {u"COASTERTYPE3"_s, u"Up - Down - Up"_s},
            {u"ALTFONT2"_s, a + u',' + b},    {u"ALTFONT0"_s, QString()},    {u"FONTTAG1"_s, u" 1"_s},
        };
        for (const auto &[name, value] : expected)
            QCOMPARE(storedValue(h.memory, u"FONTSPEC"_s, name), value);

        // Clear everything, then load: the saved fields come back.
        QVERIFY(trigger(s, u"mnuClearAll"_s));
        QCOMPARE(input(s, 0)->toPlainText(), u"<Input text here>"_s); // a preview was on show
        // The coaster box is back at its default after clearing.
        QCOMPARE(child<QComboBox>(s, u"cmbCoasterType3"_s)->currentText(), u"Down - Up (Rolling)"_s);
        QVERIFY(trigger(s, u"mnuUseReg"_s));
        // Loading turns the stored CR LF back into one newline and keeps the trimmed text.
        QCOMPARE(input(s, 0)->toPlainText(), u"two\nlines"_s);
        QCOMPARE(child<QLineEdit>(s, u"txtStartHex0"_s)->text(), u"FF0000"_s);
        // The end button holds the raw number 0xFF0000 that was stored as "0000FF".
        QCOMPARE(child<ColorButton>(s, u"cmdEndColor0"_s)->backColor(), 0xFF0000u);
        QCOMPARE(child<GradationPreview>(s, u"picPreview0"_s)->backColor(), 0x808080u);
        QCOMPARE(child<ColorButton>(s, at(u"cmdChgColor"_s, 1))->backColor(), 0x00FF00u);
        QCOMPARE(child<QLineEdit>(s, at(u"txtColorHex"_s, 3))->text(), u"0"_s);
        QVERIFY(check(s, at(u"chkRandom"_s, 3))->isChecked());
        // Loading random colours on page 3 also disables its colour button.
        QVERIFY(!child<ColorButton>(s, at(u"cmdChgColor"_s, 3))->isEnabled());
        QCOMPARE(child<QComboBox>(s, u"cmbWaveType1"_s)->currentText(), u"Start Wave at Trough"_s);
        QCOMPARE(s->AltFontList(2), a + u',' + b);
        // Loading selects the saved alternates a and b, and not "(None)".
        QCOMPARE(alternates2->selectedItems().size(), 2);
        QVERIFY(!alternates2->item(0)->isSelected());

        // The fade runs from the loaded red to the loaded blue.
        input(s, 0)->setPlainText(u"Hi"_s);
        QVERIFY(build(s, 0));
        // Over two letters red falls and blue rises by 127 per letter: H is 7F007F and i is
        // 0000FE.
        QVERIFY(tags(s, 0).contains(u"<FONT COLOR=\"#7F007F\">H</FONT><FONT COLOR=\"#0000FE\">i</FONT>"_s));
    }

    // Cancel in a colour dialog: the hex box keeps its text ("000000", not
    // black's "0"), "Use Saved Settings" goes off, the back colour redraws
    // the preview.
    void colourDialogCancel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("hexBox");
        QTest::addColumn<int>("page");
        QTest::newRow("start") << u"cmdStartColor0"_s << u"txtStartHex0"_s << 0;
        QTest::newRow("end") << u"cmdEndColor0"_s << u"txtEndHex0"_s << 0;
        QTest::newRow("back") << u"cmdBackColor0"_s << u"txtBackHex0"_s << 0;
        QTest::newRow("waveform") << at(u"cmdChgColor"_s, 1) << at(u"txtColorHex"_s, 1) << 1;
        QTest::newRow("rollercoaster") << at(u"cmdChgColor"_s, 3) << at(u"txtColorHex"_s, 3) << 3;
    }

    void colourDialogCancel()
    {
        QFETCH(QString, button);
        QFETCH(QString, hexBox);
        QFETCH(int, page);
        GuiHarness h;
        frmFontSpec *s = openSpecial(h);
        showPage(s, page);
        input(s, page)->setPlainText(u"Hi"_s);
        // The page is built and saved, then loaded, so the mark is on before the dialog opens.
        QVERIFY(build(s, page));
        const QString before = tags(s, page);
        QVERIFY(trigger(s, u"mnuSaveNow"_s));
        QVERIFY(trigger(s, u"mnuUseReg"_s));
        QVERIFY(s->useSavedChecked());

        // The single empty answer stands for Cancel.
        h.platform.colorAnswers = {std::nullopt};
        QVERIFY(click(s, button));
        QCOMPARE(h.platform.colorDialogs, 1);
        QCOMPARE(child<QLineEdit>(s, hexBox)->text(), u"000000"_s);
        QVERIFY(!s->useSavedChecked());
        // Only the back colour button redraws the preview, here the two letters of "Hi".
        QCOMPARE(s->PreviewShown, button == u"cmdBackColor0"_s);
        if (s->PreviewShown)
            QCOMPARE(s->PreviewCount(), 2);
        QVERIFY(build(s, page));
        // Tags built after the cancel match those built before it.
        QCOMPARE(tags(s, page), before);
    }

    void useSavedSettingsMarksOnlyAnUnchangedScreen()
    {
        GuiHarness h;
        frmFontSpec *s = openSpecial(h);
        input(s, 1)->setPlainText(u"saved"_s);
        QVERIFY(trigger(s, u"mnuSaveNow"_s));

        // Loading what the screen already shows keeps the mark.
        QVERIFY(trigger(s, u"mnuUseReg"_s));
        QVERIFY(s->useSavedChecked());
        // Picking it again only takes the mark away: nothing is cleared.
        QVERIFY(trigger(s, u"mnuUseReg"_s));
        QVERIFY(!s->useSavedChecked());
        QCOMPARE(input(s, 1)->toPlainText(), u"saved"_s);

        // Loading that changes a field leaves it unticked.
        input(s, 1)->setPlainText(u"edited"_s);
        // The load puts the saved text back, but a field changed, so the mark stays off.
        QVERIFY(trigger(s, u"mnuUseReg"_s));
        QCOMPARE(input(s, 1)->toPlainText(), u"saved"_s);
        QVERIFY(!s->useSavedChecked());

        // Every kind of edit takes it away.
        const std::function<void()> edits[] = {
            [&] { child<QComboBox>(s, at(u"cmbFont"_s, 2))->setEditText(u"Other"_s); },
            [&] { child<QComboBox>(s, at(u"cmbFontSize"_s, 0))->setEditText(u"+3"_s); },
            [&] { check(s, at(u"chkFontTag"_s, 3))->click(); },
            [&] { check(s, at(u"chkRandom"_s, 1))->click(); },
            [&] { child<QComboBox>(s, u"cmbCoasterType3"_s)->setCurrentIndex(2); },
            [&] { child<QComboBox>(s, u"cmbWaveType1"_s)->setCurrentIndex(1); },
            [&] { check(s, u"chkFontInclude1"_s)->click(); },
            [&] {
                // An answer is queued so the dialog picks 12345 instead of counting as cancelled.
                h.platform.colorAnswers = {12345u};
                child<ColorButton>(s, at(u"cmdChgColor"_s, 3))->click();
            },
        };
        // Each edit starts from a freshly saved and loaded screen, so the mark is on just before
        // it.
        for (const auto &edit : edits) {
            QVERIFY(trigger(s, u"mnuSaveNow"_s));
            QVERIFY(trigger(s, u"mnuUseReg"_s));
            QVERIFY(s->useSavedChecked());
            edit();
            QVERIFY(!s->useSavedChecked());
        }
    }

    // A stored 2 shows a box greyed; the author's clicks then only tick and
    // untick it, on every box of the screen.
    void aGreyedBoxTurnsPlainWhenClicked_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("page");
        QTest::newRow("face tag") << at(u"chkFontTag"_s, 0) << u"FONTTAG0"_s << 0;
        QTest::newRow("random colours") << at(u"chkRandom"_s, 3) << u"RANDOM3"_s << 3;
        QTest::newRow("include font tag") << u"chkFontInclude1"_s << u"FONTINCLUDE1"_s << 1;
    }

    void aGreyedBoxTurnsPlainWhenClicked()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(int, page);
        GuiHarness h;
        // The only flag stored is " 2" for the box under test, so that box alone loads greyed.
        writeSection(h.memory, u"FONTSPEC"_s, {{u"SAVEEXIT"_s, u"False"_s}, {value, u" 2"_s}});
        frmFontSpec *s = openSpecial(h);
        QVERIFY(trigger(s, u"mnuUseReg"_s));
        showPage(s, page);
        QCheckBox *c = check(s, box);
        QCOMPARE(c->checkState(), Qt::PartiallyChecked);
        QList<Qt::CheckState> states;
        for (int k = 0; k < 3; ++k) {
            c->click();
            states.append(c->checkState());
        }
        // Clicks go to ticked first and then alternate; the greyed state never returns.
        QCOMPARE(states, (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked}));
    }

    void loadingStopsAtAValueThatDoesNotFit()
    {
        GuiHarness h;
        writeSection(h.memory, u"FONTSPEC"_s,
                     {{u"SAVEEXIT"_s, u"False"_s}, {u"FONT0"_s, u"Loaded Face"_s}, {u"FONTTAG0"_s, u" 1"_s},
                      {u"FONTTAG1"_s, u" 7"_s}, {u"FONT2"_s, u"Not Reached"_s}});
        frmFontSpec *s = openSpecial(h);
        const qsizetype before = h.platform.messages.size();
        QVERIFY(trigger(s, u"mnuUseReg"_s));
        // The value " 7" for FONTTAG1 does not fit a check box, so loading shows one reset notice
        // and stops there: FONT0 was loaded before it and FONT2 never is.
        QCOMPARE(h.platform.messages.size(), before + 1);
        QCOMPARE(h.platform.messages.constLast().text, u"Resetting saved settings."_s);
        QCOMPARE(child<QComboBox>(s, at(u"cmbFont"_s, 0))->currentText(), u"Loaded Face"_s);
        QCOMPARE(child<QComboBox>(s, at(u"cmbFont"_s, 2))->currentText(), u"Times New Roman"_s);
        // The section is rewritten from the screen as it now stands.
        QCOMPARE(storedValue(h.memory, u"FONTSPEC"_s, u"FONTTAG1"_s), u" 1"_s);
        QCOMPARE(storedValue(h.memory, u"FONTSPEC"_s, u"FONT2"_s), u"Times New Roman"_s);
        // All 30 names are written again.
        QCOMPARE(storedNames(h.memory, u"FONTSPEC"_s).size(), kSectionOrder.size());
    }

    void clearAllAsksFirst()
    {
        GuiHarness h;
        frmFontSpec *s = openSpecial(h);
        for (int i = 0; i < 4; ++i)
            input(s, i)->setPlainText(u"text %1"_s.arg(i));
        // The first question is answered No, which leaves every page as it was.
        h.platform.messageAnswers = {MsgResult::No};
        QVERIFY(trigger(s, u"mnuClearAll"_s));
        const RecordedMessage &m = h.platform.messages.constLast();
        // The question joins two lines with CR LF.
        QCOMPARE(m.text, u"Do you really want to clear all the forms?\r\nClear the form?"_s);
        QCOMPARE(m.title, u"Clear Forms?"_s);
        QCOMPARE(m.buttons, MsgButtons::YesNo);
        QCOMPARE(m.icon, MsgIcon::Question);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(input(s, i)->toPlainText(), u"text %1"_s.arg(i));

        h.platform.messageAnswers = {MsgResult::Yes};
        QVERIFY(trigger(s, u"mnuClearAll"_s));
        QCOMPARE(input(s, 0)->toPlainText(), u"text 0"_s); // no preview was on show
        // Yes empties pages 1 to 3.
        for (int i = 1; i < 4; ++i)
            QCOMPARE(input(s, i)->toPlainText(), QString());
    }

    void clearCurrentClearsThePageInFront()
    {
        GuiHarness h;
        frmFontSpec *s = openSpecial(h);
        for (int i = 1; i < 4; ++i)
            input(s, i)->setPlainText(u"text"_s);
        showPage(s, 2);
        // Only the page in front, page 2, is cleared.
        QVERIFY(trigger(s, u"mnuClearCurrent"_s));
        QCOMPARE(input(s, 1)->toPlainText(), u"text"_s);
        QCOMPARE(input(s, 2)->toPlainText(), QString());
        QCOMPARE(input(s, 3)->toPlainText(), u"text"_s);
    }

    // Narrowed to its smallest, the screen still shows the alternate font
    // names readably on every page.
    void alternateFontNamesStayReadableWhenNarrowed()
    {
        GuiHarness h;
        frmFontSpec *s = openSpecial(h);
        QVERIFY(QTest::qWaitForWindowExposed(s));
        // A width of 1 is below the window's minimum, so it settles at its smallest width.
        s->resize(1, s->height());
        for (int i = 0; i < 4; ++i) {
            showPage(s, i);
            // Processing events lets the page lay out before it is measured.
            QApplication::processEvents();
            QListWidget *list = child<QListWidget>(s, at(u"lstAltFont"_s, i));
            // Each list must fit at least 20 average characters across.
            QVERIFY(list->viewport()->width() >= 20 * list->fontMetrics().averageCharWidth());
        }
    }

    void backSavesWhenAskedTo()
    {
        GuiHarness h;
        frmFontSpec *s = openSpecial(h);
        input(s, 2)->setPlainText(u"not saved"_s);
        // Without Save Settings On Exit, going back leaves INPUTTEXT2 as first written, empty.
        QVERIFY(click(s, u"cmdCancel"_s));
        QCOMPARE(storedValue(h.memory, u"FONTSPEC"_s, u"INPUTTEXT2"_s), QString());

        // Going back drops the effects screen, so the next visit builds a new one with page 2
        // empty.
        QVERIFY(!h.current<frmFont>()->specialScreen());
        QVERIFY(click(h.current<frmFont>(), u"cmdSpecial"_s));
        s = h.current<frmFont>()->specialScreen();
        QCOMPARE(input(s, 2)->toPlainText(), QString());
        QVERIFY(trigger(s, u"mnuSaveExit"_s));
        input(s, 2)->setPlainText(u"saved"_s);
        QVERIFY(trigger(s, u"mnuCancel"_s));
        // With the flag ticked, the back menu item saves the text and the flag itself.
        QCOMPARE(storedValue(h.memory, u"FONTSPEC"_s, u"INPUTTEXT2"_s), u"saved"_s);
        QCOMPARE(storedValue(h.memory, u"FONTSPEC"_s, u"SAVEEXIT"_s), u"True"_s);
    }

    // Exit leaves the FONT builder behind this screen too: each of the two
    // saves its own section first when its "Save Settings On Exit" is ticked.
    void exitSavesWhatEachScreenIsToldTo_data()
    {
        QTest::addColumn<bool>("fontSaves");
        QTest::addColumn<bool>("effectsSave");
        QTest::newRow("both") << true << true;
        QTest::newRow("FONT builder only") << true << false;
        QTest::newRow("effects screen only") << false << true;
        QTest::newRow("neither") << false << false;
    }

    void exitSavesWhatEachScreenIsToldTo()
    {
        QFETCH(bool, fontSaves);
        QFETCH(bool, effectsSave);
        GuiHarness h;
        h.navigator.open(BuilderId::Font);
        QPointer<frmFont> font = h.current<frmFont>();
        QVERIFY(font);
        if (fontSaves)
            QVERIFY(trigger(font, u"mnuSaveExit"_s));
        // Text typed into the FONT builder's preview changes its TEXT value only if that screen
        // saves on exit.
        QLineEdit *fontText = child<QLineEdit>(font, u"txtPreview1"_s);
        fontText->clear();
        QTest::keyClicks(fontText, u"font text"_s);
        QVERIFY(click(font, u"cmdSpecial"_s));
        QPointer<frmFontSpec> s = font->specialScreen();
        QVERIFY(s);
        if (effectsSave)
            QVERIFY(trigger(s, u"mnuSaveExit"_s));
        input(s, 2)->setPlainText(u"effects text"_s);

        // Both sections were written once on the first visit.
        const QString fontBefore = storedValue(h.memory, u"FONT"_s, u"TEXT"_s);
        const QString effectsBefore = storedValue(h.memory, u"FONTSPEC"_s, u"INPUTTEXT2"_s);
        QVERIFY(click(s, u"cmdExit"_s));
        QCOMPARE(h.quits, 1);
        // Each section gets the new text only when its own flag was ticked; otherwise it keeps the
        // value from the first visit.
        QCOMPARE(storedValue(h.memory, u"FONT"_s, u"TEXT"_s), fontSaves ? u"font text"_s : fontBefore);
        QCOMPARE(storedValue(h.memory, u"FONTSPEC"_s, u"INPUTTEXT2"_s),
                 effectsSave ? u"effects text"_s : effectsBefore);
        QTRY_VERIFY(!s);
        // Both screens are destroyed after the exit.
        QTRY_VERIFY(!font);
    }
};

QTEST_MAIN(FontSpecScreenTest)
#include "tst_fonteffects.moc"
