#pragma once

// The colour dialog and copy routines the screens share.

#include "platform/Platform.h"

namespace mivo {

class BackColorTarget;
class TagsBox;

// Opens the colour dialog; on OK the target takes the chosen colour and the
// result is true, on Cancel the target is left as it was.
bool ShowColorDialog(Platform &platform, BackColorTarget &target);

// The file dialog (mode Open or Save); the chosen path, or "" on Cancel.
QString ShowFileDialog(Platform &platform, FileDialogMode mode, const QString &title,
                       const QString &fileName, const QList<FileFilter> &filters,
                       const QString &initialDir, const QString &defaultExt);

// "Copy To Clipboard": selects the whole text of the box and puts it on the
// clipboard as plain text. The selection stays visible.
void CopyTagsToClipboard(Platform &platform, TagsBox &box);

} // namespace mivo
