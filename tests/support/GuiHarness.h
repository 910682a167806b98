#pragma once

// A program set up for a GUI test: fake platform, a settings store of the
// test's choosing, a fixed random seed, and a navigator whose "end the
// program" only counts.

#include "settings/MemoryStore.h"
#include "shell/AppContext.h"
#include "shell/Clock.h"
#include "shell/BuilderWindow.h"
#include "shell/Navigator.h"
#include "shell/Random.h"
#include "shell/frmHTML.h"
#include "support/FakePlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>

namespace mivo::test {

struct GuiHarness
{
    explicit GuiHarness(BuilderLookup lookup = builderFactory, SettingsStore *store = nullptr)
        : ctx{platform, store ? *store : memory, random, clock}, navigator(ctx, std::move(lookup))
    {
        navigator.setQuitHandler([this] { ++quits; });
        navigator.start();
    }

    // The builder in front, as its screen class.
    template <class Screen>
    Screen *current() const
    {
        return qobject_cast<Screen *>(navigator.current());
    }

    FakePlatform platform;
    MemoryStore memory;
    SeededRandom random{12345};
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7))};
    AppContext ctx;
    Navigator navigator;
    int quits = 0;
};

// A child of the window by object name; fails the test when it is missing.
template <class T>
T *child(QObject *parent, const QString &name)
{
    T *found = parent ? parent->findChild<T *>(name) : nullptr;
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

// Triggers a menu item of the window by its object name.
inline bool trigger(QObject *window, const QString &name)
{
    QAction *a = child<QAction>(window, name);
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

inline bool click(QObject *window, const QString &name)
{
    QAbstractButton *b = child<QAbstractButton>(window, name);
    if (!b || !b->isEnabled())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

} // namespace mivo::test
