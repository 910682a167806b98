// Moving between screens: the main menu, Back, Exit, jumps, closing by the
// window frame, save-on-exit and the settings items every builder shares.

#include "builders/text/frmLink.h"
#include "shell/frmAbout.h"
#include "support/GuiHarness.h"
#include "support/StoreProbe.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

// A second builder for the jump moves: one text field kept in section PROBE.
struct ProbeForm
{
    // The only value this builder keeps; probeSettings stores and loads it under the single key
    // TEXT in section PROBE.
    QString text;
};

// Built once, on the first call, as a function-local static, so every ProbeScreen shares one table
// and the returned reference stays valid for the rest of the run.
const SettingsTable<ProbeForm> &probeSettings()
{
    static const SettingsTable<ProbeForm> table = {textform::text(u"TEXT"_s, &ProbeForm::text)};
    return table;
}

// Takes the Body builder's place when the harness is built with withProbe. It records whether the
// source screen of a jump was still visible at the moment this screen appeared.
class ProbeScreen : public BuilderWindow
{
public:
    // Static, so the test can read it after the navigator has made and shown the screen without
    // holding a pointer to that screen.
    static inline bool linkAliveWhenShown = false;
    // A QPointer, so it reads null instead of dangling once the watched screen is deleted; the
    // check in showEvent then yields false.
    static inline QPointer<QWidget> watchedSource;

    // Registers as BuilderId::Body with the caption Probe. It attaches a settings port for section
    // PROBE: the getter packs the line edit's text into a ProbeForm and the setter writes it back.
    explicit ProbeScreen(AppContext &ctx) : BuilderWindow(ctx, BuilderId::Body, u"Probe"_s)
    {
        setObjectName(u"frmProbe"_s);
        createSharedMenus();
        field = new QLineEdit(this);
        field->setObjectName(u"txtProbe"_s);
        setScreenContent(field);
        // Both lambdas capture this and use field, so field must be created before this call and
        // the port must not be used after the screen is gone.
        attachSettings(makeSettingsPort<ProbeForm>(
            ctx.store, ctx.platform, u"PROBE"_s, probeSettings(), [this] { return ProbeForm{field->text()}; },
            [this](const ProbeForm &f) { field->setText(f.text); }));
    }

protected:
    // The builder's reset hook; the one line edit is this screen's whole form.
    void clearFields() override { field->clear(); }
    void showEvent(QShowEvent *e) override
    {
        // Sampled before the base class handles the event, so it reflects the source at the
        // instant this screen is shown. The jump test expects true: the source is still up when
        // the target appears.
        linkAliveWhenShown = watchedSource && watchedSource->isVisible();
        BuilderWindow::showEvent(e);
    }

private:
    QLineEdit *field;
};

// Factory handed to GuiHarness. Body yields a ProbeScreen and every other id falls through to
// builderFactory, so only jumps to Body behave differently.
BuilderFactory withProbe(BuilderId id)
{
    if (id == BuilderId::Body)
        return [](AppContext &ctx) -> std::unique_ptr<BuilderWindow> { return std::make_unique<ProbeScreen>(ctx); };
    return builderFactory(id);
}

// Finds the link builder's URL field by object name; the link tests use it to type into the field
// and read it back.
QLineEdit *url(QWidget *w)
{
    return child<QLineEdit>(w, u"txtURL"_s);
}

// The window's menu bar, a line per menu: `name "caption": item "caption" | - | ...`.
QString menuBarText(QMainWindow *w)
{
    QStringList lines;
    // Walks the top-level actions in menu-bar order. A top action with a submenu is named by the
    // menu's object name, and a bare action by its own.
    for (QAction *top : w->menuBar()->actions()) {
        QMenu *menu = top->menu();
        QString line = u"%1 \"%2\""_s.arg(menu ? menu->objectName() : top->objectName(), top->text());
        // Items are joined by " | " and separators are written as "-". The string therefore fixes
        // the order, the captions with their & mnemonics, and where the separators sit. For
        // example, a File menu holding only Exit gives mnuFile "&File": mnuExit "E&xit".
        if (menu) {
            QStringList items;
            for (QAction *a : menu->actions())
                items << (a->isSeparator() ? u"-"_s : u"%1 \"%2\""_s.arg(a->objectName(), a->text()));
            line += u": "_s + items.join(u" | "_s);
        }
        lines << line;
    }
    // Joined without a trailing newline, so split on newline gives exactly one entry per menu.
    return lines.join(u'\n');
}

