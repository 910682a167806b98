// The link builder's screen: build, copy, clear, the check mark that edits
// clear, its menu captions, and its settings section.

#include "builders/text/frmLink.h"
#include "support/GuiHarness.h"
#include "support/StoreProbe.h"
#include "widgets/TagsBox.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

class LinkScreenTest : public QObject
{
    Q_OBJECT

    frmLink *openLink(GuiHarness &h)
    {
        // Each test makes its own GuiHarness and opens the screen through its navigator, so the
        // recorded messages, the clipboard and the store start empty for every slot; the result is
        // used without a null check everywhere except aRefusingStoreStillLetsTheScreenWork.
        h.navigator.open(BuilderId::Link);
        return h.current<frmLink>();
    }

private Q_SLOTS:
    void build_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("tag");
        QTest::newRow("empty") << u"optHTTP"_s << QString() << QString() << QString()
                               << u"<A HREF=\"HTTP://\"></A>"_s;
        QTest::newRow("mailto with follow text")
            << u"optMAILTO"_s << u"me@example.org"_s << u"Me"_s << u", write!"_s
            << u"<A HREF=\"MAILTO:me@example.org\">Me</A>, write!"_s;
        QTest::newRow("ftp") << u"optFTP"_s << u"ftp.example.org/pub"_s << u"Files"_s << QString()
                             << u"<A HREF=\"FTP://ftp.example.org/pub\">Files</A>"_s;
        QTest::newRow("local path as typed")
            << u"optNone"_s << u"pics/a.gif"_s << u"A"_s << QString() << u"<A HREF=\"pics/a.gif\">A</A>"_s;
        QTest::newRow("own prefix is kept") << u"optHTTP"_s << u"http://x.org"_s << u"X"_s << QString()
                                            << u"<A HREF=\"HTTP://http://x.org\">X</A>"_s;
        // Building keeps outer spaces; only saving trims them, as savedTextsAreTrimmed shows.
        QTest::newRow("outer spaces kept when building")
            << u"optHTTP"_s << u" a.org "_s << u" A "_s << u" b "_s << u"<A HREF=\"HTTP:// a.org \"> A </A> b "_s;
        QTest::newRow("unicode") << u"optHTTP"_s << u"bücher.example/✓"_s << u"Bücher 📚"_s << QString()
                                 << u"<A HREF=\"HTTP://bücher.example/✓\">Bücher 📚</A>"_s;
    }

    void build()
    {
        QFETCH(QString, option);
        QFETCH(QString, url);
        QFETCH(QString, link);
        QFETCH(QString, desc);
        QFETCH(QString, tag);
        GuiHarness h;
        frmLink *w = openLink(h);
        // The radio button is clicked before the texts are set, so the scheme is fixed before the
        // build reads the fields.
        QVERIFY(click(w, option));
        child<QLineEdit>(w, u"txtURL"_s)->setText(url);
        child<QLineEdit>(w, u"txtLink"_s)->setText(link);
        child<QLineEdit>(w, u"txtDesc"_s)->setText(desc);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        QCOMPARE(child<TagsBox>(w, u"txtTags"_s)->tags(), tag);

        // Copy must put the same text on the recorded clipboard and also leave the whole tags box
        // selected.
        QVERIFY(click(w, u"cmdCopy"_s));
        QCOMPARE(h.platform.clipboard, tag);
        QCOMPARE(child<TagsBox>(w, u"txtTags"_s)->textCursor().selectedText(), tag);
    }

    void enterInAFieldBuilds()
    {
        GuiHarness h;
        frmLink *w = openLink(h);
        QLineEdit *url = child<QLineEdit>(w, u"txtURL"_s);
        // Real key events are sent and no option is clicked, so Return builds with the default
        // HTTP scheme.
        QTest::keyClicks(url, u"a.org"_s);
        QTest::keyClick(url, Qt::Key_Return);
        QCOMPARE(child<TagsBox>(w, u"txtTags"_s)->tags(), u"<A HREF=\"HTTP://a.org\"></A>"_s);
    }

    void clearRestoresDefaults()
    {
        GuiHarness h;
        frmLink *w = openLink(h);
        // optNone and three texts are set first, so mnuClear has to re-check optHTTP, empty every
        // field and empty the tags box.
        QVERIFY(click(w, u"optNone"_s));
        QTest::keyClicks(child<QLineEdit>(w, u"txtURL"_s), u"a"_s);
        QTest::keyClicks(child<QLineEdit>(w, u"txtLink"_s), u"b"_s);
        QTest::keyClicks(child<QLineEdit>(w, u"txtDesc"_s), u"c"_s);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        QVERIFY(trigger(w, u"mnuClear"_s));
        QVERIFY(child<QRadioButton>(w, u"optHTTP"_s)->isChecked());
        for (const char16_t *name : {u"txtURL", u"txtLink", u"txtDesc"})
            QCOMPARE(child<QLineEdit>(w, QString::fromUtf16(name))->text(), QString());
        QCOMPARE(child<TagsBox>(w, u"txtTags"_s)->tags(), QString());
    }

    void everyFieldEditClearsTheSavedMark_data()
    {
        QTest::addColumn<QString>("control");
        // optHTTP is left out because it is already checked when the screen opens (see
        // enterInAFieldBuilds), so a click there would not toggle it.
        for (const char *name : {"optFTP", "optMAILTO", "optNone", "txtURL", "txtLink", "txtDesc"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyFieldEditClearsTheSavedMark()
    {
        QFETCH(QString, control);
        GuiHarness h;
        frmLink *w = openLink(h);
        // The saved-settings mark is turned on first; then one edit, a radio click or a single
        // typed letter, must turn it off.
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QVERIFY(w->useSavedChecked());
        if (control.startsWith(u"opt"_s))
            QVERIFY(click(w, control));
        else
            QTest::keyClicks(child<QLineEdit>(w, control), u"z"_s);
        QVERIFY(!w->useSavedChecked());
    }

    void menusCarryTheLinkBuildersCaptions()
    {
        GuiHarness h;
        frmLink *w = openLink(h);
        QCOMPARE(w->windowTitle(), u"Link Tag Mivo"_s);
        QCOMPARE(child<QAction>(w, u"mnuUseReg"_s)->text(), u"Used Saved Settings"_s);
        QCOMPARE(child<QAction>(w, u"mnuSaveExit"_s)->text(), u"Save Settings On Exit"_s);
        QCOMPARE(child<QAction>(w, u"mnuBodymivo"_s)->text(), u"B&ody Tag Mivo"_s);
        QCOMPARE(child<QAction>(w, u"mnuColormivo"_s)->text(), u"C&olor Tag Mivo"_s);
        // The image entry must exist under the name mnuImagemivo and must not exist under
        // mnuImageTag.
        QVERIFY(child<QAction>(w, u"mnuImagemivo"_s));
        QVERIFY(!w->findChild<QAction *>(u"mnuImageTag"_s));
        QCOMPARE(child<QAction>(w, u"mnuBack"_s)->text(), u"Ba&ck To Menu"_s);
        QCOMPARE(child<QAbstractButton>(w, u"cmdCancel"_s)->text(), u"Ba&ck"_s);
    }

    void savedTextsAreTrimmed()
    {
        GuiHarness h;
        frmLink *w = openLink(h);
        QVERIFY(click(w, u"optMAILTO"_s));
        child<QLineEdit>(w, u"txtURL"_s)->setText(u"  me@example.org "_s);
        child<QLineEdit>(w, u"txtLink"_s)->setText(u" Me"_s);
        child<QLineEdit>(w, u"txtDesc"_s)->setText(u" follows"_s);
        // mnuSaveNow writes trimmed texts into the LINK section, and each radio button is stored
        // as the string "True" or "False".
        QVERIFY(trigger(w, u"mnuSaveNow"_s));
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"URL"_s), u"me@example.org"_s);
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"MAILTO"_s), u"True"_s);
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"HTTP"_s), u"False"_s);

        // The form is cleared before mnuUseReg, so the values checked below can only come back
        // from the store.
        QVERIFY(trigger(w, u"mnuClear"_s));
        QVERIFY(trigger(w, u"mnuUseReg"_s));
        QVERIFY(child<QRadioButton>(w, u"optMAILTO"_s)->isChecked());
        QCOMPARE(child<QLineEdit>(w, u"txtURL"_s)->text(), u"me@example.org"_s);
        // The follow text's leading space does not survive saving.
        QCOMPARE(child<QLineEdit>(w, u"txtDesc"_s)->text(), u"follows"_s);
    }

    void aRefusingStoreStillLetsTheScreenWork()
    {
        MemoryStore refusing;
        // A read-only MemoryStore refuses writes; opening the screen must still succeed after its
        // two messages.
        refusing.setReadOnly(true);
        GuiHarness h(builderFactory, &refusing);
        frmLink *w = openLink(h);
        QVERIFY(w);
        QCOMPARE(h.platform.count(u"Resetting saved settings."_s), 1);
        // Exactly two messages appear, and the critical error is the second one, shown with this
        // exact text.
        QCOMPARE(h.platform.messages.size(), 2);
        const RecordedMessage &error = h.platform.messages.at(1);
        QCOMPARE(error.title, u"ERROR!"_s);
        QCOMPARE(error.icon, MsgIcon::Critical);
        QCOMPARE(error.text, u"-2147220983, Unknown Error: 5"_s);
        // After the errors, building and going back must still work as normal.
        QTest::keyClicks(child<QLineEdit>(w, u"txtURL"_s), u"still.works"_s);
        QVERIFY(click(w, u"cmdBuildTags"_s));
        QCOMPARE(child<TagsBox>(w, u"txtTags"_s)->tags(), u"<A HREF=\"HTTP://still.works\"></A>"_s);
        w->goBack();
        QVERIFY(h.navigator.mainMenu()->isVisible());
    }
};

QTEST_MAIN(LinkScreenTest)
#include "tst_link.moc"
