// The BODY tag builder's screens: the colour rows kept in step, the colour
// and file dialogs, building and copying, the scheme box and the scheme
// manager, the offer to store a changed scheme, the BODY section, and the
// preview window's size limits and painting.

#include "builders/body/frmBody.h"
#include "builders/body/frmBodyDisplay.h"
#include "builders/body/frmBodySchemes.h"
#include "support/GuiHarness.h"
#include "support/StoreProbe.h"
#include "widgets/ColorSwatch.h"
#include "widgets/TagsBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// The tag a fresh screen builds: the five default colours, then the closing BODY tag on its own
// line, because including the closing tag is on by default.
const QString kDefaultTag =
    u"<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" VLINK=\"#800080\">\r\n</BODY>"_s;

QStringList comboItems(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

// Each test slot creates its own GuiHarness, so stored settings, queued dialog answers and
// recorded messages do not carry from one test to the next.
class BodyScreenTest : public QObject
{
    Q_OBJECT

    frmBody *openBody(GuiHarness &h)
    {
        // Opens the screen through the navigator and waits until its window is active. Without
        // that, key clicks and focus checks in later tests would go nowhere.
        h.navigator.open(BuilderId::Body);
        frmBody *w = h.current<frmBody>();
        if (w) {
            w->activateWindow();
            if (!QTest::qWaitForWindowActive(w))
                qWarning("the body screen did not become active");
        }
        // The first visit repairs the missing section; that is not what these tests look at.
        h.platform.messages.clear();
        return w;
    }

    // The text of the txtTags box, where Build Tags puts its result.
    static QString tags(frmBody *w) { return child<TagsBox>(w, u"txtTags"_s)->tags(); }

    // Types over the text of a box, staying in it.
    static void typeInto(QLineEdit *box, const QString &text)
    {
        // The focus is set and then waited for, and selectAll makes the key clicks replace the
        // box's text instead of adding to it.
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // Types into a box and leaves it with Tab, as the author would.
    static void typeAndLeave(QLineEdit *box, const QString &text)
    {
        typeInto(box, text);
        // Tab moves the focus away, which is the point at which the screen takes the typed colour.
        // QTRY waits until focus has actually left.
        QTest::keyClick(box, Qt::Key_Tab);
        QTRY_VERIFY(!box->hasFocus());
    }

    static void pickScheme(frmBody *w, const QString &name)
    {
        // setCurrentIndex does not emit activated, the signal for a user's choice that loads a
        // scheme, so pickScheme emits it itself.
        QComboBox *box = child<QComboBox>(w, u"cmbSchemes"_s);
        const int i = box->findText(name);
        QVERIFY(i >= 0);
        box->setCurrentIndex(i);
        Q_EMIT box->activated(i);
    }

    static QColor labelColour(frmBody *w, const QString &name)
    {
        return child<QLabel>(w, name)->palette().color(QPalette::WindowText);
    }

    // Grabs the preview area and samples the pixel at x = 2, halfway down.
    static QColor previewPixel(frmBody *w)
    {
        BodyPreviewArea *area = w->previewWindow()->previewArea();
        return area->grab().toImage().pixelColor(2, area->height() / 2);
    }

private Q_SLOTS:
    void opensOnTheDefaultsWithTheBuiltInSchemes()
    {
        GuiHarness h;
        h.navigator.open(BuilderId::Body);
        // The first visit with an empty store reports the reset and writes the defaults, including
        // the built-in scheme list NONE,PLUM.
        QCOMPARE(h.platform.messageTexts(), QStringList{u"Resetting saved settings."_s});
        QCOMPARE(storedValue(h.memory, u"BODY"_s, u"BGCOLOR"_s), u"True"_s);
        QCOMPARE(storedValue(h.memory, u"BODY"_s, u"SCHEMES"_s), u"NONE,PLUM"_s);
        h.platform.messages.clear();
        frmBody *w = h.current<frmBody>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Body Tag Mivo"_s);
        QCOMPARE(comboItems(child<QComboBox>(w, u"cmbSchemes"_s)), (QStringList{u"NONE"_s, u"PLUM"_s}));
        QCOMPARE(child<QComboBox>(w, u"cmbSchemes"_s)->currentText(), u"NONE"_s);
        QVERIFY(child<QRadioButton>(w, u"optBGColor"_s)->isChecked());
        QVERIFY(!child<QLineEdit>(w, u"txtImageFile"_s)->isEnabled());
        QVERIFY(child<QAction>(w, u"mnuPreMedium"_s)->isChecked());
        // The button swatch keeps red in the low byte, so link text 0000FF gives 0xFF0000 while
        // the label shows plain blue.
        QCOMPARE(w->buttonColour(BodyColour::Link), 0xFF0000u);
        QCOMPARE(labelColour(w, u"lblLinkColor"_s), QColor(0, 0, 255));
        QCOMPARE(w->lastValidColor(BodyColour::VLink), u"800080"_s);
        // A fresh screen has no scheme change to offer for saving.
        QVERIFY(!w->SaveScheme);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        QCOMPARE(tags(w), kDefaultTag);
        QVERIFY(click(w, u"cmdCopy"_s));
        QCOMPARE(h.platform.clipboard, kDefaultTag);
        QCOMPARE(h.platform.messageTexts(), QStringList());
    }

    void leavingAColourBoxTakesTheTypedText_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<quint32>("colour");
        // Typed text is shown in upper case even when it is not hex, as with "zz0000", whose
        // swatch is 0. Four digits "FFFF" give white by the same first two, third and fourth, last
        // two rule as stored colours.
        QTest::newRow("lower case") << u"txtTextColor"_s << u"lblTextColor"_s << u"ff8000"_s << u"FF8000"_s
                                    << 0x0080FFu;
        QTest::newRow("junk accepted as typed")
            << u"txtLinkColor"_s << u"lblLinkColor"_s << u"zz0000"_s << u"ZZ0000"_s << 0x000000u;
        QTest::newRow("four digits") << u"txtALinkColor"_s << u"lblALinkColor"_s << u"FFFF"_s << u"FFFF"_s
                                     << 0xFFFFFFu;
        QTest::newRow("background") << u"txtBackColor"_s << u"lblBackColor"_s << u"00ff00"_s << u"00FF00"_s
                                    << 0x00FF00u;
    }

    void leavingAColourBoxTakesTheTypedText()
    {
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(quint32, colour);
        GuiHarness h;
        frmBody *w = openBody(h);
        // mnuUseReg is turned on first so that the test can see typing turn it off again.
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QLineEdit *edit = child<QLineEdit>(w, box);
        typeAndLeave(edit, typed);
        QVERIFY(!w->useSavedChecked());
        QCOMPARE(edit->text(), shown);
        // Maps the box name to its BodyColour row through this list's order: back, text, link,
        // active link, visited link.
        const BodyColour row = BodyColour(QStringList{u"txtBackColor"_s, u"txtTextColor"_s, u"txtLinkColor"_s,
                                                      u"txtALinkColor"_s, u"txtVLinkColor"_s}
                                              .indexOf(box));
        QCOMPARE(w->typedColor(row), shown);
        QCOMPARE(w->lastValidColor(row), shown);
        QCOMPARE(w->buttonColour(row), colour);
        QCOMPARE(labelColour(w, label), colorFromNumber(colour));
        QVERIFY(click(w, u"cmdBuildTags"_s));
        QVERIFY(tags(w).contains(u"\"#"_s + shown + u'"'));
        QVERIFY(h.platform.messages.isEmpty());
        // Typing alone is no change of the scheme.
        QVERIFY(!w->SaveScheme);
    }

    // A command reached from the keyboard leaves the colour box too: the
    // typed colour is taken first, as a click on the button would take it.
    void keyCommandsTakeTheTypedColourFirst_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // When leaves is true, the key takes the author back to the main menu instead of building
        // tags.
        QTest::addColumn<bool>("leaves"); // the key leaves the screen
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
        QTest::newRow("Build Tags access key") << int(Qt::Key_B) << int(Qt::AltModifier) << false;
        QTest::newRow("Back access key") << int(Qt::Key_C) << int(Qt::AltModifier) << true;
    }

    void keyCommandsTakeTheTypedColourFirst()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, leaves);
        GuiHarness h;
        frmBody *w = openBody(h);
        // Save-on-exit is turned on so that leaving stores TEXTCOLOR, which shows the typed colour
        // was taken before the screen closed.
        QVERIFY(trigger(w, u"mnuSaveExit"_s));
        QLineEdit *box = child<QLineEdit>(w, u"txtTextColor"_s);
        typeInto(box, u"ff8000"_s);
        // The key goes to the box while it still has the focus, with no Tab before it.
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (leaves) {
            QTRY_VERIFY(h.navigator.mainMenu()->isVisible());
            QCOMPARE(storedValue(h.memory, u"BODY"_s, u"TEXTCOLOR"_s), u"FF8000"_s);
            return;
        }
        QTRY_VERIFY(tags(w).contains(u"TEXT=\"#FF8000\""_s));
        QCOMPARE(box->text(), u"FF8000"_s);
        QCOMPARE(w->buttonColour(BodyColour::Text), 0x0080FFu);
    }

    void colourButtonsTakeTheDialogsColour()
    {
        GuiHarness h;
        frmBody *w = openBody(h);
        // The preview opens first so that the pixel check at the end shows it following each
        // change.
        w->cmdPreview_Click();
        // Three queued answers: black, a cancel (nullopt), and 0x00A0B0C0. With red in the low
        // byte, that last one becomes the text C0B0A0.
        h.platform.colorAnswers = {0u, std::nullopt, 0x00A0B0C0u};
        QVERIFY(click(w, u"cmdTextColor"_s)); // black
        QCOMPARE(child<QLineEdit>(w, u"txtTextColor"_s)->text(), u"000000"_s);
        // A colour picked in the dialog marks the scheme as changed, unlike typed colours.
        QVERIFY(w->SaveScheme);
        QVERIFY(click(w, u"cmdLinkColor"_s)); // cancelled: the colour stays
        QCOMPARE(child<QLineEdit>(w, u"txtLinkColor"_s)->text(), u"0000FF"_s);
        QCOMPARE(w->buttonColour(BodyColour::Link), 0xFF0000u);
        QVERIFY(click(w, u"cmdBackColor"_s));
        QCOMPARE(child<QLineEdit>(w, u"txtBackColor"_s)->text(), u"C0B0A0"_s);
        QCOMPARE(labelColour(w, u"lblBackColor"_s), QColor(0xC0, 0xB0, 0xA0));
        // The cancelled dialog still counts as shown.
        QCOMPARE(h.platform.colorDialogs, 3);
        // The preview follows at once.
        QCOMPARE(previewPixel(w), QColor(0xC0, 0xB0, 0xA0));
        QCOMPARE(child<QLabel>(w->previewWindow(), u"lblPreText"_s)->palette().color(QPalette::WindowText),
                 QColor(0, 0, 0));
    }

    void backgroundImageFromTheFileDialog()
    {
        GuiHarness h;
        frmBody *w = openBody(h);
        QVERIFY(click(w, u"optImage"_s));
        QVERIFY(!child<QLineEdit>(w, u"txtBackColor"_s)->isEnabled());
        QVERIFY(!w->previewWindow()->bImage); // no image yet
        // The first answer is picked now, and the null second one answers the cancel at the end.
        h.platform.fileAnswers = {u"C:\\Web\\Img\\Back.GIF"_s, QString()};
        QVERIFY(click(w, u"cmdGetImage"_s));
        const RecordedFileDialog &dialog = h.platform.fileDialogs.first();
        QCOMPARE(dialog.title, u"Get Image"_s);
        QCOMPARE(dialog.mode, FileDialogMode::Open);
        QCOMPARE(dialog.filters.size(), 3);
        QCOMPARE(dialog.filters.at(1).pattern, u"*.jpg"_s);
        // The drive path is shown lower-cased. The tag uses its web path with folders,
        // "web/img/back.gif".
        QCOMPARE(child<QLineEdit>(w, u"txtImageFile"_s)->text(), u"c:\\web\\img\\back.gif"_s);
        QVERIFY(w->previewWindow()->bImage);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        QVERIFY(tags(w).startsWith(u"<BODY BACKGROUND=\"web/img/back.gif\" TEXT="_s));

        QVERIFY(click(w, u"chkFolder"_s));
        // chkFolder switches the box to the file name alone.
        QCOMPARE(child<QLineEdit>(w, u"txtImageFile"_s)->text(), u"back.gif"_s);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        QVERIFY(tags(w).startsWith(u"<BODY BACKGROUND=\"back.gif\" TEXT="_s));

        // Cancelling the dialog stores the empty path.
        QVERIFY(click(w, u"cmdGetImage"_s));
        QCOMPARE(child<QLineEdit>(w, u"txtImageFile"_s)->text(), QString());
        QCOMPARE(w->szFilename, QString());
        QVERIFY(h.platform.messages.isEmpty());
    }

    void choosingASchemeLoadsItsColours()
    {
        GuiHarness h;
        frmBody *w = openBody(h);
        pickScheme(w, u"PLUM"_s);
        // Choosing PLUM loads its five colour texts. The link swatch, 0x900000, is 000090 with red
        // in the low byte.
        QCOMPARE(w->colourTexts(), (BodyColourTexts{u"FFFFFF"_s, u"800080"_s, u"000090"_s, u"8000FF"_s, u"FF00FF"_s}));
        QCOMPARE(w->buttonColour(BodyColour::Link), 0x900000u);
        QCOMPARE(w->lastValidColor(BodyColour::ALink), u"8000FF"_s);
        // The form's Clear leaves the scheme box and the tags already built alone.
        QVERIFY(click(w, u"cmdBuildTags"_s));
        const QString built = tags(w);
        QVERIFY(built.contains(u"LINK=\"#000090\""_s));
        // Clear brings back the default colours but leaves the chosen scheme and the built tags as
        // they were.
        QVERIFY(click(w, u"cmdClear"_s));
        QCOMPARE(child<QComboBox>(w, u"cmbSchemes"_s)->currentText(), u"PLUM"_s);
        QCOMPARE(w->colourTexts(), defaultBodyColours());
        QCOMPARE(tags(w), built);
    }

    void storedSchemeNamesAreListedInOrder()
    {
        GuiHarness h;
        // The section is stored before the screen opens, so the box lists this stored scheme order
        // instead of the built-in one and selects its first name.
        writeSection(h.memory, u"BODY"_s, {{u"SAVEEXIT"_s, u"False"_s}, {u"SCHEMES"_s, u"MINE,A"_s}});
        frmBody *w = openBody(h);
        QCOMPARE(comboItems(child<QComboBox>(w, u"cmbSchemes"_s)), (QStringList{u"MINE"_s, u"A"_s}));
        QCOMPARE(child<QComboBox>(w, u"cmbSchemes"_s)->currentText(), u"MINE"_s);
        // MINE has no stored colours, but the form opens on its defaults.
        QCOMPARE(w->colourTexts(), defaultBodyColours());
    }

    void schemeManagerDeletesAddsAndReturns()
    {
        GuiHarness h;
        frmBody *w = openBody(h);
        QVERIFY(click(w, u"cmdSchemeEdit"_s));
        frmBodySchemes *m = w->schemeManager();
        QVERIFY(m);
        QVERIFY(m->isVisible());
        QCOMPARE(m->windowTitle(), u"Color Schemes"_s);
        QListWidget *list = child<QListWidget>(m, u"lstSchemes"_s);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentItem()->text(), u"NONE"_s);
        // The manager opens on the first scheme, NONE, whose link swatch is 0xFF0000.
        QCOMPARE(child<ColorSwatch>(m, u"picLink"_s)->backColor(), 0xFF0000u);

        list->setCurrentRow(1);
        QCOMPARE(child<ColorSwatch>(m, u"picText"_s)->backColor(), 0x800080u);
        // Delete asks for confirmation, answered Yes here, and then removes PLUM's stored section.
        h.platform.messageAnswers = {MsgResult::Yes};
        QVERIFY(click(m, u"cmdDelete"_s));
        QCOMPARE(list->count(), 1);
        QVERIFY(!storedSection(h.memory, u"BODY\\SCHEMES\\PLUM"_s).size());

        // The text box is set directly without leaving it, yet Add still stores 123456, because
        // Add takes the form's current colours. The typed name is stored in upper case.
        child<QLineEdit>(w, u"txtTextColor"_s)->setText(u"123456"_s);
        h.platform.inputAnswers = {u"my site"_s};
        QVERIFY(click(m, u"cmdAdd"_s));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), u"MY SITE"_s);
        QCOMPARE(storedValue(h.memory, u"BODY\\SCHEMES\\MY SITE"_s, u"TEXT"_s), u"123456"_s);

        list->setCurrentRow(0);
        // Returning with NONE selected puts the list back into the box and reloads NONE's colours,
        // replacing the 123456 text colour.
        QVERIFY(click(m, u"cmdReturn"_s));
        QTRY_VERIFY(!w->schemeManager());
        QComboBox *box = child<QComboBox>(w, u"cmbSchemes"_s);
        QCOMPARE(comboItems(box), (QStringList{u"NONE"_s, u"MY SITE"_s}));
        QCOMPARE(box->currentText(), u"NONE"_s);
        QCOMPARE(child<QLineEdit>(w, u"txtTextColor"_s)->text(), u"000000"_s);
    }

    void closingTheManagerWithoutASchemeChoosesNone()
    {
        GuiHarness h;
        frmBody *w = openBody(h);
        pickScheme(w, u"PLUM"_s);
        QVERIFY(click(w, u"cmdSchemeEdit"_s));
        frmBodySchemes *m = w->schemeManager();
        QVERIFY(m);
        // Renaming the builder's own scheme leaves its box without a choice.
        h.platform.messageAnswers = {MsgResult::Yes};
        h.platform.inputAnswers = {u"violet"_s};
        QVERIFY(click(m, u"cmdEdit"_s));
        QCOMPARE(child<QListWidget>(m, u"lstSchemes"_s)->currentItem()->text(), u"VIOLET"_s);
        m->close();
        QTRY_VERIFY(!w->schemeManager());
        QComboBox *box = child<QComboBox>(w, u"cmbSchemes"_s);
        QCOMPARE(comboItems(box), (QStringList{u"NONE"_s, u"VIOLET"_s}));
        QCOMPARE(box->currentText(), u"NONE"_s);
    }

    void aSchemeChangedThroughTheDialogIsOfferedOnLeaving_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        QTest::newRow("yes") << int(MsgResult::Yes) << u"0000FF"_s;
        QTest::newRow("no") << int(MsgResult::No) << u"800080"_s;
    }

    void aSchemeChangedThroughTheDialogIsOfferedOnLeaving()
    {
        QFETCH(int, answer);
        QFETCH(QString, stored);
        GuiHarness h;
        frmBody *w = openBody(h);
        pickScheme(w, u"PLUM"_s);
        // Red from the dialog, 0xFF0000 with red in the low byte, becomes the text 0000FF. A Yes
        // stores it under PLUM, and a No keeps PLUM's stored 800080.
        h.platform.colorAnswers = {0xFF0000u};
        QVERIFY(click(w, u"cmdTextColor"_s));
        h.platform.messageAnswers = {MsgResult(answer)};
        w->goBack();
        QCOMPARE(h.platform.messageTexts(), QStringList{u"Scheme has been changed, do you want to save changes?"_s});
        QCOMPARE(storedValue(h.memory, u"BODY\\SCHEMES\\PLUM"_s, u"TEXT"_s), stored);
    }

    void typedColoursAreNotOffered()
    {
        GuiHarness h;
        frmBody *w = openBody(h);
        // A typed colour does not mark the scheme as changed, so leaving asks nothing.
        typeAndLeave(child<QLineEdit>(w, u"txtTextColor"_s), u"00ff00"_s);
        w->goBack();
        QVERIFY(h.platform.messages.isEmpty());
    }

    void savedSettingsComeBack()
    {
        GuiHarness h;
        frmBody *w = openBody(h);
        QVERIFY(click(w, u"optImage"_s));
        h.platform.fileAnswers = {u"/srv/Site/Tile.PNG"_s};
        QVERIFY(click(w, u"cmdGetImage"_s));
        typeAndLeave(child<QLineEdit>(w, u"txtVLinkColor"_s), u"abcdef"_s);
        child<QCheckBox>(w, u"chkIncludeBody"_s)->click();
        // Large preview size, stored as "LARGE", which reads back as DisplayWidth 10000.
        QVERIFY(trigger(w, u"mnuPreLarge"_s));
        QVERIFY(trigger(w, u"mnuSaveNow"_s));
        QCOMPARE(storedValue(h.memory, u"BODY"_s, u"SCHEMES"_s), u"NONE,PLUM"_s);
        QCOMPARE(storedValue(h.memory, u"BODY"_s, u"IMAGEFILE"_s), u"/srv/Site/Tile.PNG"_s);
        QCOMPARE(storedValue(h.memory, u"BODY"_s, u"PRESIZE"_s), u"LARGE"_s);

        // Clear resets the preview size to medium as well. mnuUseReg then reloads everything that
        // was saved.
        QVERIFY(click(w, u"cmdClear"_s));
        QVERIFY(child<QAction>(w, u"mnuPreMedium"_s)->isChecked());
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QVERIFY(child<QRadioButton>(w, u"optImage"_s)->isChecked());
        QCOMPARE(child<QLineEdit>(w, u"txtImageFile"_s)->text(), u"/srv/Site/Tile.PNG"_s);
        QCOMPARE(child<QLineEdit>(w, u"txtVLinkColor"_s)->text(), u"ABCDEF"_s);
        QVERIFY(!child<QCheckBox>(w, u"chkIncludeBody"_s)->isChecked());
        QVERIFY(child<QAction>(w, u"mnuPreLarge"_s)->isChecked());
        QCOMPARE(w->DisplayWidth, qint16(10000));
        QVERIFY(w->previewWindow()->bImage);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        // With the closing tag turned off, the tag ends without "</BODY>". The rooted image path
        // keeps its case in BACKGROUND.
        QCOMPARE(tags(w), u"<BODY BACKGROUND=\"srv/Site/Tile.PNG\" TEXT=\"#000000\" LINK=\"#0000FF\" "
                          u"ALINK=\"#FF0000\" VLINK=\"#ABCDEF\">"_s);
    }

    void previewKeepsToItsSizeLimits()
    {
        GuiHarness h;
        frmBody *w = openBody(h);
        QVERIFY(trigger(w, u"mnuPreSmall"_s));
        QVERIFY(!child<QAction>(w, u"mnuPreMedium"_s)->isChecked());
        QCOMPARE(w->previewSize(), u"SMALL"_s);
        QVERIFY(trigger(w, u"mnuPreview"_s));
        frmBodyDisplay *d = w->previewWindow();
        QVERIFY(d->isVisible());
        // The small preview opens at 5000 by 5000 twips. A resize to 3000 by 12000 is held to 4000
        // wide and 10000 high, and the painted area always fills the window.
        QCOMPARE(d->width(), d->twipsToPixels(5000));
        QCOMPARE(d->height(), d->twipsToPixels(5000));
        d->resize(d->twipsToPixels(3000), d->twipsToPixels(12000));
        QCOMPARE(d->width(), d->twipsToPixels(4000));
        QCOMPARE(d->height(), d->twipsToPixels(10000));
        QCOMPARE(d->previewArea()->size(), d->size());
        // Close only hides the preview window, and Preview shows the same object again.
        QVERIFY(click(d, u"cmdClose"_s));
        QVERIFY(!d->isVisible());
        QVERIFY(click(w, u"cmdPreview"_s));
        QVERIFY(d->isVisible());
    }

    void previewPaintsTheColourOrTheTiledImage()
    {
        QTemporaryDir dir;
        const QString tilePath = dir.filePath(u"tile.png"_s);
        // A plain tile saved as PNG and a file that holds no picture, both in a temporary folder
        // that is removed when the test ends.
        QImage tile(10, 10, QImage::Format_RGB32);
        tile.fill(QColor(0x20, 0x40, 0x60));
        QVERIFY(tile.save(tilePath));
        const QString junkPath = dir.filePath(u"junk.gif"_s);
        QFile junk(junkPath);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("no picture");
        junk.close();

        GuiHarness h;
        frmBody *w = openBody(h);
        QVERIFY(click(w, u"cmdPreview"_s));
        QCOMPARE(previewPixel(w), QColor(Qt::white));
        typeAndLeave(child<QLineEdit>(w, u"txtBackColor"_s), u"FF0000"_s);
        QCOMPARE(previewPixel(w), QColor(Qt::red));

        QVERIFY(click(w, u"optImage"_s));
        h.platform.fileAnswers = {tilePath, junkPath};
        QVERIFY(click(w, u"cmdGetImage"_s));
        QCOMPARE(previewPixel(w), QColor(0x20, 0x40, 0x60));
        // A file that is no picture shows the plain background, quietly.
        QVERIFY(click(w, u"cmdGetImage"_s));
        QCOMPARE(previewPixel(w), QColor(Qt::red));
        QVERIFY(h.platform.messages.isEmpty());
        // Back to the colour: the image goes.
        h.platform.fileAnswers = {tilePath};
        QVERIFY(click(w, u"cmdGetImage"_s));
        // Going back to colour clears bImage, and the preview paints the colour again.
        QVERIFY(click(w, u"optBGColor"_s));
        QVERIFY(!w->previewWindow()->bImage);
        QCOMPARE(previewPixel(w), QColor(Qt::red));
    }

    void leavingTakesThePreviewAndTheManagerAlong()
    {
        GuiHarness h;
        frmBody *w = openBody(h);
        QVERIFY(click(w, u"cmdPreview"_s));
        // QPointer turns null once the preview window is deleted. QTRY waits, because that
        // deletion can come after the click returns.
        QPointer<frmBodyDisplay> display = w->previewWindow();
        QVERIFY(click(w, u"cmdCancel"_s));
        QVERIFY(h.navigator.mainMenu()->isVisible());
        QTRY_VERIFY(!display);
    }
};

QTEST_MAIN(BodyScreenTest)
#include "tst_body.moc"
