// Screens open where the author is looking (over the screen they take the
// place of, wholly on the screen) and the keyboard works from the start.

#include "builders/body/frmBody.h"
#include "builders/body/frmBodySchemes.h"
#include "builders/effects/frmFontEffects.h"
#include "builders/images/frmImageAnchor.h"
#include "builders/tables/frmTableDirLoad.h"
#include "builders/text/frmFont.h"
#include "support/GuiHarness.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace mivo;
using namespace mivo::test;

namespace {

QRect freeArea(const QWidget *w)
{
    // availableGeometry is the screen's area that windows may use. Every window placed by these
    // tests must lie wholly inside it.
    return w->screen()->availableGeometry();
}

// The first two controls of the window that touch or overlap, or empty.
QString controlsThatTouch(QWidget *window)
{
    // Collects the named, visible buttons, line edits, combos, item views and labels with text.
    // Widgets whose parent is a combo are left out, so a combo's own parts are not compared with
    // the combo.
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(w);
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
                             qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractItemView *>(w) ||
                             (label && !label->text().isEmpty());
        if (control && w->isVisibleTo(window) && !qobject_cast<QComboBox *>(w->parentWidget()) &&
            !w->objectName().isEmpty())
            controls.append(w);
    }
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls[i], *b = controls[j];
            // A control that contains another always overlaps it, so such pairs are skipped.
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            // Each rectangle is mapped into the window's coordinates, so controls in different
            // containers can be compared.
            const QRect ra(a->mapTo(window, QPoint(0, 0)), a->size());
            const QRect rb(b->mapTo(window, QPoint(0, 0)), b->size());
            // Growing one rectangle by a pixel on each side also catches controls that only touch.
            // For example, QRect(0,0,10,10) and QRect(10,0,10,10) do not intersect, but the first
            // grown to (-1,-1,12,12) reaches x = 10.
            if (ra.adjusted(-1, -1, 1, 1).intersects(rb))
                return a->objectName() + u" and "_s + b->objectName();
        }
    // An empty string means no pair was found, which is what the tests compare against.
    return {};
}

} // namespace

class PlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screensOpenOverTheOneTheyReplace_data()
    {
        QTest::addColumn<QPoint>("menuAt");
        // The menu is placed in turn at the top left, near the bottom right (where centring on it
        // could push a window off the screen), and partly off the screen.
        QTest::newRow("middle") << QPoint(60, 50);
        QTest::newRow("near the bottom right corner") << QPoint(700, 520);
        QTest::newRow("partly off the screen") << QPoint(-300, -200);
    }

    void screensOpenOverTheOneTheyReplace()
    {
        QFETCH(QPoint, menuAt);
        GuiHarness h;
        frmHTML *menu = h.navigator.mainMenu();
        menu->move(menuAt);
        // The free area of the menu's screen is taken once and used for every window that follows.
        const QRect free = freeArea(menu);
        // A window that fits is centred on the one it replaces unless that
        // would put part of it off the screen.
        auto expectOver = [&](const QWidget *w, const QRect &replaced) {
            const QRect g = w->frameGeometry();
            // On failure the message shows the window's frame as x,y widthxheight.
            QVERIFY2(free.contains(g), qPrintable(u"%1,%2 %3x%4"_s.arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
            QRect centred = g;
            centred.moveCenter(replaced.center());
            // Centring is only required when a centred copy fits. Centres may differ by at most 2
            // in Manhattan length to allow for rounding: an offset of (1,1) passes, (2,1) does
            // not.
            if (free.contains(centred))
                QVERIFY((g.center() - replaced.center()).manhattanLength() <= 2);
        };

        // The menu's place is taken before Link opens, because that is where Link must stand.
        const QRect menuPlace = menu->frameGeometry();
        h.navigator.open(BuilderId::Link);
        BuilderWindow *link = h.navigator.current();
        QVERIFY(link);
        expectOver(link, menuPlace);

        const QRect linkPlace = link->frameGeometry();
        h.navigator.jump(link, BuilderId::Font);
        auto *font = h.current<frmFont>();
        QVERIFY(font);
        expectOver(font, linkPlace);

        // The effects screen stands where the FONT builder stood, and back.
        QVERIFY(click(font, u"cmdSpecial"_s));
        // The effects screen must stand over the FONT builder, and when it is cancelled the
        // builder must stand where the effects screen was.
        frmFontSpec *special = font->specialScreen();
        QVERIFY(special);
        expectOver(special, font->frameGeometry());
        const QRect specialPlace = special->frameGeometry();
        QVERIFY(click(special, u"cmdCancel"_s));
        expectOver(font, specialPlace);

        const QRect fontPlace = font->frameGeometry();
        // Going back from FONT shows the main menu again over FONT's last place.
        font->goBack();
        QVERIFY(menu->isVisible());
        expectOver(menu, fontPlace);
    }

    void aWindowLargerThanTheScreenIsMadeToFit()
    {
        GuiHarness h;
        frmHTML *menu = h.navigator.mainMenu();
        const QRect free = freeArea(menu);
        // The menu is made 400 wider and 300 taller than the free area. After Link opens and
        // closes again, the menu must be brought wholly inside that area.
        menu->resize(free.width() + 400, free.height() + 300);
        h.navigator.open(BuilderId::Link);
        h.navigator.back(h.navigator.current());
        QVERIFY(free.contains(menu->frameGeometry()));
    }

    // Dialogs keep a gap between their controls.
    void dialogControlsStandApart()
    {
        GuiHarness h;
        frmTableDirLoad folders(h.platform);
        frmImageAnchor anchor;
        h.navigator.open(BuilderId::Body);
        QVERIFY(click(h.navigator.current(), u"cmdSchemeEdit"_s));
        QWidget *schemes = h.current<frmBody>()->schemeManager();
        QVERIFY(schemes);
        // The casts give the initializer list a single element type.
        for (QWidget *dialog : {static_cast<QWidget *>(&folders), static_cast<QWidget *>(&anchor), schemes}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCOMPARE(controlsThatTouch(dialog), QString());
            // resize(1,1) leaves each dialog at the smallest size its layout allows.
            dialog->resize(1, 1); // at their smallest too
            QApplication::processEvents();
            QCOMPARE(controlsThatTouch(dialog), QString());
        }
    }

    // A larger main menu spreads out around its picture buttons: each keeps
    // its height, so the caption stays right under the picture.
    void mainMenuButtonsKeepTheirHeightWhenEnlarged()
    {
        GuiHarness h;
        frmHTML *menu = h.navigator.mainMenu();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // The picture buttons are the tool buttons whose names start with "img". There must be
        // exactly 12.
        const QList<QToolButton *> buttons = menu->findChildren<QToolButton *>(QRegularExpression(u"^img"_s));
        QCOMPARE(buttons.size(), 12);
        menu->resize(menu->width() * 2, menu->height() * 2);
        QApplication::processEvents();
        for (QToolButton *b : buttons) {
            // After the doubling a button may grow wider than its size hint but not taller.
            QVERIFY2(b->height() <= b->sizeHint().height(), qPrintable(b->objectName()));
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
        }
        QCOMPARE(controlsThatTouch(menu), QString());
    }

    // The main menu starts with the first builder that can be opened; the
    // keyboard still drives it after a menu was closed with Escape.
    void keyboardWorksFromTheStart()
    {
        GuiHarness h;
        frmHTML *menu = h.navigator.mainMenu();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QWidget *first = nullptr;
        // The button that must hold the focus is the first enabled "img" button in findChildren
        // order.
        for (QToolButton *b : menu->findChildren<QToolButton *>()) {
            if (b->isEnabled() && b->objectName().startsWith(u"img"_s)) {
                first = b;
                break;
            }
        }
        QVERIFY(first);
        QCOMPARE(QApplication::focusWidget(), first);

        // Alt+F opens a popup, and Escape must close it.
        QTest::keyClick(menu, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // A second Escape with no popup open must leave the focus on the first picture button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), first);

        // Return on the focused button opens a builder and hides the main menu.
        QTest::keyClick(first, Qt::Key_Return);
        QTRY_VERIFY(h.navigator.current());
        QVERIFY(!menu->isVisible());
    }
};

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
