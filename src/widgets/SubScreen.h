#pragma once

// A screen a builder opens over itself (the effects screen, the frame
// attribute grid). Leaving it unloads it: hidden at once, deleted once the
// handler that asked has returned. Closing it by its window frame unloads it
// too, after closedByFrame() has brought its builder back, shown first so
// that closing this window does not end the program.

#include <QMainWindow>

namespace mivo {

class SubScreen : public QMainWindow
{
public:
    using QMainWindow::QMainWindow;

    // Discards the screen (its builder's unload does this too).
    void unload();
    bool isUnloading() const { return m_unloading; }

protected:
    // Closed by the window frame, not on the way out: the builder comes back.
    virtual void closedByFrame() = 0;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_unloading = false;
};

} // namespace mivo
