/*
 * Appends the three settings actions to the end of a File menu, gives each an object name so
 * screens can find it, and returns pointers to them.
 */
#include "shell/SettingsMenu.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace mivo {

SettingsMenuItems addSettingsItems(QMenu *file, const QString &useSavedCaption, const QString &saveExitCaption)
{
    SettingsMenuItems items{};
    items.useReg = file->addAction(useSavedCaption);
    items.useReg->setObjectName(u"mnuUseReg"_s);
    items.useReg->setCheckable(true);
    // The separator keeps the checkable "Use Saved" toggle apart from the two save items.
    file->addSeparator();
    items.saveNow = file->addAction(u"Save Settings Now"_s);
    items.saveNow->setObjectName(u"mnuSaveNow"_s);
    items.saveExit = file->addAction(saveExitCaption);
    items.saveExit->setObjectName(u"mnuSaveExit"_s);
    items.saveExit->setCheckable(true);
    return items;
}

} // namespace mivo
