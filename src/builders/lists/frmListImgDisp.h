#pragma once

#include "builders/lists/ImageList.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace mivo {

class GridCellEditor;
class Platform;
class TagsBox;

// What the list builder's image tab hands to the image list display.
struct ImageListSetup
{
    std::optional<ListKind> kind;
    QString type = kDefaultListType.toString();
    QString start;
    bool compact = false;
    bool useFolders = true;
    QString folder;
    QStringList files; // as the folder lists them
};

// The image list display: the folder's images in a grid of sources and
// editable descriptions, and the list built from them. Modal; made afresh for
// every "&Build List".
class frmListImgDisp : public QDialog
{
    Q_OBJECT
public:
    frmListImgDisp(Platform &platform, const ImageListSetup &setup, QWidget *parent = nullptr);

    // The list kind (1 ordered, 2 unordered, 3 definition, 0 none) and the
    // number of images, both set when the screen loads.
    int ListKindNumber = 0;
    int ImageCount = 0;

    ImageListForm readForm() const;

public Q_SLOTS:
    void cmdBuildTags_Click();
    void cmdCopy_Click();

private:
    Platform &m_platform;
    ImageListSetup m_setup;
    QTableWidget *m_fgListImg;
    QLineEdit *m_txtEdit;
    GridCellEditor *m_editor;
    QLineEdit *m_txtPageTitle;
    QCheckBox *m_chkFullHTML;
    TagsBox *m_txtTags;
};

} // namespace mivo
