/*
 * Helpers shared by the font screens: they fill face combo boxes and alternate-face lists from the
 * main menu's font list, move list selections and tri-state check values between widgets and
 * stored values, and make named buttons. The list that screenFonts returns is what refillFaceBox
 * and refillAltFaceList take, so the face boxes and lists all hold the same fonts.
 */
#include "builders/text/frmFontParts.h"

#include "builders/text/FontBuilder.h"
#include "shell/Navigator.h"
#include "shell/frmHTML.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace mivo {

QStringList screenFonts(const AppContext &ctx)
{
    QStringList fonts;
    // With no navigator or no main menu the result is an empty list, and the boxes are then
    // refilled with no fonts.
    const frmHTML *menu = ctx.navigator ? ctx.navigator->mainMenu() : nullptr;
    if (!menu)
        return fonts;
    const FontList *list = menu->lstFonts();
    // Entry 0 is skipped, and the count of later entries is capped by FontListCount. For example,
    // with FontListCount 50 and 30 entries, last is 29 and mid(1, 29) gives entries 1 to 29. With
    // no entries, last is -1, std::max makes it 0, and the result is empty.
    const int last = std::min<int>(menu->FontListCount, list->count() - 1);
    return list->entries().mid(1, std::max(last, 0));
}

void refillFaceBox(QComboBox *box, const QStringList &fonts)
{
    box->clear();
    box->addItems(fonts);
    // findText gives -1 when the default face is not among the fonts, which clears the current
    // index. The edit text is set afterwards, so the box still shows the default face.
    box->setCurrentIndex(box->findText(defaultFace()));
    box->setEditText(defaultFace());
    setDisplayFace(box, defaultFace());
}

void setDisplayFace(QComboBox *box, const QString &face)
{
    if (QLineEdit *edit = box->lineEdit()) {
        QFont f = box->font();
        f.setFamilies({face});
        edit->setFont(f);
    }
}

void refillAltFaceList(QListWidget *list, const QStringList &fonts)
{
    list->clear();
    list->addItem(noneEntry());
    list->addItems(fonts);
    // NoUpdate moves the current row to "(None)" without touching the selection that the line
    // before set.
    list->item(0)->setSelected(true);
    list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

QStringList selectedEntries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            texts.append(list->item(i)->text());
    }
    return texts;
}

void selectEntries(QListWidget *list, const QStringList &texts)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        // Every entry is set one way or the other, so an earlier selection whose text is not in
        // texts is cleared. Duplicates in texts change nothing.
        item->setSelected(texts.contains(item->text()));
    }
}

void showCheck(QCheckBox *box, CheckValue value)
{
    // Only value 2 turns tri-state on. Any other value turns it off, so the user's clicks cycle
    // just checked and unchecked, and every value other than 1 shows unchecked.
    if (value == 2) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
    } else {
        box->setTristate(false);
        box->setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

CheckValue checkValue(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        break;
    }
    return 0;
}

QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // With auto-default off, pressing Enter in a field does not press this button.
    b->setAutoDefault(false);
    return b;
}

} // namespace mivo
