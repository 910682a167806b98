// Tab walks every screen in reading order: along a row from left to right,
// down a column from top to bottom.

#include "support/GuiHarness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

struct Stop
{
    QString name;
    QPoint at;
};

// The named controls Tab stops at, in the order it reaches them.
QList<Stop> tabStops(QWidget *window)
{
    QList<Stop> stops;
    QWidget *w = window;
    while ((w = w->nextInFocusChain()) != window) {
        if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // A combo's own line box and a tab control's bar stand where their owner stands.
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s) || qobject_cast<QTabWidget *>(w) ||
            qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        stops.append({w->objectName(), w->mapTo(window, QPoint(0, 0))});
    }
    return stops;
}

// The first pair of stops that Tab takes against reading order, or empty.
QString againstReadingOrder(QWidget *window)
{
    constexpr int slack = 4;
    const QList<Stop> stops = tabStops(window);
    for (qsizetype i = 0; i < stops.size(); ++i)
        for (qsizetype j = i + 1; j < stops.size(); ++j) {
            const QPoint a = stops[i].at, b = stops[j].at;
            const bool sameRow = qAbs(a.y() - b.y()) <= slack, sameColumn = qAbs(a.x() - b.x()) <= slack;
            if ((sameRow && b.x() < a.x()) || (sameColumn && !sameRow && b.y() < a.y()))
                return stops[i].name + u" before "_s + stops[j].name;
        }
    return {};
}

// Opens a screen of the builder in front by a button, or nothing.

QWidget *openedBy(GuiHarness &h, const QString &button, const QString &screen)
{
    QWidget *builder = h.navigator.current();
    if (!click(builder, button))
        return nullptr;
    QTest::qWait(20);
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == screen && top->isVisible())
            return top;
    return nullptr;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tabFollowsReadingOrder_data()
    {
        QTest::addColumn<BuilderId>("builder");
        QTest::addColumn<QString>("button"); // opens the screen to walk; empty: the builder itself
        QTest::addColumn<QString>("screen");
        for (BuilderId id : kAllBuilders)
            QTest::addRow("%s", qPrintable(builderMenuEntry(id).menuName)) << id << QString() << QString();
        QTest::addRow("page skeleton") << BuilderId::Meta << u"cmdBuildTags"_s << u"frmMetaDisplay"_s;
        QTest::addRow("advanced META") << BuilderId::Meta << u"cmdAdvanced"_s << u"frmMetaAdv"_s;
        QTest::addRow("font effects") << BuilderId::Font << u"cmdSpecial"_s << u"frmFontSpec"_s;
        QTest::addRow("table display") << BuilderId::Table << u"cmdBuildTags"_s << u"frmTableDisplay"_s;
    }

    void tabFollowsReadingOrder()
    {
        QFETCH(BuilderId, builder);
        QFETCH(QString, button);
        QFETCH(QString, screen);
        GuiHarness h;
        h.navigator.open(builder);
        QWidget *window = button.isEmpty() ? h.navigator.current() : openedBy(h, button, screen);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(tabStops(window).size() > 1);
        QCOMPARE(againstReadingOrder(window), QString());
    }

    // Enter in a one-line box of a builder presses "&Build Tags", the button
    // drawn as the screen's default.
    void enterInATextBoxBuilds_data()
    {
        QTest::addColumn<BuilderId>("builder");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tags");
        QTest::addRow("link address") << BuilderId::Link << u"txtURL"_s << u"txtTags"_s;
        QTest::addRow("body colour") << BuilderId::Body << u"txtTextColor"_s << u"txtTags"_s;
        QTest::addRow("font text") << BuilderId::Font << u"txtPreview1"_s << u"txtFontHtml1"_s;
        QTest::addRow("font face") << BuilderId::Font << u"cmbFont"_s << u"txtFontHtml1"_s;
    }

    void enterInATextBoxBuilds()
    {
        QFETCH(BuilderId, builder);
        QFETCH(QString, box);
        QFETCH(QString, tags);
        GuiHarness h;
        h.navigator.open(builder);
        QWidget *w = h.navigator.current();
        QWidget *target = child<QWidget>(w, box);
        QVERIFY(target);
        if (auto *combo = qobject_cast<QComboBox *>(target))
            target = combo->lineEdit();
        QVERIFY(target);
        auto *shown = child<QPlainTextEdit>(w, tags);
        QVERIFY(shown);
        QVERIFY(shown->toPlainText().isEmpty());
        target->setFocus();
        QTest::keyClicks(target, u"x"_s);
        QTest::keyClick(target, Qt::Key_Return);
        QVERIFY(!shown->toPlainText().isEmpty());
    }

    // Windows that only show something, with one command to close them,
    // close on Escape like the dialogs, from whichever control has the focus.
    void escapeClosesDisplayWindows_data()
    {
        QTest::addColumn<BuilderId>("builder");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addRow("page skeleton") << BuilderId::Meta << u"cmdBuildTags"_s << u"frmMetaDisplay"_s;
        QTest::addRow("table display") << BuilderId::Table << u"cmdBuildTags"_s << u"frmTableDisplay"_s;
        QTest::addRow("body preview") << BuilderId::Body << u"cmdPreview"_s << u"frmBodyDisplay"_s;
    }

    void escapeClosesDisplayWindows()
    {
        QFETCH(BuilderId, builder);
        QFETCH(QString, button);
        QFETCH(QString, screen);
        GuiHarness h;
        h.navigator.open(builder);
        QWidget *owner = h.navigator.current();
        QStringList names;
        for (qsizetype i = 0; names.isEmpty() || i < names.size(); ++i) {
            QPointer<QWidget> window = openedBy(h, button, screen);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            if (names.isEmpty())
                for (const QWidget *w : window->findChildren<QWidget *>())
                    if (w->isVisibleTo(window) && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
                        names.append(w->objectName());
            QVERIFY(!names.isEmpty());
            QWidget *from = window->findChild<QWidget *>(names[i]);
            QVERIFY(from);
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Escape);
            QTRY_VERIFY2(!window || !window->isVisible(), qPrintable(names[i]));
            QVERIFY(owner->isVisible());
        }
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
