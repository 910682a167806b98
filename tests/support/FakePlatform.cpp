/*
 * Implements the scripted platform. Each dialog call first records its arguments in a public list
 * or counter, then answers from the front of its queue and pops that answer. When a queue is
 * empty, message boxes fall back to an affirmative default and the other dialogs return an empty
 * or absent result. Tests fill the queues before acting and read the records afterwards.
 */
#include "support/FakePlatform.h"

namespace mivo::test {

MsgResult FakePlatform::messageBox(const QString &text, const QString &title, MsgButtons buttons,
                                   MsgIcon icon)
{
    messages.append({text, title, buttons, icon});
    if (!messageAnswers.empty()) {
        const MsgResult answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    // With no queued answer, YesNo and YesNoCancel give Yes, RetryCancel gives Retry, and Ok or
    // OkCancel fall through to Ok.
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgResult::Yes;
    case MsgButtons::RetryCancel:
        return MsgResult::Retry;
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        break;
    }
    return MsgResult::Ok;
}

std::optional<QString> FakePlatform::inputBox(const QString &prompt, const QString &, const QString &)
{
    inputPrompts.append(prompt);
    if (inputAnswers.empty())
        return std::nullopt;
    // A queued nullopt stands for a cancelled box: it is popped, yet returns nullopt like an empty
    // queue.
    const bool given = inputAnswers.front().has_value();
    const QString text = given ? *inputAnswers.front() : QString();
    inputAnswers.pop_front();
    if (!given)
        return std::nullopt;
    return text;
}

std::optional<quint32> FakePlatform::chooseColor()
{
    ++colorDialogs;
    if (colorAnswers.empty())
        return std::nullopt;
    auto answer = colorAnswers.front();
    colorAnswers.pop_front();
    return answer;
}

QString FakePlatform::chooseFile(FileDialogMode mode, const QString &title, const QString &fileName,
                                 const QList<FileFilter> &filters, const QString &initialDir,
                                 const QString &defaultExt)
{
    fileDialogs.append({mode, title, fileName, filters, initialDir, defaultExt});
    // An empty queue gives an empty string, the same as a cancelled dialog.
    if (fileAnswers.empty())
        return {};
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

void FakePlatform::setClipboardText(const QString &text)
{
    clipboard = text;
}

void FakePlatform::openAddress(const QString &target)
{
    opened.append(target);
}

QStringList FakePlatform::messageTexts() const
{
    QStringList texts;
    for (const auto &m : messages)
        texts.append(m.text);
    return texts;
}

int FakePlatform::count(const QString &text) const
{
    int n = 0;
    for (const auto &m : messages)
        n += m.text == text ? 1 : 0;
    return n;
}

} // namespace mivo::test
