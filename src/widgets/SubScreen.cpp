#include "widgets/SubScreen.h"

#include <QCloseEvent>

namespace mivo {

void SubScreen::unload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    hide();
    // The move may have started in one of the screen's own handlers.
    deleteLater();
}

void SubScreen::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_unloading)
        return;
    closedByFrame();
    unload();
}

} // namespace mivo
