/*
 * Shows the page skeleton through TagsDisplay and adds a Write File button that saves the shown
 * text to a page file. The page text comes from the callback given at construction, which is
 * called again on each rebuild.
 */
#include "builders/head/frmMetaDisplay.h"

#include "builders/head/PageFile.h"
#include "platform/CommDlgs.h"
#include "widgets/NamedControls.h"
#include "widgets/TagsBox.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace mivo {

frmMetaDisplay::frmMetaDisplay(std::function<QString()> pageText, Platform &platform, QWidget *parent)
    : TagsDisplay(u"frmMetaDisplay"_s, platform, parent), m_pageText(std::move(pageText))
{
    // The button goes into the display's own button row through addButton, next to the buttons
    // TagsDisplay already provides.
    QPushButton *write = named<QPushButton>(u"cmdWriteFile"_s, u"&Write File"_s, this);
    connect(write, &QPushButton::clicked, this, &frmMetaDisplay::cmdWriteFile_Click);
    addButton(write);
    resize(600, 440);
}

void frmMetaDisplay::rebuild()
{
    // The callback reads the builder fields as they stand, so each rebuild reflects the latest
    // edits.
    showTags(m_pageText());
}

void frmMetaDisplay::cmdWriteFile_Click()
{
    // The text as it stands now: the dialog brings a fresh activation.
    const QString text = tagsBox()->tags();
    const QString path =
        ShowFileDialog(platform(), FileDialogMode::Save, pageFileDialogTitle(), pageFileDefaultName(),
                       pageFileFilters(), QString(), pageFileDefaultExtension());
    if (path.isEmpty())
        return; // cancelled: nothing written, nothing shown
    // Only a failed write produces a message; a successful one shows nothing.
    if (const std::optional<RuntimeError> error = writePageFile(path, text))
        platform().messageBox(fileErrorMessage(*error), u"ERROR!"_s, MsgButtons::Ok, MsgIcon::Critical);
}

} // namespace mivo
