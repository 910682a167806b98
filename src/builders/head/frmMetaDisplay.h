#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace mivo {

class Platform;
class TagsBox;

// The page skeleton: shows the page assembled from the META builder and its
// advanced screen, rebuilt every time this window becomes the active one,
// copies it to the clipboard and writes it to a page file.
class frmMetaDisplay : public QWidget
{
    Q_OBJECT
public:
    // `pageText` assembles the page from the fields as they stand.
    frmMetaDisplay(std::function<QString()> pageText, Platform &platform, QWidget *parent = nullptr);

    // The screen that is in front again after "&Return".
    void setReturnTo(QWidget *screen) { m_returnTo = screen; }

    // Assembles the text anew, shows it and selects it whole.
    void rebuild();

public Q_SLOTS:
    void cmdCopyClip_Click();
    void cmdWriteFile_Click();
    void cmdReturn_Click();

protected:
    bool event(QEvent *event) override;

private:
    std::function<QString()> m_pageText;
    Platform &m_platform;
    TagsBox *m_txtTags;
    QPointer<QWidget> m_returnTo;
};

} // namespace mivo
