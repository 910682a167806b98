#pragma once

// A scripted platform for tests: records every message box, answers
// dialogs from queues, and keeps the clipboard and opened addresses.

#include "platform/Platform.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

namespace mivo::test {

struct RecordedMessage
{
    QString text;
    QString title;
    MsgButtons buttons;
    MsgIcon icon;
};

struct RecordedFileDialog
{
    FileDialogMode mode;
    QString title;
    QString fileName;
    QList<FileFilter> filters;
    QString initialDir;
    QString defaultExt;
};

class FakePlatform : public Platform
{
public:
    MsgResult messageBox(const QString &text, const QString &title, MsgButtons buttons,
                         MsgIcon icon) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                    const QString &defaultText) override;
    std::optional<quint32> chooseColor() override;
    QString chooseFile(FileDialogMode mode, const QString &title, const QString &fileName,
                       const QList<FileFilter> &filters, const QString &initialDir,
                       const QString &defaultExt) override;
    void setClipboardText(const QString &text) override;
    void openAddress(const QString &target) override;

    // Answers given in order; when a queue is empty: Ok/Yes for message
    // boxes, Cancel for dialogs and input boxes.
    std::deque<MsgResult> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<quint32>> colorAnswers;
    std::deque<QString> fileAnswers;

    QList<RecordedMessage> messages;
    QStringList inputPrompts;
    int colorDialogs = 0;
    QList<RecordedFileDialog> fileDialogs;
    QString clipboard;
    QStringList opened;

    // The texts of the messages shown, in order.
    QStringList messageTexts() const;
    // How many messages with that text were shown.
    int count(const QString &text) const;
};

} // namespace mivo::test
