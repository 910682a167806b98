/*
 * Measures start-up: installStartupProbe hangs an ExposeWatch on the main menu's window, which
 * prints the elapsed time at the first expose, then a timer prints resident memory from /proc and
 * quits.
 */
#include "shell/StartupProbe.h"

#include "shell/Navigator.h"
#include "shell/frmHTML.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace mivo {

namespace {

qint64 nowNs()
{
    // The system clock, not a steady clock, so the value shares the epoch of the launch time read
    // from the environment.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

QByteArray residentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "unknown";
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0);
    }
    return "unknown";
}

class ExposeWatch : public QObject
{
public:
    ExposeWatch(qint64 launchedNs, QObject *parent) : QObject(parent), m_launched(launchedNs) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        // m_done keeps the report to the first expose that finds the window exposed.
        if (event->type() == QEvent::Expose && window && window->isExposed() && !m_done) {
            m_done = true;
            std::fprintf(stderr, "startup_ms=%.2f\n", double(nowNs() - m_launched) / 1e6);
            std::fflush(stderr);
            QTimer::singleShot(3000, qApp, [] {
                std::fprintf(stderr, "rss_kib=%s\n", residentKib().constData());
                std::fflush(stderr);
                QCoreApplication::quit();
            });
        }
        // Returning false lets every event reach the window as usual.
        return false;
    }

private:
    qint64 m_launched;
    bool m_done = false;
};

} // namespace

void installStartupProbe(Navigator &navigator)
{
    bool ok = false;
    const qint64 launched = qEnvironmentVariable("MIVO_STARTUP_PROBE").toLongLong(&ok);
    // An unset or non-numeric variable, or no main menu, leaves the program untouched.
    if (!ok || !navigator.mainMenu())
        return;
    QWindow *window = navigator.mainMenu()->windowHandle();
    if (!window)
        return;
    window->installEventFilter(new ExposeWatch(launched, window));
}

} // namespace mivo
