#pragma once

// Everything the program shows or asks of the desktop goes through this one
// interface: message and input boxes, the colour and file dialogs, the
// clipboard and opening an address. The desktop implementation lives in
// QtPlatform; tests install a scripted fake; the command line prints messages.
// This header needs QtCore only, so toolkit-free code can report through it.

#include <QList>
#include <QString>

#include <optional>

namespace mivo {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

enum class FileDialogMode { Open = 1, Save = 2 };

// One entry of a file dialog's type list: the name shown and its pattern.
struct FileFilter
{
    QString name;
    QString pattern;
};

class Platform
{
public:
    virtual ~Platform() = default;

    // A message box over the active window; returns the button pressed.
    virtual MsgResult messageBox(const QString &text, const QString &title, MsgButtons buttons,
                                 MsgIcon icon) = 0;

    // An input box; nullopt when the author cancels.
    virtual std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                            const QString &defaultText = {}) = 0;

    // The colour dialog (full, solid colours only, custom colours all black).
    // Returns the chosen colour number (red + green*256 + blue*65536), or
    // nullopt on Cancel.
    virtual std::optional<quint32> chooseColor() = 0;

    // The Open (mode Open: the file must exist) or Save (mode Save: asks
    // before overwriting) dialog. The first filter is selected initially;
    // defaultExt (".htm") is appended to a typed name without extension.
    // Returns the chosen path, or the empty string on Cancel.
    virtual QString chooseFile(FileDialogMode mode, const QString &title, const QString &fileName,
                               const QList<FileFilter> &filters, const QString &initialDir,
                               const QString &defaultExt) = 0;

    // Puts plain text on the clipboard.
    virtual void setClipboardText(const QString &text) = 0;

    // Opens a web address or a "MAILTO:" address with the desktop's handler.
    // Failure is silent.
    virtual void openAddress(const QString &target) = 0;
};

// For programs without windows: every dialog answers Cancel, the clipboard
// and the opener do nothing; message boxes go to `report` and answer Cancel.
class HeadlessPlatform : public Platform
{
public:
    MsgResult messageBox(const QString &text, const QString &title, MsgButtons, MsgIcon) override
    {
        report(text, title);
        return MsgResult::Cancel;
    }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<quint32> chooseColor() override { return std::nullopt; }
    QString chooseFile(FileDialogMode, const QString &, const QString &, const QList<FileFilter> &,
                       const QString &, const QString &) override
    {
        return {};
    }
    void setClipboardText(const QString &) override {}
    void openAddress(const QString &) override {}

protected:
    virtual void report(const QString &text, const QString &title) = 0;
};

} // namespace mivo