// The jump menu as the main menu shows it, one item per builder. The builder menu set and the main
// menu's expected text both embed it, and the screen cases change it by replacing text.
const QString kJumpMenu =
    u"mnuMivo \"M&ivo\": mnuBodymivo \"&Body Tag Mivo\" | mnuColormivo \"C&olor Mivo\" | "
    u"mnuFontmivo \"&Font Tag Mivo\" | mnuFramemivo \"F&rames Mivo\" | mnuImageTag \"&Image Tag Mivo\" | "
    u"mnuLinkmivo \"Lin&k Tag Mivo\" | mnuListmivo \"&List Tag Mivo\" | mnuMetamivo \"&META Tag Mivo\" | "
    u"mnuSpecialmivo \"&Special Characters\" | mnuTablemivo \"&Table Tag Mivo\""_s;

// The menu set every builder carries, before each screen's differences.
const QString kBuilderMenus =
    u"mnuFile \"&File\": mnuBack \"Ba&ck To Menu\" | - | mnuUseReg \"Use Saved Settings\" | - | "
    u"mnuSaveNow \"Save Settings Now\" | mnuSaveExit \"Save Settings On Exit\" | - | mnuExit \"E&xit\"\n"
    u"mnuEdit \"&Edit\": mnuClear \"C&lear Form\"\n"_s
    + kJumpMenu + u"\nmnuAbout \"&About\""_s;

} // namespace

