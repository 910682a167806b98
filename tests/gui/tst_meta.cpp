// The META builder, its advanced screen and the page skeleton: fields,
// enabling, hiding and unloading, the page rebuilt on every activation,
// copying and writing the page file, and both settings sections.

#include "builders/head/frmMeta.h"
#include "builders/head/frmMetaAdv.h"
#include "builders/head/frmMetaDisplay.h"
#include "support/GuiHarness.h"
#include "support/StoreProbe.h"
#include "widgets/TagsBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// The generator line every expected page carries, after the title and any content-type line.
const QString kGenerator = u"<META name=\"generator\" content=\"HTML Tag Mivo V2.99\">\r\n"_s;
// The tail every expected page ends with: three CRLFs and the closing HTML tag, with no line break
// after it.
const QString kEnd = u"\r\n\r\n\r\n</HTML>"_s;

// The fifteen advanced inputs and their labels that the advanced switch enables and disables
// together; lblAdvTitle and the switch itself are left out because they stay enabled.
const QStringList kAdvancedInputs = {u"txtContent"_s,   u"lblContent"_s,   u"txtReply"_s,
                                     u"lblReply"_s,     u"txtRefresh"_s,   u"lblRefresh"_s,
                                     u"txtRefreshTime"_s, u"lblRefreshTime"_s, u"txtExpires"_s,
                                     u"lblExpires"_s,   u"chkTimeNow"_s,   u"cmbLanguage"_s,
                                     u"lblLanguage"_s,  u"txtWindowTarget"_s, u"lblWindowTarget"_s};

// Types into a text box of either kind, as the author would.
void type(QWidget *window, const QString &name, const QString &text)
{
    // child() is assumed to return the named widget; the QVERIFY stops here with a failure if it
    // is missing.
    QWidget *box = child<QWidget>(window, name);
    QVERIFY(box);
    // Key clicks carry printable ASCII only; anything else is typed as an input method would.
    bool keys = true;
    // For example "© 2026" holds a character above 0x7e and "one\ntwo " holds a newline below
    // 0x20, so both are inserted whole instead of typed key by key.
    for (QChar c : text)
        keys = keys && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        // Selecting everything first makes the typed or inserted text replace the box's contents
        // rather than add to them.
        line->selectAll();
        if (keys)
            QTest::keyClicks(line, text);
        else
            line->insert(text);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
        plain->selectAll();
        if (keys)
            QTest::keyClicks(plain, text);
        else
            plain->insertPlainText(text);
    } else {
        // QFAIL returns from this helper only; the calling test goes on and fails on its own
        // checks.
        QFAIL("not a text box");
    }
}

bool activate(QWidget *w)
{
    w->activateWindow();
    // Both the platform's active-window wait and a check of QApplication::activeWindow() must
    // agree.
    return QTest::qWaitForWindowActive(w) && QApplication::activeWindow() == w;
}

QString shownTags(frmMeta *w)
{
    frmMetaDisplay *display = w->pageScreen();
    // A missing page screen gives a placeholder string instead of a null dereference, so a
    // comparison fails with readable text.
    return display ? child<TagsBox>(display, u"txtTags"_s)->tags() : u"<no page screen>"_s;
}

} // namespace

class MetaScreenTest : public QObject
{
    Q_OBJECT

    frmMeta *openMeta(GuiHarness &h)
    {
        h.navigator.open(BuilderId::Meta);
        return h.current<frmMeta>();
    }

