/*
 * Implements Platform with Qt's standard dialogs. Small translators map the program's message
 * icons and button sets to QMessageBox values and back, and every dialog is parented to the
 * currently active window. An empty title falls back to the program title. The colour dialog
 * resets the custom colours on each call, and the file dialog turns the filters and default
 * extension into QFileDialog settings.
 */
#include "platform/QtPlatform.h"

#include "shell/Version.h"
#include "widgets/ColorSwatch.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

QWidget *owner()
{
    // May be null when no window of the program is active; the dialogs then open without a parent.
    return QApplication::activeWindow();
}

QMessageBox::Icon toIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    // None, and any value outside the enum, gives a box without an icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::Ok:
        break;
    }
    // Ok, and any unlisted value, gives a lone OK button.
    return QMessageBox::Ok;
}

MsgResult fromButton(int button)
{
    switch (button) {
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Retry:
        return MsgResult::Retry;
    default:
        // Everything not listed, QMessageBox::Ok included, is reported as Ok.
        return MsgResult::Ok;
    }
}

} // namespace

MsgResult QtPlatform::messageBox(const QString &text, const QString &title, MsgButtons buttons,
                                 MsgIcon icon)
{
    // exec returns the pressed standard button, which fromButton maps back to MsgResult.
    QMessageBox box(toIcon(icon), title.isEmpty() ? programTitle() : title, text, toButtons(buttons),
                    owner());
    return fromButton(box.exec());
}

std::optional<QString> QtPlatform::inputBox(const QString &prompt, const QString &title,
                                            const QString &defaultText)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(owner(), title.isEmpty() ? programTitle() : title,
                                                 prompt, QLineEdit::Normal, defaultText, &ok);
    // ok is false only on Cancel; an accepted empty answer comes back as an empty string, distinct
    // from nullopt.
    if (!ok)
        return std::nullopt;
    return answer;
}

std::optional<quint32> QtPlatform::chooseColor()
{
    // Every call starts with the sixteen custom colours black.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::black);
    // Black is the initial colour; an invalid QColor means the dialog was cancelled.
    const QColor chosen = QColorDialog::getColor(Qt::black, owner());
    if (!chosen.isValid())
        return std::nullopt;
    return numberFromColor(chosen);
}

QStringList fileDialogFilters(const QList<FileFilter> &filters)
{
    QStringList out;
    for (const FileFilter &f : filters) {
        // On this system "*.*" would skip names without a dot.
        const QString pattern = f.pattern == u"*.*"_s ? u"*"_s : f.pattern;
        // Example: {"HTM", "*.htm"} becomes "HTM (*.htm)", and {"All", "*.*"} becomes "All (*)".
        out.append(u"%1 (%2)"_s.arg(f.name, pattern));
    }
    return out;
}

QString QtPlatform::chooseFile(FileDialogMode mode, const QString &title, const QString &fileName,
                               const QList<FileFilter> &filters, const QString &initialDir,
                               const QString &defaultExt)
{
    QFileDialog dialog(owner(), title, initialDir);
    dialog.setNameFilters(fileDialogFilters(filters));
    if (mode == FileDialogMode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Turns overwrite confirmation on explicitly, so Save asks before replacing an existing
        // file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    }
    QString suffix = defaultExt;
    // QFileDialog wants the suffix without its dot: ".htm" becomes "htm"; an empty defaultExt sets
    // no suffix at all.
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    // Cancel, or an accept with no selected file, both give the empty string that callers treat as
    // Cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void QtPlatform::setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

void QtPlatform::openAddress(const QString &target)
{
    // The result of openUrl is dropped, which is what keeps a failure silent.
    QDesktopServices::openUrl(QUrl(target));
}

} // namespace mivo
