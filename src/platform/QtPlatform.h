#pragma once

#include "platform/Platform.h"

namespace mivo {

// The desktop's own dialogs, clipboard and address opener.
class QtPlatform : public Platform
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
};

// The type list of a file dialog: "HTM (*.htm)" and so on; "*.*" means every file.
QStringList fileDialogFilters(const QList<FileFilter> &filters);

} // namespace mivo
