// The colour builder's screen: knobs, boxes, names, grey lock, increment,
// random and dialog colours, Copy, reset and the COLOR section, driven
// through its widgets and the fake platform.

#include "colour/frmColor.h"
#include "support/GuiHarness.h"
#include "support/StoreProbe.h"
#include "widgets/ColorSwatch.h"
#include "widgets/Knob.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// Object names of the red, green and blue controls, in that order. knobValues and verifyShows use
// one channel number to index all three arrays, so the three must keep the same channel order.
const QString kKnobs[] = {u"CbotRed"_s, u"CbotGreen"_s, u"CbotBlue"_s};
const QString kDecimal[] = {u"txtRedDec"_s, u"txtGreenDec"_s, u"txtBlueDec"_s};
const QString kHex[] = {u"txtRedHex"_s, u"txtGreenHex"_s, u"txtBlueHex"_s};

} // namespace

// Each test builds its own GuiHarness, so nothing carries over between tests. The fake platform
// records clipboard text, colour dialogs and messages, and h.memory holds the saved sections.
class ColorScreenTest : public QObject
{
    Q_OBJECT

    frmColor *openColor(GuiHarness &h)
    {
        // Opens the colour builder through the navigator and takes whatever screen the harness now
        // shows. If that screen is not a frmColor the result is null, and callers check it with
        // QVERIFY.
        h.navigator.open(BuilderId::Color);
        frmColor *w = h.current<frmColor>();
        if (w) {
            w->activateWindow();
            // Keyboard and focus tests need an active window. A failure here only warns, so tests
            // that never use focus still run.
            if (!QTest::qWaitForWindowActive(w))
                qWarning("the colour screen did not become active");
        }
        return w;
    }

    static QList<int> knobValues(frmColor *w)
    {
        QList<int> v;
        for (const QString &name : kKnobs)
            v << child<Knob>(w, name)->value();
        return v;
    }

    static QString hexText(frmColor *w) { return child<QLineEdit>(w, u"txtColorHex"_s)->text(); }

    // Everything that shows the colour agrees with the knobs.
    static void verifyShows(frmColor *w, const QList<int> &knobs, const QString &hex)
    {
        // Knob values come back in red, green, blue order. The matching hex pair is hex.mid(i * 2,
        // 2), and the decimal box is compared after trimming its leading space.
        QCOMPARE(knobValues(w), knobs);
        QCOMPARE(hexText(w), hex);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(child<QLineEdit>(w, kHex[i])->text(), hex.mid(i * 2, 2));
            QCOMPARE(child<QLineEdit>(w, kDecimal[i])->text().trimmed().toInt(), knobs[i]);
        }
        // The swatch packs red in the low byte, then green, then blue. For {0, 250, 154} that
        // gives 0 + 250*256 + 154*65536 = 10156544.
        QCOMPARE(child<ColorSwatch>(w, u"txtColorPick"_s)->backColor(),
                 quint32(knobs[0] + knobs[1] * 256 + knobs[2] * 65536));
    }

    // Types into a box and leaves it with Tab, as the author would.
    static void typeAndLeave(QLineEdit *box, const QString &text)
    {
        // Focus is confirmed before selectAll so the typed text replaces the old contents. Tab
        // then moves focus away, which is when the screen reads the box, so the last check waits
        // until focus has really left.
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        QTRY_VERIFY(!box->hasFocus());
    }

    static void pickName(frmColor *w, const QString &name)
    {
        QComboBox *names = child<QComboBox>(w, u"cmbColorByName"_s);
        // Items hold the name padded with spaces and followed by its hex code, so the lookup
        // matches on the start of the text. Requiring i > 0 rejects both "not found" (-1) and the
        // "(None)" entry at 0.
        const int i = names->findText(name, Qt::MatchStartsWith);
        QVERIFY(i > 0);
        // Changing the index from code does not emit activated, so the signal is emitted by hand
        // to run the screen's pick handling.
        names->setCurrentIndex(i);
        Q_EMIT names->activated(i);
    }

