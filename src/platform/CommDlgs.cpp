/*
 * Thin helpers that send the screens' colour dialog, file dialog and clipboard copy through the
 * Platform interface, so they behave as the platform passed in does: with HeadlessPlatform the
 * colour dialog returns false and the clipboard stays untouched.
 */
#include "platform/CommDlgs.h"

#include "widgets/ColorSwatch.h"
#include "widgets/TagsBox.h"

namespace mivo {

bool ShowColorDialog(Platform &platform, BackColorTarget &target)
{
    const std::optional<quint32> chosen = platform.chooseColor();
    if (!chosen)
        return false;
    target.setBackColor(*chosen);
    return true;
}

QString ShowFileDialog(Platform &platform, FileDialogMode mode, const QString &title,
                       const QString &fileName, const QList<FileFilter> &filters,
                       const QString &initialDir, const QString &defaultExt)
{
    return platform.chooseFile(mode, title, fileName, filters, initialDir, defaultExt);
}

void CopyTagsToClipboard(Platform &platform, TagsBox &box)
{
    box.selectAllTags();
    platform.setClipboardText(box.tags());
}

} // namespace mivo
