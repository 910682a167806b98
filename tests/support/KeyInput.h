#pragma once

// Keys as the keyboard sends them, with their text: unlike QTest::keyClicks
// these carry any Unicode text, a character outside the BMP as one key.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace mivo::test {

inline void press(QWidget *target, Qt::Key key, const QString &text,
                  Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &up);
}

// Types text key by key into `target`, or into whatever has the focus when
// `target` is null (a key may move the focus, as the first key on a grid does).
inline void type(QWidget *target, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QWidget *to = target ? target : QApplication::focusWidget();
        if (to)
            press(to, Qt::Key_unknown, text.mid(i, n));
        i += n - 1;
    }
}

} // namespace mivo::test