private Q_SLOTS:
    void pickingANameShowsItAndCopyPutsItOnTheClipboard()
    {
        GuiHarness h;
        frmColor *w = openColor(h);
        QVERIFY(w);
        QComboBox *names = child<QComboBox>(w, u"cmbColorByName"_s);
        // Index 0 is "(None)", followed by 175 named colours.
        QCOMPARE(names->count(), 176);
        QCOMPARE(names->itemText(0), u"(None)"_s);
        // Typing a name in the closed box picks it, as a click would.
        names->setFocus();
        QTest::keyClicks(names, u"Red"_s);
        QCOMPARE(names->currentText(), u"Red                      FF0000"_s);
        verifyShows(w, {255, 0, 0}, u"FF0000"_s);
        // The decimal boxes put a space before a positive value, so the raw text is " 255", not
        // "255".
        QCOMPARE(child<QLineEdit>(w, u"txtRedDec"_s)->text(), u" 255"_s);

        // Copy puts the hex code on the clipboard with a leading "#" and also selects the text in
        // the hex box.
        QVERIFY(click(w, u"cmdCopyClip"_s));
        QCOMPARE(h.platform.clipboard, u"#FF0000"_s);
        QCOMPARE(child<QLineEdit>(w, u"txtColorHex"_s)->selectedText(), u"FF0000"_s);

        pickName(w, u"Medium Spring Green"_s);
        verifyShows(w, {0, 250, 154}, u"00FA9A"_s);
    }

    void decimalBoxKeepsToTheRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("knob");
        // "shown" is the exact text left in the box. Values clamp to 0..255, a clamped 0 reads
        // "00", and text that is not a number stays as typed while the knob reads 0.
        QTest::newRow("above 255") << u"300"_s << u" 255"_s << 255;
        QTest::newRow("below 0") << u"-4"_s << u"00"_s << 0;
        QTest::newRow("in range") << u"77"_s << u" 77"_s << 77;
        QTest::newRow("no number") << u"x"_s << u"x"_s << 0;
    }

    void decimalBoxKeepsToTheRange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, knob);
        GuiHarness h;
        frmColor *w = openColor(h);
        QLineEdit *green = child<QLineEdit>(w, u"txtGreenDec"_s);
        typeAndLeave(green, typed);
        QCOMPARE(green->text(), shown);
        QCOMPARE(knobValues(w), (QList<int>{0, knob, 0}));
        // Only green moves, so the middle pair of the hex code follows it. For example, 77 becomes
        // "4d", then "4D"; 0 becomes "0", then "00".
        QCOMPARE(hexText(w).mid(2, 2), QString::number(knob, 16).toUpper().rightJustified(2, u'0'));
    }

    void hexBoxSetsTheKnobsWhenLeft()
    {
        GuiHarness h;
        frmColor *w = openColor(h);
        QLineEdit *hex = child<QLineEdit>(w, u"txtColorHex"_s);
        typeAndLeave(hex, u"FF8000"_s);
        // "FF8000" splits into FF, 80 and 00, giving 255, 128 and 0.
        verifyShows(w, {255, 128, 0}, u"FF8000"_s);
        // Digits typed in lower case read as 0.
        typeAndLeave(hex, u"ff0080"_s);
        // In "ff0080" the pairs "ff" and "00" both give 0 and "80" gives 128, so only blue ends up
        // set.
        QCOMPARE(knobValues(w), (QList<int>{0, 0, 128}));
        // Other lengths change nothing.
        typeAndLeave(hex, u"ABC"_s);
        // Three characters are not six, so the knobs keep {0, 0, 128}.
        QCOMPARE(knobValues(w), (QList<int>{0, 0, 128}));
    }

    void focusSelectsTheWholeBox()
    {
        GuiHarness h;
        frmColor *w = openColor(h);
        // Teal sets blue to 128, so the blue box holds " 128" with its leading space.
        pickName(w, u"Teal"_s);
        QLineEdit *blue = child<QLineEdit>(w, u"txtBlueDec"_s);
        QTest::mouseClick(blue, Qt::LeftButton, {}, QPoint(4, blue->height() / 2));
        // The click lands near the left edge, yet the whole text, leading space included, must end
        // up selected. The selection can arrive after the click, so the comparison retries.
        QTRY_COMPARE(blue->selectedText(), u" 128"_s);
    }

    void knobsTurnByKeyboardAndKeepToTheirRange()
    {
        GuiHarness h;
        frmColor *w = openColor(h);
        Knob *red = child<Knob>(w, u"CbotRed"_s);
        red->setFocus();
        // Right and then PageUp take red from 0 to 17, which is hex 11.
        QTest::keyClick(red, Qt::Key_Right);
        QTest::keyClick(red, Qt::Key_PageUp);
        verifyShows(w, {17, 0, 0}, u"110000"_s);
        // End jumps straight to the top of the range, 255.
        QTest::keyClick(red, Qt::Key_End);
        verifyShows(w, {255, 0, 0}, u"FF0000"_s);
        // setValue clamps: 400 is held at 255, and -3 is held at 0.
        red->setValue(400);
        QCOMPARE(red->value(), 255);
        red->setValue(-3);
        verifyShows(w, {0, 0, 0}, u"000000"_s);
    }

    void greyLockMovesAllThreeKnobs()
    {
        GuiHarness h;
        frmColor *w = openColor(h);
        pickName(w, u"Red"_s);
        // Ticking the grey lock resets the name to "(None)" but leaves the knobs as they were.
        QVERIFY(click(w, u"chkGray"_s));
        QCOMPARE(child<QComboBox>(w, u"cmbColorByName"_s)->currentText(), u"(None)"_s);
        QCOMPARE(knobValues(w), (QList<int>{255, 0, 0}));
        // Whoever sets a knob, the screen hears of it and keeps the others in step.
        child<Knob>(w, u"CbotBlue"_s)->setValue(128);
        verifyShows(w, {128, 128, 128}, u"808080"_s);
        // With the default step of 5, 128 becomes 133, which is hex 85, in every channel.
        QVERIFY(click(w, u"cmdUp"_s));
        verifyShows(w, {133, 133, 133}, u"858585"_s);
        QVERIFY(click(w, u"chkGray"_s));
        // With the lock unticked, red moves on its own.
        child<Knob>(w, u"CbotRed"_s)->setValue(0);
        verifyShows(w, {0, 133, 133}, u"008585"_s);
    }

    void turnAllUsesTheTickedIncrement()
    {
        GuiHarness h;
        frmColor *w = openColor(h);
        // The step starts at 5. Ticking 25 must untick the other three, so only one step is ticked
        // at a time.
        QVERIFY(child<QAction>(w, u"mnuInc5"_s)->isChecked());
        QVERIFY(trigger(w, u"mnuInc25"_s));
        for (const char *name : {"mnuInc1", "mnuInc5", "mnuInc10"})
            QVERIFY(!child<QAction>(w, QString::fromLatin1(name))->isChecked());
        QVERIFY(child<QAction>(w, u"mnuInc25"_s)->isChecked());
        QVERIFY(click(w, u"cmdUp"_s));
        // One Up from 0 by 25 gives 25, which is hex 19.
        verifyShows(w, {25, 25, 25}, u"191919"_s);
        QVERIFY(click(w, u"cmdDown"_s));
        // Two Downs go from 25 to 0 and then stay at 0 instead of going negative.
        QVERIFY(click(w, u"cmdDown"_s));
        verifyShows(w, {0, 0, 0}, u"000000"_s);
        QVERIFY(trigger(w, u"mnuInc10"_s));
        pickName(w, u"White Smoke"_s);
        // Up by 10 from White Smoke ends at 255 in every channel, so the step is clamped at the
        // top.
        QVERIFY(click(w, u"cmdUp"_s));
        verifyShows(w, {255, 255, 255}, u"FFFFFF"_s);
    }

    void dialogColour_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint32>("chosen");
        QTest::addColumn<QList<int>>("knobs");
        QTest::addColumn<QString>("hex");
        QTest::newRow("black shows six zeros") << true << quint32(0) << QList<int>{0, 0, 0} << u"000000"_s;
        // The chosen value uses the swatch's packing, so 0x00FF80 means red 0x80 = 128, green 0xFF
        // = 255 and blue 0.
        QTest::newRow("a colour") << true << quint32(0x00FF80) << QList<int>{128, 255, 0} << u"80FF00"_s;
        // A cancelled dialog leaves Alice Blue's 240, 248, 255 on the knobs.
        QTest::newRow("cancel keeps the colour") << false << quint32(0) << QList<int>{240, 248, 255}
                                                 << u"F0F8FF"_s;
    }

    void dialogColour()
    {
        QFETCH(bool, ok);
        QFETCH(quint32, chosen);
        QFETCH(QList<int>, knobs);
        QFETCH(QString, hex);
        GuiHarness h;
        frmColor *w = openColor(h);
        pickName(w, u"Alice Blue"_s);
        // Queues one answer for the fake colour dialog. An empty optional is the answer for a
        // cancelled dialog.
        h.platform.colorAnswers.push_back(ok ? std::optional<quint32>(chosen) : std::nullopt);
        QVERIFY(click(w, u"cmdColorDialog"_s));
        QCOMPARE(h.platform.colorDialogs, 1);
        verifyShows(w, knobs, hex);
        // The name returns to "(None)" in every row, including the cancelled one.
        QCOMPARE(child<QComboBox>(w, u"cmbColorByName"_s)->currentText(), u"(None)"_s);
        QVERIFY(click(w, u"cmdCopyClip"_s));
        QCOMPARE(h.platform.clipboard, u"#"_s + hex);
    }

    void randomColourNeverHasFF()
    {
        GuiHarness h;
        frmColor *w = openColor(h);
        pickName(w, u"Red"_s);
        QStringList seen;
        // Over 40 draws, no channel may be FF and each shown colour must agree everywhere. Among
        // the 40 results, more than 30 must be distinct.
        for (int i = 0; i < 40; ++i) {
            QVERIFY(click(w, u"cmdRandom"_s));
            const QString hex = hexText(w);
            QCOMPARE(hex.size(), 6);
            QList<int> knobs;
            for (int c = 0; c < 3; ++c) {
                QVERIFY2(hex.mid(c * 2, 2) != u"FF"_s, qPrintable(hex));
                // Each pair is read as base-16 to get the knob value that verifyShows expects.
                knobs << hex.mid(c * 2, 2).toInt(nullptr, 16);
            }
            verifyShows(w, knobs, hex);
            seen << hex;
        }
        QCOMPARE(child<QComboBox>(w, u"cmbColorByName"_s)->currentText(), u"(None)"_s);
        seen.removeDuplicates();
        QVERIFY(seen.size() > 30);
    }

    void resetBringsBackTheClearedScreen()
    {
        GuiHarness h;
        frmColor *w = openColor(h);
        // Changes the name, the grey lock and the step first, so the menu reset has something to
        // undo in each place.
        pickName(w, u"Orchid"_s);
        QVERIFY(click(w, u"chkGray"_s));
        QVERIFY(trigger(w, u"mnuInc1"_s));
        QVERIFY(trigger(w, u"mnuClear"_s)); // runs "&Reset Values"
        QCOMPARE(knobValues(w), (QList<int>{0, 0, 0}));
        QCOMPARE(hexText(w), u"000000"_s);
        for (int i = 0; i < 3; ++i) {
            // After a reset, every decimal box reads "00", not " 0".
            QCOMPARE(child<QLineEdit>(w, kDecimal[i])->text(), u"00"_s);
            QCOMPARE(child<QLineEdit>(w, kHex[i])->text(), u"00"_s);
        }
        QCOMPARE(child<ColorSwatch>(w, u"txtColorPick"_s)->backColor(), 0u);
        QVERIFY(!child<QCheckBox>(w, u"chkGray"_s)->isChecked());
        QCOMPARE(child<QComboBox>(w, u"cmbColorByName"_s)->currentText(), u"(None)"_s);
        // The reset also puts the step back to 5.
        QVERIFY(child<QAction>(w, u"mnuInc5"_s)->isChecked());
        QVERIFY(!child<QAction>(w, u"mnuInc1"_s)->isChecked());
        pickName(w, u"Tan"_s);
        // The Reset Values button clears the colour in the same way as the menu item.
        QVERIFY(click(w, u"cmdClear"_s));
        QCOMPARE(hexText(w), u"000000"_s);
    }

    void savesAndLoadsTheColorSection()
    {
        GuiHarness h;
        frmColor *w = openColor(h);
        pickName(w, u"Alice Blue"_s);
        QVERIFY(trigger(w, u"mnuInc25"_s));
        QVERIFY(trigger(w, u"mnuSaveNow"_s));
        // Saving writes these seven keys in this order. Numbers are stored with a leading space,
        // and GRAY " 0" records an unticked lock.
        QCOMPARE(storedNames(h.memory, u"COLOR"_s),
                 (QStringList{u"SAVEEXIT"_s, u"GRAY"_s, u"RED"_s, u"GREEN"_s, u"BLUE"_s, u"COLORNAME"_s,
                              u"INCREMENT"_s}));
        QCOMPARE(storedValue(h.memory, u"COLOR"_s, u"GRAY"_s), u" 0"_s);
        QCOMPARE(storedValue(h.memory, u"COLOR"_s, u"RED"_s), u" 240"_s);
        QCOMPARE(storedValue(h.memory, u"COLOR"_s, u"BLUE"_s), u" 255"_s);
        QCOMPARE(storedValue(h.memory, u"COLOR"_s, u"COLORNAME"_s), u"Alice Blue               F0F8FF"_s);
        QCOMPARE(storedValue(h.memory, u"COLOR"_s, u"INCREMENT"_s), u" 25"_s);

        QVERIFY(trigger(w, u"mnuClear"_s));
        // Use-saved brings back the colour, the padded name and the step, and it ticks
        // useSavedChecked.
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QVERIFY(w->useSavedChecked());
        verifyShows(w, {240, 248, 255}, u"F0F8FF"_s);
        QCOMPARE(child<QComboBox>(w, u"cmbColorByName"_s)->currentText(), u"Alice Blue               F0F8FF"_s);
        QVERIFY(child<QAction>(w, u"mnuInc25"_s)->isChecked());

        // Turning a knob is an edit; the changed colour is what comes back.
        QTest::keyClick(child<Knob>(w, u"CbotRed"_s), Qt::Key_Home);
        // Home puts red at 0, which counts as an edit and unticks use-saved.
        QVERIFY(!w->useSavedChecked());
        QVERIFY(trigger(w, u"mnuSaveNow"_s));
        // After an edit the name no longer matches the colour, so "(None)" is stored. The knobs
        // are still saved and come back as 0, 248, 255.
        QCOMPARE(storedValue(h.memory, u"COLOR"_s, u"COLORNAME"_s), u"(None)"_s);
        QVERIFY(trigger(w, u"mnuClear"_s));
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        verifyShows(w, {0, 248, 255}, u"00F8FF"_s);
    }

    void aSectionThatCannotBeReadIsRewritten()
    {
        GuiHarness h;
        // COLORNAME "Mauve" lacks the padded name-and-hex form that the screen itself saves.
        writeSection(h.memory, u"COLOR"_s,
                     {{u"SAVEEXIT"_s, u"False"_s}, {u"GRAY"_s, u" 0"_s}, {u"RED"_s, u" 10"_s},
                      {u"GREEN"_s, u" 20"_s}, {u"BLUE"_s, u" 30"_s}, {u"COLORNAME"_s, u"Mauve"_s},
                      {u"INCREMENT"_s, u" 5"_s}});
        frmColor *w = openColor(h);
        // Opening the screen shows no message; the section is read only when Use Saved is
        // triggered, which reports the reset once.
        QVERIFY(h.platform.messages.isEmpty());
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QCOMPARE(h.platform.count(u"Resetting saved settings."_s), 1);
        // What was read before the bad name stays, and the section is repaired.
        QCOMPARE(knobValues(w), (QList<int>{10, 20, 30}));
        // The rewritten section stores "(None)" for the name but keeps the values already read,
        // such as RED " 10".
        QCOMPARE(storedValue(h.memory, u"COLOR"_s, u"COLORNAME"_s), u"(None)"_s);
        QCOMPARE(storedValue(h.memory, u"COLOR"_s, u"RED"_s), u" 10"_s);
    }

    void menusAndCaptions()
    {
        GuiHarness h;
        frmColor *w = openColor(h);
        QCOMPARE(w->windowTitle(), u"Color Mivo"_s);
        QStringList menus;
        for (QAction *a : w->menuBar()->actions())
            menus << a->text();
        // Menu texts keep their "&" so each accelerator letter is checked as well.
        QCOMPARE(menus, (QStringList{u"&File"_s, u"&Edit"_s, u"M&ivo"_s, u"&Increment"_s, u"&About"_s}));
        QStringList items;
        for (QAction *a : child<QMenu>(w, u"mnuIncrement"_s)->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{u"Increment By 1"_s, u"Increment By 5"_s, u"Increment By 10"_s,
                                     u"Increment By 25"_s}));
        const QList<QPair<QString, QString>> captions = {
            {u"cmdRandom"_s, u"Ra&ndom Color"_s}, {u"cmdColorDialog"_s, u"Use &Dialog Box"_s},
            {u"cmdCopyClip"_s, u"Copy"_s},        {u"cmdClear"_s, u"&Reset Values"_s},
            {u"cmdCancel"_s, u"Ba&ck"_s},         {u"cmdExit"_s, u"E&xit"_s},
            {u"cmdUp"_s, u">"_s},                 {u"cmdDown"_s, u"<"_s},
            {u"chkGray"_s, u"Shades Of Gray:"_s},
        };
        for (const auto &[name, caption] : captions)
            QCOMPARE(child<QAbstractButton>(w, name)->text(), caption);
        // goBack leaves the colour screen, and the navigator's main menu must then be visible.
        w->goBack();
        QVERIFY(h.navigator.mainMenu()->isVisible());
    }
};

// QTEST_MAIN runs every private slot in turn, and each _data slot supplies the rows for the test
// of the same name.
QTEST_MAIN(ColorScreenTest)
#include "tst_color.moc"