// Each slot builds its own GuiHarness, so only ProbeScreen's statics outlive a single test.
class NavigationTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mainMenuStartsWithFontsAndVersion()
    {
        GuiHarness h;
        frmHTML *menu = h.navigator.mainMenu();
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->windowTitle(), u"HTML Tag Mivo"_s);
        QCOMPARE(child<QLabel>(menu, u"lblVersionNumber"_s)->text(), u"V2.99"_s);
        const FontList *fonts = menu->lstFonts();
        QCOMPARE(menu->findChild<const FontList *>(u"lstFonts"_s), fonts);
        QCOMPARE(fonts->text(0), u"(None)"_s);
        // Row 0 is the (None) entry, so the list holds FontListCount + 1 rows. A nonzero count
        // ensures the loop below checks at least one name.
        QVERIFY(menu->FontListCount > 0);
        QCOMPARE(fonts->count(), menu->FontListCount + 1);

        // Names as a page knows them: once each, without a foundry in brackets.
        QSet<QString> seen;
        // Starts at 1 to skip (None). Each name is checked against the ones before it, so a
        // duplicate fails on its second occurrence and the message shows it.
        for (int i = 1; i < fonts->count(); ++i) {
            const QString name = fonts->text(i);
            QVERIFY2(!name.contains(u" ["_s), qPrintable(name));
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
        }
    }

    void unbuiltBuildersAreDisabled()
    {
        GuiHarness h;
        frmHTML *menu = h.navigator.mainMenu();
        // Link is checked on its own first because the later tests open it. After that, each
        // builder's button and menu item must be enabled exactly when the navigator reports the
        // builder available.
        QVERIFY(child<QToolButton>(menu, u"imgLinkmivo"_s)->isEnabled());
        QVERIFY(child<QAction>(menu, u"mnuLinkmivo"_s)->isEnabled());
        for (BuilderId id : kAllBuilders) {
            const BuilderMenuEntry entry = builderMenuEntry(id);
            const bool available = h.navigator.isAvailable(id);
            QCOMPARE(child<QToolButton>(menu, entry.buttonName)->isEnabled(), available);
            QCOMPARE(child<QAction>(menu, entry.menuName)->isEnabled(), available);
        }
        // About and Exit are not builders and stay enabled either way.
        QVERIFY(child<QToolButton>(menu, u"imgAbout"_s)->isEnabled());
        QVERIFY(child<QToolButton>(menu, u"imgExit"_s)->isEnabled());
    }

    void everyScreenCarriesItsMenusAndJumps()
    {
        GuiHarness h;
        // The main menu carries only Exit under File and has no Edit menu; the jump and About
        // menus match the builders'.
        QCOMPARE(menuBarText(h.navigator.mainMenu()),
                 u"mnuFile \"&File\": mnuExit \"E&xit\"\n"_s + kJumpMenu + u"\nmnuAbout \"&About\""_s);

        // Each screen's differences from the usual set, as text replaced in it.
        using Edit = std::pair<QString, QString>;
        // Removing this text drops the Link item from the jump menu. The trailing " | " goes with
        // it, so no double separator is left behind.
        const QString noLink = u"mnuLinkmivo \"Lin&k Tag Mivo\" | "_s;
        const Edit frameItem{u"F&rames Mivo"_s, u"F&rame Mivo"_s};
        // Removes the settings items and their separators from File. Back, one separator and Exit
        // remain.
        const Edit fileWithoutSettings{
            u" | - | mnuUseReg \"Use Saved Settings\" | - | mnuSaveNow \"Save Settings Now\" | "
            u"mnuSaveExit \"Save Settings On Exit\""_s,
            QString()};
        // Makes an edit that inserts a whole menu line just before About, by replacing the About
        // text with the menu, a newline and About again.
        const auto before = [](const QString &about, const QString &menu) {
            return Edit{about, menu + u"\n"_s + about};
        };
        const QString about = u"mnuAbout \"&About\""_s;
        // One row per builder, in jump-menu order. Empty edits mean the screen matches the shared
        // set exactly, as Font and Frame do. Special's second edit deletes the whole Edit line,
        // newline included.
        const struct
        {
            BuilderId id;
            QString screen;
            QList<Edit> edits;
        } cases[] = {
            {BuilderId::Body, u"frmBody"_s,
             {before(about, u"mnuPreviewColors \"&Preview\": mnuPreview \"&Preview\" | - | mnuPreSmall \"Small "
                            u"Window\" | mnuPreMedium \"Medium Window\" | mnuPreLarge \"Large Window\""_s)}},
            {BuilderId::Color, u"frmColor"_s,
             {before(about, u"mnuIncrement \"&Increment\": mnuInc1 \"Increment By 1\" | mnuInc5 \"Increment By "
                            u"5\" | mnuInc10 \"Increment By 10\" | mnuInc25 \"Increment By 25\""_s)}},
            {BuilderId::Font, u"frmFont"_s, {}},
            {BuilderId::Frame, u"frmFrame"_s, {}},
            {BuilderId::Image, u"frmImageTag"_s,
             {{u"mnuClear \"C&lear Form\""_s,
               u"mnuClear \"C&lear Form\" | - | mnuClearImageReg \"Clear Image Path Settings\" | "
               u"mnuClearAliasReg \"Clear Alias Path Settings\""_s}}},
            {BuilderId::Link, u"frmLink"_s,
             {{u"Use Saved Settings"_s, u"Used Saved Settings"_s},
              {u"&Body Tag Mivo"_s, u"B&ody Tag Mivo"_s},
              {u"C&olor Mivo"_s, u"C&olor Tag Mivo"_s},
              {u"mnuImageTag"_s, u"mnuImagemivo"_s}}},
            {BuilderId::List, u"frmList"_s, {fileWithoutSettings, {noLink, QString()}}},
            {BuilderId::Meta, u"frmMeta"_s,
             {{u"Save Settings On Exit"_s, u"Save Setttings On Exit"_s}, frameItem, {noLink, QString()}}},
            {BuilderId::Special, u"frmSpecial"_s,
             {fileWithoutSettings, {u"mnuEdit \"&Edit\": mnuClear \"C&lear Form\"\n"_s, QString()}, frameItem,
              {noLink, QString()}}},
            {BuilderId::Table, u"frmTable"_s,
             {frameItem, {noLink, QString()},
              before(about, u"mnuSettings \"&Settings\": mnuUseColor \"Use Colors In Table\""_s)}},
        };

        // Visits the screens in a ring: each comes from the one before by its jump item.
        h.navigator.open(cases[0].id);
        // The walk starts at cases[0] and each round jumps to the next case. The modulo sends the
        // last jump back to Body, so the walk ends where it began, which the final check confirms.
        for (size_t i = 0; i < std::size(cases); ++i) {
            const auto &c = cases[i];
            BuilderWindow *w = h.navigator.current();
            QVERIFY(w);
            QCOMPARE(w->objectName(), c.screen);
            QString expected = kBuilderMenus;
            for (const auto &[from, to] : c.edits) {
                // Each search text must occur exactly once, so an edit can neither miss nor hit
                // two places. Edits apply in order, so a later one sees the results of earlier
                // ones.
                QVERIFY2(expected.count(from) == 1, qPrintable(from));
                expected.replace(from, to);
            }
            // Line by line, under the screen's name, so a failure says where.
            QCOMPARE(QStringList{c.screen} + menuBarText(w).split(u'\n'),
                     QStringList{c.screen} + expected.split(u'\n'));

            // The item naming the screen itself does nothing.
            QVERIFY(trigger(w, builderMenuEntry(c.id).menuName));
            // Triggering the current screen's own item leaves the same window in place rather than
            // a fresh copy.
            QCOMPARE(h.navigator.current(), w);

            const auto &next = cases[(i + 1) % std::size(cases)];
            QVERIFY(trigger(w, builderMenuEntry(next.id).menuName));
            QVERIFY(h.navigator.current() != w);
            // Processes pending deferred deletions, so a screen left through deleteLater is
            // destroyed before the next round inspects the navigator.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(h.navigator.current()->objectName(), cases[0].screen);
    }

    void eachVisitStartsFromAFreshScreen()
    {
        GuiHarness h;
        QVERIFY(click(h.navigator.mainMenu(), u"imgLinkmivo"_s));
        QPointer<frmLink> first = h.current<frmLink>();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(!h.navigator.mainMenu()->isVisible());
        QTest::keyClicks(url(first), u"example.org"_s);

        // Cancel returns to the main menu. The QPointer turning null shows that the left screen
        // was deleted, not just hidden.
        QVERIFY(click(first, u"cmdCancel"_s));
        QVERIFY(h.navigator.mainMenu()->isVisible());
        QTRY_VERIFY(!first);

        QVERIFY(trigger(h.navigator.mainMenu(), u"mnuLinkmivo"_s));
        frmLink *second = h.current<frmLink>();
        QVERIFY(second);
        // The URL typed into the first instance is gone, because the second visit is a new object
        // with empty fields.
        QCOMPARE(url(second)->text(), QString());
    }

    void firstVisitRepairsTheSectionOnce()
    {
        GuiHarness h;
        h.navigator.open(BuilderId::Link);
        // With no stored section, opening Link shows the reset notice once. It then writes every
        // key in this order with defaults: HTTP True and SAVEEXIT False.
        QCOMPARE(h.platform.count(u"Resetting saved settings."_s), 1);
        const RecordedMessage &m = h.platform.messages.constFirst();
        QCOMPARE(m.title, u"Settings"_s);
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(storedNames(h.memory, u"LINK"_s),
                 (QStringList{u"SAVEEXIT"_s, u"HTTP"_s, u"FTP"_s, u"MAILTO"_s, u"NONE"_s, u"URL"_s, u"LINK"_s,
                              u"TEXT"_s}));
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"HTTP"_s), u"True"_s);
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"SAVEEXIT"_s), u"False"_s);

        h.navigator.current()->goBack();
        h.navigator.open(BuilderId::Link);
        // The second visit finds the section whole, so no further message appears and the count
        // stays at one.
        QCOMPARE(h.platform.messages.size(), 1);
    }

    void backSavesOnlyWhenSaveOnExitIsTicked()
    {
        GuiHarness h;
        h.navigator.open(BuilderId::Link);
        frmLink *link = h.current<frmLink>();
        QTest::keyClicks(url(link), u"first.example"_s);
        link->goBack();
        // Save on exit starts off, so leaving writes nothing.
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"URL"_s), QString());

        h.navigator.open(BuilderId::Link);
        link = h.current<frmLink>();
        QVERIFY(trigger(link, u"mnuSaveExit"_s));
        QVERIFY(link->SaveRegExit);
        // Ticking sets only the in-memory flag; the store is written on leaving.
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"SAVEEXIT"_s), u"False"_s); // nothing written yet
        QTest::keyClicks(url(link), u"second.example"_s);
        link->goBack();
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"URL"_s), u"second.example"_s);
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"SAVEEXIT"_s), u"True"_s);

        // The next visit comes up with the item ticked and the fields cleared.
        h.navigator.open(BuilderId::Link);
        link = h.current<frmLink>();
        QVERIFY(child<QAction>(link, u"mnuSaveExit"_s)->isChecked());
        QVERIFY(link->SaveRegExit);
        // The fields come back empty even though URL is stored, because saved values load only
        // through Use Saved Settings.
        QCOMPARE(url(link)->text(), QString());

        // Unticking and leaving does not save, so the stored flag stays "True".
        QVERIFY(trigger(link, u"mnuSaveExit"_s));
        QTest::keyClicks(url(link), u"third.example"_s);
        link->goBack();
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"SAVEEXIT"_s), u"True"_s);
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"URL"_s), u"second.example"_s);

        // Unticking and "Save Settings Now" stores "False".
        h.navigator.open(BuilderId::Link);
        link = h.current<frmLink>();
        QVERIFY(trigger(link, u"mnuSaveExit"_s));
        QVERIFY(trigger(link, u"mnuSaveNow"_s));
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"SAVEEXIT"_s), u"False"_s);
    }

    void leavingSavesOnlyAfterTheAuthorDidSomething()
    {
        // Each case starts from a section with save on exit set and URL " saved.example " padded
        // with spaces. Only a visit that changed the form rewrites it: looking keeps the padded
        // text, typing stores x, clearing stores empty, and loading stores the value again,
        // trimmed.
        const struct
        {
            const char *what;
            std::function<void(frmLink *)> visit;
            QString urlAfter;
        } cases[] = {
            {"only looked", [](frmLink *) {}, u" saved.example "_s},
            {"typed", [](frmLink *l) { QTest::keyClicks(url(l), u"x"_s); }, u"x"_s},
            {"cleared", [](frmLink *l) { QVERIFY(trigger(l, u"mnuClear"_s)); }, QString()},
            {"used the saved settings", [](frmLink *l) { QVERIFY(trigger(l, u"mnuUseReg"_s)); },
             u"saved.example"_s}, // saved again, trimmed
        };
        // A fresh harness for each case, so every case starts from the same section and nothing
        // stored leaks from one case to the next.
        for (const auto &c : cases) {
            GuiHarness h;
            writeSection(h.memory, u"LINK"_s,
                         {{u"SAVEEXIT"_s, u"True"_s}, {u"HTTP"_s, u"True"_s}, {u"FTP"_s, u"False"_s},
                          {u"MAILTO"_s, u"False"_s}, {u"NONE"_s, u"False"_s}, {u"URL"_s, u" saved.example "_s},
                          {u"LINK"_s, u"Saved"_s}, {u"TEXT"_s, u""_s}});
            h.navigator.open(BuilderId::Link);
            frmLink *link = h.current<frmLink>();
            QVERIFY(link->SaveRegExit);
            c.visit(link);
            link->goBack();
            QVERIFY2(storedValue(h.memory, u"LINK"_s, u"URL"_s) == c.urlAfter, c.what);
        }
    }

    void exitSavesThenEndsTheProgram()
    {
        GuiHarness h;
        h.navigator.open(BuilderId::Link);
        QPointer<frmLink> link = h.current<frmLink>();
        QVERIFY(trigger(link, u"mnuSaveExit"_s));
        QTest::keyClicks(url(link), u"bye.example"_s);
        QVERIFY(trigger(link, u"mnuExit"_s));
        // Exit saves, because the tick was set, and asks the harness to quit exactly once. The
        // main menu stays hidden and the builder is deleted.
        QCOMPARE(h.quits, 1);
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"URL"_s), u"bye.example"_s);
        QVERIFY(!h.navigator.mainMenu()->isVisible());
        QTRY_VERIFY(!link);
    }

    void mainMenuExitEndsWithoutSaving()
    {
        GuiHarness h;
        QVERIFY(click(h.navigator.mainMenu(), u"imgExit"_s));
        QCOMPARE(h.quits, 1);
        bool exists = true;
        // Exit from the main menu never opens a builder, so LINK is never created. exists starts
        // true, so the call has to clear it.
        storedSection(h.memory, u"LINK"_s, &exists);
        QVERIFY(!exists);
    }

    void closingByTheFrameUnloadsWithoutSaving()
    {
        GuiHarness h;
        h.navigator.open(BuilderId::Link);
        QPointer<frmLink> link = h.current<frmLink>();
        QVERIFY(trigger(link, u"mnuSaveExit"_s));
        QTest::keyClicks(url(link), u"frame.example"_s);
        // Closing the window, unlike Back or Exit, deletes the screen and shows the main menu. It
        // writes nothing despite the tick and does not quit.
        link->close();
        QTRY_VERIFY(!link);
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"URL"_s), QString());
        QVERIFY(h.navigator.mainMenu()->isVisible());
        QCOMPARE(h.quits, 0);
    }

    void jumpSavesShowsTargetThenUnloadsSource()
    {
        // Built with withProbe, so the Body jump lands on ProbeScreen.
        GuiHarness h(withProbe);
        h.navigator.open(BuilderId::Link);
        QPointer<frmLink> link = h.current<frmLink>();
        // Set before the jump so ProbeScreen's showEvent can tell whether this screen was still
        // visible when the target appeared.
        ProbeScreen::watchedSource = link.data();
        QVERIFY(trigger(link, u"mnuSaveExit"_s));
        QTest::keyClicks(url(link), u"jump.example"_s);

        // The jump saves first because the tick is set. It then shows the target while the source
        // is still visible and deletes the source afterwards. The main menu is never shown in
        // between.
        QVERIFY(trigger(link, u"mnuBodymivo"_s));
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"URL"_s), u"jump.example"_s);
        QVERIFY(ProbeScreen::linkAliveWhenShown);
        QVERIFY(h.navigator.current() && h.navigator.current()->objectName() == u"frmProbe"_s);
        QVERIFY(h.navigator.current()->isVisible());
        QTRY_VERIFY(!link);
        QVERIFY(!h.navigator.mainMenu()->isVisible());

        // The link builder's own item does nothing on the link builder.
        h.navigator.current()->goBack();
        h.navigator.open(BuilderId::Link);
        link = h.current<frmLink>();
        // Either the item fires and leaves the same screen in place, or it is disabled. Both pass,
        // and the screen must stay current and visible.
        QVERIFY(trigger(link, u"mnuLinkmivo"_s) || !child<QAction>(link, u"mnuLinkmivo"_s)->isEnabled());
        QCOMPARE(h.navigator.current(), link.data());
        QVERIFY(link->isVisible());
    }

    void useSavedSettingsLoadsAndClears()
    {
        GuiHarness h;
        writeSection(h.memory, u"LINK"_s,
                     {{u"SAVEEXIT"_s, u"False"_s}, {u"HTTP"_s, u"False"_s}, {u"FTP"_s, u"True"_s},
                      {u"MAILTO"_s, u"False"_s}, {u"NONE"_s, u"False"_s}, {u"URL"_s, u"saved.example"_s},
                      {u"LINK"_s, u"Saved"_s}, {u"TEXT"_s, u"!"_s}});
        h.navigator.open(BuilderId::Link);
        frmLink *link = h.current<frmLink>();
        // A whole, readable section brings no reset notice on opening.
        QVERIFY(h.platform.messages.isEmpty());
        QCOMPARE(url(link)->text(), QString()); // saved values only on request

        QAction *useReg = child<QAction>(link, u"mnuUseReg"_s);
        QVERIFY(trigger(link, u"mnuUseReg"_s));
        QVERIFY(useReg->isChecked());
        QCOMPARE(url(link)->text(), u"saved.example"_s);
        QVERIFY(child<QAbstractButton>(link, u"optFTP"_s)->isChecked());

        // Picking it again unticks it and clears the form.
        QVERIFY(trigger(link, u"mnuUseReg"_s));
        QVERIFY(!useReg->isChecked());
        QCOMPARE(url(link)->text(), QString());
        QVERIFY(child<QAbstractButton>(link, u"optHTTP"_s)->isChecked());

        // An edit after loading removes the tick.
        QVERIFY(trigger(link, u"mnuUseReg"_s));
        // Typing after a load removes the tick, since the form no longer matches what was stored.
        QTest::keyClicks(url(link), u"x"_s);
        QVERIFY(!useReg->isChecked());
    }

    void aSectionThatCannotBeReadIsRewritten()
    {
        GuiHarness h;
        // The section lacks MAILTO, NONE, LINK and TEXT, and FTP holds text other than True or
        // False.
        writeSection(h.memory, u"LINK"_s, {{u"SAVEEXIT"_s, u"True"_s}, {u"HTTP"_s, u"False"_s},
                                           {u"FTP"_s, u"maybe"_s}, {u"URL"_s, u"kept.example"_s}});
        h.navigator.open(BuilderId::Link);
        frmLink *link = h.current<frmLink>();
        // SAVEEXIT still reads as True on opening, so the bad FTP value only shows up once the
        // whole section is loaded through Use Saved Settings.
        QVERIFY(link->SaveRegExit);
        QVERIFY(trigger(link, u"mnuUseReg"_s));
        // That load shows the reset notice once and rewrites the section with defaults, and the
        // item still ends up ticked.
        QCOMPARE(h.platform.count(u"Resetting saved settings."_s), 1);
        // The section is whole again; FTP's bad text did not survive.
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"FTP"_s), u"False"_s);
        QCOMPARE(storedValue(h.memory, u"LINK"_s, u"TEXT"_s), QString());
        QVERIFY(child<QAction>(link, u"mnuUseReg"_s)->isChecked());
    }

    void aboutShowsTheMenuVersionAndOpensLinks()
    {
        GuiHarness h;
        QVERIFY(click(h.navigator.mainMenu(), u"imgAbout"_s));
        frmAbout *about = h.navigator.aboutBox();
        QVERIFY(about);
        QVERIFY(about->isModal());
        QCOMPARE(child<QLabel>(about, u"lblVerNumber"_s)->text(),
                 child<QLabel>(h.navigator.mainMenu(), u"lblVersionNumber"_s)->text());
        // The activated link text here is a placeholder. The assertion below shows that the box
        // hands its own fixed page and mail address to the platform, in the order clicked.
        Q_EMIT child<QLabel>(about, u"lblLink"_s)->linkActivated(u"#"_s);
        Q_EMIT child<QLabel>(about, u"lblMailTo"_s)->linkActivated(u"#"_s);
        QCOMPARE(h.platform.opened, (QStringList{frmAbout::homePage(), u"MAILTO:"_s + frmAbout::mailAddress()}));
        QPointer<frmAbout> guard = about;
        QVERIFY(click(about, u"cmdBack"_s));
        // Back closes the box and deletes it.
        QTRY_VERIFY(!guard);

        // From a builder too.
        h.navigator.open(BuilderId::Link);
        QVERIFY(trigger(h.navigator.current(), u"mnuAbout"_s));
        QVERIFY(h.navigator.aboutBox());
        // Closed directly so that no modal box is left open when the harness is torn down.
        h.navigator.aboutBox()->close();
    }

    void aboutColoursAndBands()
    {
        // n -> lit channels: blue, green, red, cyan, magenta, yellow.
        const FadeChannels expected[] = {{false, false, true}, {false, true, false}, {true, false, false},
                                         {false, true, true},  {true, false, true},  {true, true, false}};
        for (int n = 0; n < 6; ++n)
            QCOMPARE(fadeChannelsFor(n), expected[n]);

        // Band height: 768 gives 12, 600 gives 10; light at the top, black at the bottom.
        const QList<FadeBand> bands = fadeBands(768);
        // The gap between the tops of two neighbouring bands is the band height.
        QCOMPARE(bands.at(1).y0 - bands.at(0).y0, 12);
        QCOMPARE(fadeBands(600).at(1).y0 - fadeBands(600).at(0).y0, 10);
        QCOMPARE(bands.first().value, 240);
        // The first band starts above the top edge and overlaps the next, running from -2 to 15
        // with value 240.
        QCOMPARE(bands.first().y0, -2);
        QCOMPARE(bands.first().y1, 15);
        QCOMPARE(bands.last().value, 0);
        // 65 bands for y from 0 to 768 in steps of 12: 768 / 12 + 1.
        QCOMPARE(bands.size(), 65); // y = 0, 12, ..., 768
        // Values never rise from one band to the next going down the screen.
        for (qsizetype i = 1; i < bands.size(); ++i)
            QVERIFY(bands[i].value <= bands[i - 1].value);

        // Opened again and again, the box shows each colour about a sixth of the time.
        GuiHarness h;
        QList<FadeChannels> colours(std::begin(expected), std::end(expected));
        int seen[6] = {};
        // 1200 openings give an expected 200 per colour. The bounds of 140 and 260 allow for
        // random spread but catch a colour that comes up far too rarely or too often.
        for (int i = 0; i < 1200; ++i) {
            frmAbout about(h.ctx, u"V2.99"_s);
            // indexOf relies on FadeChannels equality; -1 would mean a combination outside the six
            // expected.
            const qsizetype n = colours.indexOf(about.channels());
            QVERIFY(n >= 0);
            ++seen[n];
        }
        for (int n : seen)
            QVERIFY2(n > 140 && n < 260, qPrintable(QString::number(n)));
    }
};

// Creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