    frmMetaAdv *openAdvanced(frmMeta *w)
    {
        // Returns null when the button could not be clicked; otherwise the advanced screen the
        // builder has loaded.
        if (!click(w, u"cmdAdvanced"_s))
            return nullptr;
        return w->loadedAdvancedScreen();
    }

private Q_SLOTS:
    void screenCarriesItsCaptions()
    {
        GuiHarness h;
        frmMeta *w = openMeta(h);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"META Tag Mivo"_s);
        // The caption is compared exactly as the menu carries it.
        QCOMPARE(child<QAction>(w, u"mnuSaveExit"_s)->text(), u"Save Setttings On Exit"_s);
        QCOMPARE(child<QAction>(w, u"mnuFramemivo"_s)->text(), u"F&rame Mivo"_s);
        // The META builder has no Link Mivo menu item, which is why a later test jumps to that
        // builder through the navigator.
        QVERIFY(!w->findChild<QAction *>(u"mnuLinkmivo"_s));
        const std::pair<const char16_t *, const char16_t *> labels[] = {
            {u"lblTitle", u"Web Page Title:"}, {u"lblKey", u"Keywords:"},
            {u"lblComma", u"Keywords separated by commas."}, {u"lblDescr", u"Description:"},
            {u"lblAuthor", u"Author:"}, {u"lblCopyright", u"Copyright:"}};
        for (const auto &[name, caption] : labels)
            QCOMPARE(child<QLabel>(w, QString::fromUtf16(name))->text(), QString::fromUtf16(caption));
        const std::pair<const char16_t *, const char16_t *> buttons[] = {
            {u"cmdBuildTags", u"&Build Tags"}, {u"cmdAdvanced", u"A&dvanced"}, {u"cmdClear", u"C&lear Form"},
            {u"cmdCancel", u"Ba&ck"}, {u"cmdExit", u"E&xit"}};
        for (const auto &[name, caption] : buttons)
            QCOMPARE(child<QAbstractButton>(w, QString::fromUtf16(name))->text(), QString::fromUtf16(caption));
    }

    void focusSelectsTheWholeText_data()
    {
        QTest::addColumn<QString>("field");
        for (const char *name : {"txtTitle", "txtKey", "txtDescr", "txtAuthor", "txtCopyright"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void focusSelectsTheWholeText()
    {
        QFETCH(QString, field);
        GuiHarness h;
        frmMeta *w = openMeta(h);
        QVERIFY(activate(w));
        type(w, field, u"some words"_s);
        // Focus is moved to another field first, so the click below is a fresh focus-in on the box
        // under test.
        child<QWidget>(w, field == u"txtTitle"_s ? u"txtKey"_s : u"txtTitle"_s)->setFocus();
        QWidget *box = child<QWidget>(w, field);
        if (auto *line = qobject_cast<QLineEdit *>(box)) {
            // The click lands near the left edge; QTRY polls because the whole-text selection is
            // checked only after the events following the focus change are processed.
            QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(4, line->height() / 2));
            QTRY_COMPARE(line->selectedText(), u"some words"_s);
        } else {
            auto *plain = qobject_cast<QPlainTextEdit *>(box);
            QTest::mouseClick(plain->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
            QTRY_COMPARE(plain->textCursor().selectedText(), u"some words"_s);
        }
    }

    // The same five main fields are used as rows.
    void editsClearTheSavedMark_data() { focusSelectsTheWholeText_data(); }

    void editsClearTheSavedMark()
    {
        QFETCH(QString, field);
        GuiHarness h;
        frmMeta *w = openMeta(h);
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        // The "Use Saved Settings" item is checked first so that one typed character can be seen
        // to uncheck it.
        QVERIFY(w->useSavedChecked());
        type(w, field, u"x"_s);
        QVERIFY(!w->useSavedChecked());
    }

    void buildTagsShowsThePage_data()
    {
        QTest::addColumn<QStringList>("typed"); // field, text, field, text...
        QTest::addColumn<QString>("page");
        // With every field empty the page has no TITLE and no META name lines, only the opening
        // tag, the generator and the tail.
        QTest::newRow("all fields empty") << QStringList() << u"<HTML>\r\n"_s + kGenerator + kEnd;
        QTest::newRow("title and keywords")
            << QStringList{u"txtTitle"_s, u"Home"_s, u"txtKey"_s, u"a, b"_s}
            << u"<HTML>\r\n<TITLE>Home</TITLE>\r\n"_s + kGenerator + u"<META name=\"keywords\" content=\"a, b\">\r\n"_s
                   + kEnd;
        QTest::newRow("two-line description, author, copyright")
            << QStringList{u"txtDescr"_s, u"one\ntwo "_s, u"txtAuthor"_s, u" Me"_s, u"txtCopyright"_s, u"© 2026"_s}
            << u"<HTML>\r\n"_s + kGenerator
                   + u"<META name=\"description\" content=\"one\r\ntwo\">\r\n"
                     "<META name=\"author\" content=\"Me\">\r\n"
                     "<META name=\"copyright\" content=\"© 2026\">\r\n"_s
                   + kEnd;
    }

    void buildTagsShowsThePage()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, page);
        GuiHarness h;
        frmMeta *w = openMeta(h);
        // Reads field and text in pairs; an odd last entry without a partner is ignored.
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
            type(w, typed[i], typed[i + 1]);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        // A QPointer clears itself when the screen is destroyed, which the checks after the Return
        // button rely on.
        QPointer<frmMetaDisplay> display = w->pageScreen();
        QVERIFY(display);
        QVERIFY(display->isVisible());
        QCOMPARE(shownTags(w), page);
        TagsBox *tags = child<TagsBox>(display, u"txtTags"_s);
        // The page screen opens with its whole text selected.
        QCOMPARE(tags->textCursor().selectedText().size(), tags->toPlainText().size());

        // Moving the cursor removes the selection, so the check after Copy shows that copying
        // selects all the text again.
        tags->moveCursor(QTextCursor::Start);
        QVERIFY(click(display, u"cmdCopyClip"_s));
        QCOMPARE(h.platform.clipboard, page);
        QCOMPARE(tags->textCursor().selectedText().size(), tags->toPlainText().size());

        QVERIFY(click(display, u"cmdReturn"_s));
        // Polls until the page screen has been destroyed; the builder then holds none and is
        // visible again.
        QTRY_VERIFY(!display);
        QVERIFY(!w->pageScreen());
        QVERIFY(w->isVisible());
    }

    void switchingAwayAndBackRebuildsTheText()
    {
        GuiHarness h;
        frmMeta *w = openMeta(h);
        type(w, u"txtTitle"_s, u"First"_s);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        frmMetaDisplay *display = w->pageScreen();
        QVERIFY(activate(display));
        // The page screen's text is built when the screen is activated.
        QCOMPARE(shownTags(w), u"<HTML>\r\n<TITLE>First</TITLE>\r\n"_s + kGenerator + kEnd);

        QVERIFY(activate(w));
        type(w, u"txtTitle"_s, u"Second"_s);
        type(w, u"txtAuthor"_s, u"Me"_s);
        // Edits made while the builder is active leave the page text as it was; it changes only on
        // the next activation of the page screen.
        QCOMPARE(shownTags(w), u"<HTML>\r\n<TITLE>First</TITLE>\r\n"_s + kGenerator + kEnd);
        QVERIFY(activate(display));
        QCOMPARE(shownTags(w), u"<HTML>\r\n<TITLE>Second</TITLE>\r\n"_s + kGenerator
                                   + u"<META name=\"author\" content=\"Me\">\r\n"_s + kEnd);

        // Fields of the advanced screen, and the clock of "Expires Now:", are read anew too.
        frmMetaAdv *adv = openAdvanced(w);
        QVERIFY(activate(adv));
        QVERIFY(click(adv, u"chkAdvanced"_s));
        type(adv, u"txtContent"_s, u"text/html; charset=utf-8"_s);
        QVERIFY(click(adv, u"chkTimeNow"_s));
        QVERIFY(activate(display));
        const QString advancedPage = u"<HTML>\r\n<TITLE>Second</TITLE>\r\n"
                                     "<META http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\r\n"_s
            + kGenerator + u"<META http-equiv=\"expires\" content=\"%1\">\r\n"
                           "<META name=\"author\" content=\"Me\">\r\n"_s
            + kEnd;
        // The expected expiry is the harness clock's current time in the long form: weekday,
        // two-digit day, month name, year, two spaces, then the hour without a leading zero.
        QCOMPARE(shownTags(w), advancedPage.arg(u"Saturday, 12 December, 2026  9:05:07"_s));
        QVERIFY(activate(adv));
        // The clock is moved while the advanced screen is active, so only the next activation of
        // the page screen can pick up the new time.
        h.clock.set(QDateTime(QDate(2027, 1, 1), QTime(18, 30, 0)));
        QVERIFY(activate(display));
        QCOMPARE(shownTags(w), advancedPage.arg(u"Friday, 01 January, 2027  18:30:00"_s));
    }

    void advancedScreenStartsClearedWithItsInputsDisabled()
    {
        GuiHarness h;
        frmMeta *w = openMeta(h);
        frmMetaAdv *adv = openAdvanced(w);
        QVERIFY(adv);
        QVERIFY(adv->isVisible());
        QCOMPARE(adv->windowTitle(), u"Advanced META Tags"_s);
        QCOMPARE(child<QLabel>(adv, u"lblAdvTitle"_s)->text(),
                 u"This page contains advanced META tags, these tags will be generated in addition to tags on basic page."_s);
        QVERIFY(!child<QCheckBox>(adv, u"chkAdvanced"_s)->isChecked());
        // A cleared advanced screen shows these default texts, including the placeholder expiry
        // format.
        QCOMPARE(child<QLineEdit>(adv, u"txtContent"_s)->text(), u"text/html; charset=iso-8859-1"_s);
        QCOMPARE(child<QLineEdit>(adv, u"txtWindowTarget"_s)->text(), QString());
        QCOMPARE(child<QLineEdit>(adv, u"txtRefreshTime"_s)->text(), u"0"_s);
        QCOMPARE(child<QLineEdit>(adv, u"txtRefresh"_s)->text(), QString());
        QCOMPARE(child<QLineEdit>(adv, u"txtExpires"_s)->text(), u"MM/DD/YYYY HH:MM:SS GMT"_s);
        QVERIFY(!child<QCheckBox>(adv, u"chkTimeNow"_s)->isChecked());
        QCOMPARE(child<QLineEdit>(adv, u"txtReply"_s)->text(), QString());
        QComboBox *language = child<QComboBox>(adv, u"cmbLanguage"_s);
        QCOMPARE(language->currentText(), u"EN    English"_s);
        // Only the count and the first and last entries of the language list are checked.
        QCOMPARE(language->count(), 136);
        QCOMPARE(language->itemText(0), u"AB    Abkhazian"_s);
        QCOMPARE(language->itemText(135), u"ZU    Zulu"_s);
        QVERIFY(language->isEditable());

        // Counts how many of the listed inputs are enabled, so the checks below cover all fifteen
        // at once.
        auto enabledInputs = [adv] {
            int n = 0;
            for (const QString &name : kAdvancedInputs)
                n += child<QWidget>(adv, name)->isEnabled() ? 1 : 0;
            return n;
        };
        QCOMPARE(enabledInputs(), 0);
        QVERIFY(child<QWidget>(adv, u"lblAdvTitle"_s)->isEnabled());
        QVERIFY(click(adv, u"chkAdvanced"_s));
        QCOMPARE(enabledInputs(), kAdvancedInputs.size());
        // "Expires Now:" leaves the expiry text as it is.
        QVERIFY(click(adv, u"chkTimeNow"_s));
        // The expiry box stays enabled while "Expires Now:" is checked.
        QVERIFY(child<QWidget>(adv, u"txtExpires"_s)->isEnabled());
        QVERIFY(click(adv, u"chkAdvanced"_s));
        QCOMPARE(enabledInputs(), 0);
    }

    void advancedScreenHasItsOwnMenus()
    {
        GuiHarness h;
        frmMetaAdv *adv = openAdvanced(openMeta(h));
        const std::pair<const char16_t *, const char16_t *> items[] = {
            {u"mnuFile", u"&File"}, {u"mnuCancel", u"Back To META Tag Mivo"}, {u"mnuUseReg", u"Use Saved Settings"},
            {u"mnuSaveNow", u"Save Settings Now"}, {u"mnuSaveExit", u"Save Settings On Exit"},
            {u"mnuEdit", u"&Edit"}, {u"mnuClear", u"C&lear Form"}};
        for (const auto &[name, caption] : items) {
            QObject *item = adv->findChild<QObject *>(QString::fromUtf16(name));
            QVERIFY2(item, qPrintable(QString::fromUtf16(name)));
            // Menus carry their caption as a title and actions as text, so whichever property
            // exists is compared.
            QCOMPARE(item->property("title").isValid() ? item->property("title").toString()
                                                       : item->property("text").toString(),
                     QString::fromUtf16(caption));
        }
        // These items of the main builder's menus do not exist on the advanced screen.
        for (const char16_t *absent : {u"mnuMivo", u"mnuAbout", u"mnuExit", u"mnuBack"})
            QVERIFY(!adv->findChild<QObject *>(QString::fromUtf16(absent)));
        const std::pair<const char16_t *, const char16_t *> buttons[] = {
            {u"cmdUseTags", u"&Use Tags"}, {u"cmdBuildTags", u"&Build Tags"}, {u"cmdClear", u"C&lear Form"},
            {u"cmdCancel", u"Ba&ck"}};
        for (const auto &[name, caption] : buttons)
            QCOMPARE(child<QAbstractButton>(adv, QString::fromUtf16(name))->text(), QString::fromUtf16(caption));
    }

    void advancedEditsClearItsSavedMark_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *name : {"chkAdvanced", "txtContent", "txtWindowTarget", "cmbLanguage", "txtRefreshTime",
                                 "txtRefresh", "txtExpires", "chkTimeNow", "txtReply"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void advancedEditsClearItsSavedMark()
    {
        QFETCH(QString, control);
        GuiHarness h;
        // The saved section turns the switch on; its value is kept as text with a leading space,
        // the form the screen itself writes.
        writeSection(h.memory, u"METAADV"_s, {{u"SAVEEXIT"_s, u"False"_s}, {u"ADVANCED"_s, u" 1"_s}});
        frmMetaAdv *adv = openAdvanced(openMeta(h));
        QVERIFY(trigger(adv, u"mnuUseReg"_s));
        QVERIFY(adv->useSavedChecked());
        QVERIFY(child<QWidget>(adv, u"txtContent"_s)->isEnabled()); // loading ran the switch's handling
        if (control.startsWith(u"chk"_s)) {
            QVERIFY(click(adv, control));
        } else if (control == u"cmbLanguage"_s) {
            child<QComboBox>(adv, control)->setFocus();
            QTest::keyClick(child<QComboBox>(adv, control), Qt::Key_Down);
        } else {
            type(adv, control, u"z"_s);
        }
        QVERIFY(!adv->useSavedChecked());
    }

    void clearResetsTheAdvancedScreen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << u"cmdClear"_s;
        QTest::newRow("menu") << u"mnuClear"_s;
    }

    void clearResetsTheAdvancedScreen()
    {
        QFETCH(QString, how);
        GuiHarness h;
        frmMetaAdv *adv = openAdvanced(openMeta(h));
        QVERIFY(click(adv, u"chkAdvanced"_s));
        type(adv, u"txtContent"_s, u"text/plain"_s);
        type(adv, u"txtReply"_s, u"me@example.org"_s);
        QVERIFY(click(adv, u"chkTimeNow"_s));
        // Index 0 is a language other than the default English, so clearing has something to
        // reset.
        child<QComboBox>(adv, u"cmbLanguage"_s)->setCurrentIndex(0);
        QVERIFY(trigger(adv, u"mnuUseReg"_s));
        // Menu items are triggered and buttons clicked; both ways of clearing must give the same
        // result.
        QVERIFY(how.startsWith(u"cmd"_s) ? click(adv, how) : trigger(adv, how));
        // The content field returns to the default of a fresh form, and the clear also unchecks
        // "Use Saved Settings".
        QCOMPARE(adv->readForm().content, MetaAdvForm{}.content);
        QCOMPARE(adv->readForm().reply, QString());
        QCOMPARE(adv->readForm().now, 0);
        QCOMPARE(adv->readForm().language, u"EN    English"_s);
        QVERIFY(!child<QCheckBox>(adv, u"chkAdvanced"_s)->isChecked());
        QVERIFY(!child<QWidget>(adv, u"txtContent"_s)->isEnabled());
        QVERIFY(!adv->useSavedChecked());
    }

    void advancedScreenIsHiddenNotUnloaded()
    {
        GuiHarness h;
        frmMeta *w = openMeta(h);
        QPointer<frmMetaAdv> adv = openAdvanced(w);
        QVERIFY(click(adv, u"chkAdvanced"_s));
        type(adv, u"txtReply"_s, u"me@example.org"_s);

        // Back, the menu's Back item and "Use Tags" each hide the screen, and the loop reopens it
        // after each one.
        for (const QString &leave : {u"cmdCancel"_s, u"mnuCancel"_s, u"cmdUseTags"_s}) {
            QVERIFY(leave.startsWith(u"cmd"_s) ? click(adv, leave) : trigger(adv, leave));
            // Pending events are processed so a deferred deletion would have happened before the
            // QPointer is checked.
            QCoreApplication::processEvents();
            QVERIFY2(adv, qPrintable(leave));
            QVERIFY(!adv->isVisible());
            QVERIFY(w->isVisible());
            // Reopening gives back the same object with the typed reply still in it.
            QCOMPARE(openAdvanced(w), adv.data());
            QVERIFY(adv->isVisible());
            QCOMPARE(adv->readForm().reply, u"me@example.org"_s);
        }
    }

    void pageLoadsTheAdvancedScreenInvisiblyWithItsDefaults()
    {
        GuiHarness h;
        frmMeta *w = openMeta(h);
        QCOMPARE(h.platform.count(u"Resetting saved settings."_s), 1); // META's first visit
        QVERIFY(!w->loadedAdvancedScreen());
        // The section is written after the builder is open, so only the advanced screen's load,
        // started by Build Tags, reads it.
        writeSection(h.memory, u"METAADV"_s, {{u"SAVEEXIT"_s, u"True"_s}, {u"ADVANCED"_s, u" 1"_s}});
        type(w, u"txtKey"_s, u"k"_s);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        frmMetaAdv *adv = w->loadedAdvancedScreen();
        QVERIFY(adv);
        // Building tags from the main builder loads the advanced screen without showing it.
        QVERIFY(!adv->isVisible());
        // Its load read SAVEEXIT but showed the defaults: the switch is off.
        QVERIFY(adv->SaveRegExit);
        // The page has no advanced lines because the switch is off, although the saved section has
        // it on.
        QCOMPARE(shownTags(w), u"<HTML>\r\n"_s + kGenerator + u"<META name=\"keywords\" content=\"k\">\r\n"_s + kEnd);
        // Loading the advanced screen shows the resetting message no second time.
        QCOMPARE(h.platform.count(u"Resetting saved settings."_s), 1);
    }

    void advancedBuildTagsShowsThePageAndReturnsThere()
    {
        GuiHarness h;
        frmMeta *w = openMeta(h);
        type(w, u"txtKey"_s, u"k"_s);
        type(w, u"txtDescr"_s, u"d"_s);
        frmMetaAdv *adv = openAdvanced(w);
        QVERIFY(click(adv, u"chkAdvanced"_s));
        type(adv, u"txtWindowTarget"_s, u"_top"_s);
        child<QComboBox>(adv, u"cmbLanguage"_s)->setCurrentIndex(35); // FR    French
        type(adv, u"txtRefreshTime"_s, u"10"_s);
        type(adv, u"txtRefresh"_s, u"next.htm"_s);
        type(adv, u"txtExpires"_s, u"2026-12-31 23:59"_s);
        type(adv, u"txtReply"_s, u" me@example.org "_s);
        QVERIFY(click(adv, u"cmdBuildTags"_s));
        // The advanced lines sit around the generator in this order; the chosen language adds
        // lang="fr" only to keywords and description, the refresh joins time and address, the
        // typed expiry is rewritten to the long form with seconds, and the reply is trimmed.
        QCOMPARE(shownTags(w),
                 u"<HTML>\r\n<META http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\">\r\n"_s
                     + kGenerator
                     + u"<META http-equiv=\"Window-target\" content =\"_top\" > \r\n"
                       "<META name=\"keywords\" lang=\"fr\" content=\"k\">\r\n"
                       "<META name=\"description\" lang=\"fr\" content=\"d\">\r\n"
                       "<META http-equiv=\"refresh\" content=\"10; URL=next.htm\">\r\n"
                       "<META http-equiv=\"expires\" content=\"Thursday, 31 December, 2026  23:59:00\">\r\n"
                       "<META name=\"reply-to\" content=\"me@example.org\">\r\n"_s
                     + kEnd);
        QPointer<frmMetaDisplay> display = w->pageScreen();
        QVERIFY(click(display, u"cmdReturn"_s));
        QTRY_VERIFY(!display);
        // The page screen was opened from the advanced screen, so returning from it brings that
        // screen back to the front.
        QVERIFY(adv->isVisible());
        QTRY_VERIFY(adv->isActiveWindow());
    }

    void advancedSectionKeepsItsTextForms()
    {
        GuiHarness h;
        frmMetaAdv *adv = openAdvanced(openMeta(h));
        QVERIFY(click(adv, u"chkAdvanced"_s));
        QVERIFY(click(adv, u"chkTimeNow"_s));
        // The refresh time and target are typed with surrounding spaces to show they are saved
        // trimmed.
        type(adv, u"txtRefreshTime"_s, u" 5 "_s);
        type(adv, u"txtWindowTarget"_s, u" _top "_s);
        QVERIFY(trigger(adv, u"mnuSaveExit"_s));
        QVERIFY(trigger(adv, u"mnuSaveNow"_s));
        // Saving writes the section's names in this order.
        QCOMPARE(storedNames(h.memory, u"METAADV"_s),
                 (QStringList{u"SAVEEXIT"_s, u"ADVANCED"_s, u"CONTENT"_s, u"REPLY"_s, u"REFRESH"_s, u"TIME"_s,
                              u"EXPIRES"_s, u"NOW"_s, u"LANGUAGE"_s, u"TARGET"_s}));
        QCOMPARE(storedValue(h.memory, u"METAADV"_s, u"SAVEEXIT"_s), u"True"_s);
        // The switch is saved as " 1" with a leading space, while "Expires Now:" is saved as "1"
        // without one.
        QCOMPARE(storedValue(h.memory, u"METAADV"_s, u"ADVANCED"_s), u" 1"_s);
        QCOMPARE(storedValue(h.memory, u"METAADV"_s, u"NOW"_s), u"1"_s);
        QCOMPARE(storedValue(h.memory, u"METAADV"_s, u"TIME"_s), u"5"_s);
        QCOMPARE(storedValue(h.memory, u"METAADV"_s, u"TARGET"_s), u"_top"_s);

        QVERIFY(trigger(adv, u"mnuClear"_s));
        QVERIFY(!child<QWidget>(adv, u"txtRefreshTime"_s)->isEnabled());
        // Loading the saved section turns the switch back on, re-enabling the inputs that clearing
        // had disabled.
        QVERIFY(trigger(adv, u"mnuUseReg"_s));
        QVERIFY(adv->useSavedChecked());
        QVERIFY(child<QWidget>(adv, u"txtRefreshTime"_s)->isEnabled());
        QCOMPARE(child<QLineEdit>(adv, u"txtRefreshTime"_s)->text(), u"5"_s);
        QVERIFY(child<QCheckBox>(adv, u"chkTimeNow"_s)->isChecked());
    }

    void leavingTheBuilderUnloadsItsSubScreens()
    {
        GuiHarness h;
        frmMeta *w = openMeta(h);
        QPointer<frmMetaAdv> adv = openAdvanced(w);
        QVERIFY(click(adv, u"chkAdvanced"_s));
        QVERIFY(click(adv, u"cmdBuildTags"_s));
        QPointer<frmMetaDisplay> display = w->pageScreen();
        QVERIFY(display);
        // Going back from the builder destroys both the advanced screen and the page screen, and
        // the main menu shows again.
        w->goBack();
        QVERIFY(!adv);
        QVERIFY(!display);
        QVERIFY(h.navigator.mainMenu()->isVisible());

        frmMeta *again = openMeta(h);
        // A builder opened again has no advanced screen loaded until one is asked for, and the new
        // one starts with its switch off.
        QVERIFY(!again->loadedAdvancedScreen());
        frmMetaAdv *fresh = openAdvanced(again);
        QVERIFY(!child<QCheckBox>(fresh, u"chkAdvanced"_s)->isChecked());
    }

    // The advanced screen's "Save Settings On Exit" saves its section when
    // the author leaves the META builder by Back, Exit or a jump, as the
    // builder's own item does; hiding the screen saves nothing.
    void advancedSaveOnExitSavesWhenTheBuilderIsLeft_data()
    {
        QTest::addColumn<bool>("saveOnExit");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("saved");
        QTest::newRow("back") << true << u"cmdCancel"_s << true;
        QTest::newRow("exit") << true << u"cmdExit"_s << true;
        QTest::newRow("jump") << true << u"mnuLinkmivo"_s << true;
        // Closing the builder's window directly saves nothing.
        QTest::newRow("closed by its frame") << true << u"close"_s << false;
        QTest::newRow("item unchecked") << false << u"cmdCancel"_s << false;
    }

    void advancedSaveOnExitSavesWhenTheBuilderIsLeft()
    {
        QFETCH(bool, saveOnExit);
        QFETCH(QString, leave);
        QFETCH(bool, saved);
        GuiHarness h;
        frmMeta *w = openMeta(h);
        frmMetaAdv *adv = openAdvanced(w);
        if (saveOnExit)
            QVERIFY(trigger(adv, u"mnuSaveExit"_s));
        QVERIFY(click(adv, u"chkAdvanced"_s));
        type(adv, u"txtReply"_s, u"me@example.org"_s);
        // Back on the advanced screen only hides it, and the section's reply is still empty after
        // that.
        QVERIFY(click(adv, u"cmdCancel"_s));
        QCOMPARE(storedValue(h.memory, u"METAADV"_s, u"REPLY"_s), QString()); // hiding saves nothing

        if (leave == u"close"_s)
            w->close();
        else if (leave == u"mnuLinkmivo"_s)
            h.navigator.jump(w, BuilderId::Link);
        else
            QVERIFY(click(w, leave));
        QCOMPARE(storedValue(h.memory, u"METAADV"_s, u"REPLY"_s), saved ? u"me@example.org"_s : QString());
        // When nothing is saved the section's switch reads " 0", and the reply stays empty.
        QCOMPARE(storedValue(h.memory, u"METAADV"_s, u"ADVANCED"_s), saved ? u" 1"_s : u" 0"_s);
    }

    void writeFile_data()
    {
        // The last two rows name a path whose folder is missing and a path that is a folder; each
        // gives a numbered error message.
        QTest::addColumn<QString>("answer"); // relative to a fresh folder; "" cancels
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << QString() << QString();
        QTest::newRow("new page") << u"Document1.htm"_s << QString();
        QTest::newRow("over an old page") << u"old.htm"_s << QString();
        QTest::newRow("folder missing") << u"missing/Document1.htm"_s << u"76, Path not found"_s;
        QTest::newRow("a folder's name") << u"sub"_s << u"75, Path/File access error"_s;
    }

    void writeFile()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The sub folder gives a name that cannot be opened as a file.
        QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
        {
            QFile old(dir.filePath(u"old.htm"_s));
            QVERIFY(old.open(QIODevice::WriteOnly));
            // The old page is longer than the new one, so reading back the whole file shows that
            // it was replaced and not partly overwritten.
            old.write("a much longer old page that must be replaced whole");
        }
        GuiHarness h;
        frmMeta *w = openMeta(h);
        // The title holds letters outside ASCII, so it is inserted rather than typed and tests the
        // file's encoding.
        type(w, u"txtTitle"_s, u"Grüße"_s);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        const int before = h.platform.messages.size();
        const QString path = answer.isEmpty() ? QString() : dir.filePath(answer);
        // The harness answers the next file dialog with this path; an empty path stands for
        // Cancel.
        h.platform.fileAnswers.push_back(path);
        QVERIFY(click(w->pageScreen(), u"cmdWriteFile"_s));

        QCOMPARE(h.platform.fileDialogs.size(), 1);
        const RecordedFileDialog &dialog = h.platform.fileDialogs.first();
        QCOMPARE(dialog.mode, FileDialogMode::Save);
        QCOMPARE(dialog.title, u"Save"_s);
        // The dialog suggests Document1.htm with no starting folder and ".htm" as the default
        // extension.
        QCOMPARE(dialog.fileName, u"Document1.htm"_s);
        QCOMPARE(dialog.initialDir, QString());
        QCOMPARE(dialog.defaultExt, u".htm"_s);
        QCOMPARE(dialog.filters.size(), 3);
        QCOMPARE(dialog.filters[0].name, u"HTM"_s);
        QCOMPARE(dialog.filters[0].pattern, u"*.htm"_s);
        QCOMPARE(dialog.filters[1].name, u"HTML"_s);
        QCOMPARE(dialog.filters[1].pattern, u"*.html"_s);
        QCOMPARE(dialog.filters[2].name, u"All Files"_s);
        QCOMPARE(dialog.filters[2].pattern, u"*.*"_s);

        if (message.isEmpty()) {
            QCOMPARE(h.platform.messages.size(), before);
        } else {
            QCOMPARE(h.platform.messages.size(), before + 1);
            const RecordedMessage &shown = h.platform.messages.last();
            QCOMPARE(shown.text, message);
            QCOMPARE(shown.title, u"ERROR!"_s);
            QCOMPARE(shown.icon, MsgIcon::Critical);
            QCOMPARE(shown.buttons, MsgButtons::Ok);
        }
        // No content-type line: windows-1252, which for these letters is Latin-1.
        const QByteArray page = (shownTags(w) + u"\r\n"_s).toLatin1();
        // Only rows that saved a .htm page without an error have a file to read back.
        if (answer.endsWith(u".htm"_s) && message.isEmpty()) {
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), page);
        }
        // The folder must hold nothing but what the test made plus Document1.htm when that row
        // saved it; that name sorts before old.htm in the listing's default name order.
        QStringList expected = {u"old.htm"_s, u"sub"_s};
        if (answer == u"Document1.htm"_s)
            expected.prepend(answer);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), expected);
    }
};

QTEST_MAIN(MetaScreenTest)
#include "tst_meta.moc"
