#pragma once

// The settings items of a File menu: "Use Saved Settings", a separator,
// "Save Settings Now" and "Save Settings On Exit". Each screen connects them
// to its own handlers.

#include <QString>

class QAction;
class QMenu;

namespace mivo {

struct SettingsMenuItems
{
    QAction *useReg;   // mnuUseReg, checkable
    QAction *saveNow;  // mnuSaveNow
    QAction *saveExit; // mnuSaveExit, checkable
};

SettingsMenuItems addSettingsItems(QMenu *file, const QString &useSavedCaption = QStringLiteral("Use Saved Settings"),
                                   const QString &saveExitCaption = QStringLiteral("Save Settings On Exit"));

} // namespace mivo
