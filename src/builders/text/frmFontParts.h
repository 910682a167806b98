#pragma once

#include "widgets/CrLfText.h"
#include "widgets/NamedControls.h"
#include "widgets/SelectAllOnFocus.h"

// Widget pieces the FONT builder and the special font effects screen share:
// the face boxes and alternate-face lists filled from the main menu's font
// list, check boxes that show a stored check value, and boxes whose whole
// text is selected when they get the focus.

#include "settings/SettingsTable.h"
#include "shell/AppContext.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace mivo {

// The screen fonts of the main menu's list (entries 1 to FontListCount).
QStringList screenFonts(const AppContext &ctx);

// A face box refilled with the screen fonts, showing "Times New Roman".
void refillFaceBox(QComboBox *box, const QStringList &fonts);
// The face box shows its text in that face (the list keeps the usual one).
void setDisplayFace(QComboBox *box, const QString &face);

// An alternate-face list refilled with "(None)" and the screen fonts, only
// "(None)" selected.
void refillAltFaceList(QListWidget *list, const QStringList &fonts);
// The selected entries' texts, in list order.
QStringList selectedEntries(const QListWidget *list);
// Selects exactly the entries whose text is one of `texts`.
void selectEntries(QListWidget *list, const QStringList &texts);

// A check box showing a stored check value (2 shows it greyed), and back.
void showCheck(QCheckBox *box, CheckValue value);
CheckValue checkValue(const QCheckBox *box);

QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent);

} // namespace mivo
