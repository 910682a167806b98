// The FONT tag builder's screen: its font lists, the live preview, the
// colour dialog, build and copy, its FONT section, and the way to the
// special font effects screen and back.

#include "builders/effects/frmFontEffects.h"
#include "builders/text/frmFont.h"
#include "support/GuiHarness.h"
#include "support/StoreProbe.h"
#include "widgets/ColorSwatch.h"
#include "widgets/TagsBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// Sample text the preview starts with; tests compare against it to tell an untouched or cleared
// preview from an edited one.
const QString kSample = u"The Quick Brown Fox Jumped Over The Lazy Black Dog"_s;

// Opens the FONT builder through the navigator and returns the screen it made current.
frmFont *openFont(GuiHarness &h)
{
    h.navigator.open(BuilderId::Font);
    return h.current<frmFont>();
}

// Reads the built markup from the tags box named txtFontHtml1.
QString tags(QWidget *w)
{
    return child<TagsBox>(w, u"txtFontHtml1"_s)->tags();
}

QLineEdit *preview(QWidget *w)
{
    return child<QLineEdit>(w, u"txtPreview1"_s);
}

// Sets a check box with a real mouse click, so the screen's click handling runs; it clicks only
// when the state differs, so asking for the state it already has does nothing. The click lands 4
// pixels from the left at mid-height so it falls on the box itself.
void tick(QWidget *w, const QString &name, bool on = true)
{
    QCheckBox *box = child<QCheckBox>(w, name);
    if (box->isChecked() != on)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

// Finds a list row by its exact text, or null when no row has it; after loading, selection is
// checked by name rather than by row.
QListWidgetItem *fontEntry(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

// GUI tests for the FONT builder; each slot makes its own GuiHarness, so no state carries from one
// test to the next.
class FontScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fontListsAreCopiedFromTheMainMenu()
    {
        GuiHarness h;
        frmFont *w = openFont(h);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Font Tag Mivo"_s);
        const int fonts = h.navigator.mainMenu()->FontListCount;
        QVERIFY(fonts > 1);
        QComboBox *face = child<QComboBox>(w, u"cmbFont"_s);
        QListWidget *alternates = child<QListWidget>(w, u"lstAltFont"_s);
        QCOMPARE(face->count(), fonts);
        // The alternates list has one extra row, "(None)", which starts as its only selection.
        QCOMPARE(alternates->count(), fonts + 1);
        QCOMPARE(alternates->item(0)->text(), u"(None)"_s);
        QCOMPARE(alternates->selectedItems().size(), 1);
        QVERIFY(alternates->item(0)->isSelected());
        const FontList *menuFonts = h.navigator.mainMenu()->lstFonts();
        // The main menu's font list is numbered from 1: its entry i becomes row i of the
        // alternates, after "(None)" at row 0, and row i-1 of the face box.
        for (int i = 1; i <= fonts; ++i) {
            QCOMPARE(alternates->item(i)->text(), menuFonts->text(i));
            QCOMPARE(face->itemText(i - 1), menuFonts->text(i));
        }
        QCOMPARE(face->currentText(), u"Times New Roman"_s);
        QComboBox *size = child<QComboBox>(w, u"cmbFontSize1"_s);
        // A fresh screen offers 15 sizes with "0" chosen, hex text "000000", the face tag ticked
        // and a 10-point preview.
        QCOMPARE(size->count(), 15);
        QCOMPARE(size->currentText(), u"0"_s);
        QCOMPARE(child<QLineEdit>(w, u"txtColorHex"_s)->text(), u"000000"_s);
        QVERIFY(child<QCheckBox>(w, u"chkFontFace"_s)->isChecked());
        QCOMPARE(preview(w)->text(), kSample);
        QCOMPARE(preview(w)->font().pointSize(), 10);
    }

    void buildsFromTheFields()
    {
        GuiHarness h;
        frmFont *w = openFont(h);
        h.platform.colorAnswers.push_back(255u); // red
        QVERIFY(click(w, u"cmdChangeColor"_s));
        tick(w, u"chkBold1"_s);
        tick(w, u"chkIncludeText"_s);
        // Colour 255 has red in its low byte, so the tag shows #FF0000; bold and include-text wrap
        // the sample in <B> inside the FONT tag, and each line ends in CR LF.
        QVERIFY(click(w, u"cmdBuildTags"_s));
        const QString expected =
            u"<FONT FACE=\"Times New Roman\" COLOR=\"#FF0000\">\r\n<B>"_s + kSample + u"</B>\r\n</FONT>\r\n"_s;
        QCOMPARE(tags(w), expected);
        TagsBox *box = child<TagsBox>(w, u"txtFontHtml1"_s);
        // After a build the whole tag text is selected, so the selection is as long as the box's
        // text.
        QCOMPARE(box->textCursor().selectedText().size(), box->toPlainText().size());

        QVERIFY(click(w, u"cmdCopyClip"_s));
        // Copy puts exactly the built text on the platform clipboard.
        QCOMPARE(h.platform.clipboard, expected);

        // Alternates: the current face itself is left out.
        QListWidget *alternates = child<QListWidget>(w, u"lstAltFont"_s);
        const QString a = alternates->item(1)->text();
        const QString b = alternates->item(2)->text();
        // The first alternate becomes the typed face and is also selected, with the second
        // alternate, while "(None)" is deselected.
        child<QComboBox>(w, u"cmbFont"_s)->setEditText(a);
        alternates->item(0)->setSelected(false);
        alternates->item(1)->setSelected(true);
        alternates->item(2)->setSelected(true);
        tick(w, u"chkBold1"_s, false);
        tick(w, u"chkIncludeText"_s, false);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        // The face appears once in FACE although it is also a selected alternate; with the text
        // left out the tags enclose an empty line.
        QCOMPARE(tags(w), u"<FONT FACE=\""_s + a + u',' + b + u"\" COLOR=\"#FF0000\">\r\n\r\n</FONT>\r\n"_s);
    }

    // Each row gives the dialog's answer (empty for Cancel), the hex box text expected afterwards
    // and the COLOR attribute the build should emit. Orange is 255 + 128×256 = 33023: low byte FF
    // red, next byte 80 green, so FF8000.
    void colourDialog_data()
    {
        QTest::addColumn<std::optional<quint32>>("answer");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("colourAttribute");
        QTest::newRow("orange") << std::optional<quint32>(255u + 128u * 256u) << u"FF8000"_s
                                << u" COLOR=\"#FF8000\""_s;
        // Black gives the number 0, so the box shows "0"; the tag pads it.
        QTest::newRow("black") << std::optional<quint32>(0u) << u"0"_s << u" COLOR=\"#000000\""_s;
        // Cancel keeps the text: rewriting it as "0" would add COLOR="#000000".
        QTest::newRow("cancel") << std::optional<quint32>() << u"000000"_s << QString();
    }

    void colourDialog()
    {
        QFETCH(std::optional<quint32>, answer);
        QFETCH(QString, hex);
        QFETCH(QString, colourAttribute);
        GuiHarness h;
        frmFont *w = openFont(h);
        // Loading saved settings first turns the mark on, so the test can see the colour button
        // take it away.
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        h.platform.colorAnswers.push_back(answer);
        QVERIFY(click(w, u"cmdChangeColor"_s));
        QCOMPARE(h.platform.colorDialogs, 1);
        QCOMPARE(child<QLineEdit>(w, u"txtColorHex"_s)->text(), hex);
        // Cancel leaves the button and preview at colour 0, so value_or(0) gives the expected
        // colour for all three rows.
        const quint32 shown = answer.value_or(0u);
        QCOMPARE(child<ColorButton>(w, u"cmdChangeColor"_s)->backColor(), shown);
        QCOMPARE(preview(w)->palette().color(QPalette::Text), colorFromNumber(shown));
        // The colour button counts as an edit, Cancel too, as on the colour builder.
        QVERIFY(!w->useSavedChecked());
        QVERIFY(click(w, u"cmdBuildTags"_s));
        QCOMPARE(tags(w), u"<FONT FACE=\"Times New Roman\""_s + colourAttribute + u">\r\n\r\n</FONT>\r\n"_s);
    }

    void previewFollowsSizeAndStyles()
    {
        GuiHarness h;
        frmFont *w = openFont(h);
        QComboBox *size = child<QComboBox>(w, u"cmbFontSize1"_s);
        // Each size text and the point size the preview is expected to take; "0" on a fresh screen
        // gives 10, as the first test checks.
        const std::pair<const char16_t *, int> sizes[] = {{u"+5", 24}, {u"+1", 10}, {u"-7", 3}, {u"+7", 48}};
        for (const auto &[text, points] : sizes) {
            size->setCurrentText(QString::fromUtf16(text));
            QCOMPARE(preview(w)->font().pointSize(), points);
        }
        tick(w, u"chkBold1"_s);
        tick(w, u"chkItalic1"_s);
        tick(w, u"chkUnderline1"_s);
        tick(w, u"chkStrikeOut1"_s);
        const QFont f = preview(w)->font();
        QVERIFY(f.bold() && f.italic() && f.underline() && f.strikeOut());
        // Unticking one style leaves the others as they were.
        tick(w, u"chkItalic1"_s, false);
        QVERIFY(!preview(w)->font().italic());
        QVERIFY(preview(w)->font().bold());
    }

    void pickingAFaceShowsItButKeepsTheSavedMark()
    {
        GuiHarness h;
        frmFont *w = openFont(h);
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QVERIFY(w->useSavedChecked());
        QComboBox *face = child<QComboBox>(w, u"cmbFont"_s);
        const QString picked = face->itemText(1);
        // Setting the index does not emit textActivated, so the test emits it itself to act like a
        // pick from the drop-down; that path must restyle the preview yet keep the saved mark.
        face->setCurrentIndex(1);
        Q_EMIT face->textActivated(picked);
        QCOMPARE(preview(w)->font().families().value(0), picked);
        QVERIFY(w->useSavedChecked());
        // Typing a face is an edit.
        face->lineEdit()->clear();
        // Typing goes through the combo's line edit, which counts as an edit and drops the mark.
        QTest::keyClicks(face->lineEdit(), u"Zz Typed Face"_s);
        QCOMPARE(preview(w)->font().families().value(0), u"Zz Typed Face"_s);
        QVERIFY(!w->useSavedChecked());
    }

    // Ticking one of the pair unticks the other, in either order.
    void subscriptAndSuperscriptExcludeEachOther()
    {
        GuiHarness h;
        frmFont *w = openFont(h);
        QCheckBox *sub = child<QCheckBox>(w, u"chkSubScript1"_s);
        QCheckBox *sup = child<QCheckBox>(w, u"chkSuperScript1"_s);
        tick(w, u"chkSubScript1"_s);
        QVERIFY(sub->isChecked() && !sup->isChecked());
        tick(w, u"chkSuperScript1"_s);
        QVERIFY(sup->isChecked() && !sub->isChecked());
        tick(w, u"chkSubScript1"_s);
        QVERIFY(sub->isChecked() && !sup->isChecked());
    }

    void previewSelectsItsTextOnFocus()
    {
        GuiHarness h;
        frmFont *w = openFont(h);
        // The window must be active for the click to give the preview focus; QTRY_COMPARE then
        // keeps processing events until the selection appears.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(preview(w), Qt::LeftButton, {}, QPoint(10, preview(w)->height() / 2));
        QTRY_COMPARE(preview(w)->selectedText(), kSample);
    }

    void settingsSavedAndLoaded()
    {
        GuiHarness h;
        frmFont *w = openFont(h);
        QListWidget *alternates = child<QListWidget>(w, u"lstAltFont"_s);
        const QString a = alternates->item(1)->text();
        const QString b = alternates->item(3)->text();
        // Rows 1 and 3 join "(None)", giving three selected rows.
        alternates->item(1)->setSelected(true); // "(None)" stays selected
        alternates->item(3)->setSelected(true);
        child<QComboBox>(w, u"cmbFontSize1"_s)->setCurrentText(u"-2"_s);
        h.platform.colorAnswers.push_back(0x00A0B0C0u);
        QVERIFY(click(w, u"cmdChangeColor"_s));
        tick(w, u"chkCenter1"_s);
        tick(w, u"chkSuperScript1"_s);
        tick(w, u"chkFontFace"_s, false);
        preview(w)->setText(u"  Grüße 👍🏽 "_s);
        QVERIFY(trigger(w, u"mnuSaveNow"_s));

        QCOMPARE(storedNames(h.memory, u"FONT"_s),
                 (QStringList{u"SAVEEXIT"_s, u"CURFONT"_s, u"ALTFONT"_s, u"FONTSIZE"_s, u"FACE"_s, u"CENTER"_s,
                              u"COLOR"_s, u"BOLD"_s, u"ITALIC"_s, u"UNDERLINE"_s, u"STRIKE"_s, u"SUB"_s, u"SUP"_s,
                              u"INCLUDE"_s, u"TEXT"_s}));
        // ALTFONT joins every selected row in list order, "(None)" included, with commas.
        QCOMPARE(storedValue(h.memory, u"FONT"_s, u"ALTFONT"_s), u"(None),"_s + a + u',' + b);
        // The number 0x00A0B0C0 is stored low byte first: C0, B0, A0.
        QCOMPARE(storedValue(h.memory, u"FONT"_s, u"COLOR"_s), u"C0B0A0"_s);
        // Flags are stored as text with a leading space: " 0" for the unticked face box, " 1" for
        // superscript.
        QCOMPARE(storedValue(h.memory, u"FONT"_s, u"FACE"_s), u" 0"_s);
        QCOMPARE(storedValue(h.memory, u"FONT"_s, u"SUP"_s), u" 1"_s);
        // The spaces around the preview text are dropped on save; the accented letters and the
        // emoji with its skin tone are kept.
        QCOMPARE(storedValue(h.memory, u"FONT"_s, u"TEXT"_s), u"Grüße 👍🏽"_s);

        QVERIFY(click(w, u"cmdBuildTags"_s));
        const QString built = tags(w);
        // Clear ticks the face box again, so the load below has something to restore.
        QVERIFY(trigger(w, u"mnuClear"_s));
        QVERIFY(child<QCheckBox>(w, u"chkFontFace"_s)->isChecked());
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QVERIFY(w->useSavedChecked());
        QCOMPARE(child<QComboBox>(w, u"cmbFontSize1"_s)->currentText(), u"-2"_s);
        // Size "-2" gives an 8-point preview.
        QCOMPARE(preview(w)->font().pointSize(), 8);
        QCOMPARE(child<ColorButton>(w, u"cmdChangeColor"_s)->backColor(), 0x00A0B0C0u);
        // The preview colour reads the stored number as red C0, green B0, blue A0.
        QCOMPARE(preview(w)->palette().color(QPalette::Text), QColor(0xC0, 0xB0, 0xA0));
        QVERIFY(fontEntry(alternates, a)->isSelected());
        QVERIFY(fontEntry(alternates, b)->isSelected());
        QVERIFY(alternates->item(0)->isSelected());
        QCOMPARE(alternates->selectedItems().size(), 3);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        // Building from the loaded settings gives the same tags as before the clear.
        QCOMPARE(tags(w), built);

        // Any edit takes the mark away; picking it again clears the form.
        tick(w, u"chkBold1"_s);
        QVERIFY(!w->useSavedChecked());
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QVERIFY(!w->useSavedChecked());
        QCOMPARE(preview(w)->text(), kSample);
    }

    void specialFontTagsAndBack()
    {
        GuiHarness h;
        frmFont *w = openFont(h);
        QVERIFY(click(w, u"cmdSpecial"_s));
        QPointer<frmFontSpec> special = w->specialScreen();
        QVERIFY(special);
        QVERIFY(special->isVisible());
        QVERIFY(!w->isVisible());
        // While the effects screen is shown the FONT builder is hidden, but it stays the
        // navigator's current screen.
        QCOMPARE(h.navigator.current(), w);

        QVERIFY(click(special, u"cmdCancel"_s));
        QVERIFY(w->isVisible());
        // The effects screen is destroyed after going back; QTRY_VERIFY processes events until the
        // guarded pointer turns null.
        QTRY_VERIFY(!special);

        // A second visit starts fresh; the File item goes back too.
        QVERIFY(click(w, u"cmdSpecial"_s));
        // The second visit makes a new screen, so the pointer is fetched again.
        special = w->specialScreen();
        QVERIFY(special);
        QVERIFY(trigger(special, u"mnuCancel"_s));
        QVERIFY(w->isVisible());
        QTRY_VERIFY(!special);
        // Neither way back ends the program.
        QCOMPARE(h.quits, 0);
    }

    void leavingTheFontBuilderUnloadsTheEffectsScreen()
    {
        GuiHarness h;
        QPointer<frmFont> w = openFont(h);
        QVERIFY(click(w, u"cmdSpecial"_s));
        QPointer<frmFontSpec> special = w->specialScreen();
        // Going back from the FONT builder shows the main menu and takes the effects screen down
        // too.
        w->goBack();
        QVERIFY(h.navigator.mainMenu()->isVisible());
        // At this point the effects screen may be gone already or only hidden; both pass.
        QVERIFY(!special || !special->isVisible());
        QTRY_VERIFY(!special);
        QTRY_VERIFY(!w);
    }

    void exitFromTheEffectsScreenEndsTheProgram()
    {
        GuiHarness h;
        frmFont *w = openFont(h);
        QVERIFY(click(w, u"cmdSpecial"_s));
        QPointer<frmFontSpec> special = w->specialScreen();
        QVERIFY(trigger(special, u"mnuSaveExit"_s));
        QVERIFY(click(special, u"cmdExit"_s));
        QCOMPARE(h.quits, 1);
        // Exit records SAVEEXIT as "True" in the FONTSPEC section, and the program quits exactly
        // once.
        QCOMPARE(storedValue(h.memory, u"FONTSPEC"_s, u"SAVEEXIT"_s), u"True"_s);
        QTRY_VERIFY(!special);
    }
};

QTEST_MAIN(FontScreenTest)
#include "tst_font.moc"
