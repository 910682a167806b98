#pragma once

#include "widgets/TagsDisplay.h"

#include <functional>

namespace mivo {

// The page skeleton: shows the page assembled from the META builder and its
// advanced screen, rebuilt every time this window becomes the active one,
// copies it to the clipboard and writes it to a page file.
class frmMetaDisplay : public TagsDisplay
{
    Q_OBJECT
public:
    // `pageText` assembles the page from the fields as they stand.
    frmMetaDisplay(std::function<QString()> pageText, Platform &platform, QWidget *parent = nullptr);

    // Assembles the text anew, shows it and selects it whole.
    void rebuild() override;

public Q_SLOTS:
    void cmdWriteFile_Click();

private:
    std::function<QString()> m_pageText;
};

} // namespace mivo
