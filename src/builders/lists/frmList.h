#pragma once

#include "builders/lists/ListBuilder.h"
#include "shell/BuilderWindow.h"

#include <QList>

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace mivo {

class GridCellEditor;
class TagsBox;
class frmListImgDisp;
class frmTableDirLoad;

// The list builder: ordered, unordered and definition lists typed into
// grids, one tab each, and lists of the images of a folder on the fourth.
// It keeps no settings.
class frmList : public BuilderWindow
{
    Q_OBJECT
public:
    explicit frmList(AppContext &ctx, QWidget *parent = nullptr);
    ~frmList() override;

    // The item count of a tab (the number of grid rows), 0 to 255.
    int itemCount(ListKind kind) const { return tab(kind).items; }

    // The tab's fields and grid as a form.
    ListForm readForm(ListKind kind) const;

    // The directory screen, made on first use and kept while this screen lives.
    frmTableDirLoad *dirScreen();
    // The image list display while it is shown, else null.
    frmListImgDisp *imageDisplay() const { return m_display; }

public Q_SLOTS:
    void buildTags(mivo::ListKind kind);
    void copyTags(mivo::ListKind kind);
    void clearTab(mivo::ListKind kind);

    // The image tab.
    void cmdImgGetDir_Click();
    void cmdImgBuildList_Click();
    void cmdImageClear_Click();

protected:
    // Edit "C&lear Form": the definition, ordered and unordered tabs.
    void clearFields() override;

private:
    struct ListTab
    {
        ListKind kind;
        QComboBox *type = nullptr;  // none on the definition tab
        QLineEdit *start = nullptr; // ordered tab only
        QLineEdit *numItems = nullptr;
        QCheckBox *compact = nullptr;
        QTableWidget *grid = nullptr;
        QLineEdit *edit = nullptr;
        GridCellEditor *editor = nullptr;
        TagsBox *tags = nullptr;
        QPushButton *build = nullptr;
        int items = 0;
    };

    QWidget *buildListPage(ListTab &t);
    void numItemsChanged(ListTab &t);
    void numItemsLeft(ListTab &t);
    void setGridSize(ListTab &t);
    ListTab &tab(ListKind kind) { return m_tabs[size_t(kind)]; }
    const ListTab &tab(ListKind kind) const { return m_tabs[size_t(kind)]; }

    QWidget *buildImagePage();
    void imageKindChosen();
    std::optional<ListKind> imageKind() const;

    QTabWidget *m_sst = nullptr;

    // The image tab.
    QRadioButton *m_optImgOrder = nullptr;
    QRadioButton *m_optImgUnOrder = nullptr;
    QRadioButton *m_optImgDef = nullptr;
    QButtonGroup *m_imgKinds = nullptr;
    QList<QWidget *> m_orderedControls;
    QList<QWidget *> m_unorderedControls;
    QComboBox *m_cmbImgOrType = nullptr;
    QLineEdit *m_txtImgStartNum = nullptr;
    QCheckBox *m_chkImgOrCom = nullptr;
    QComboBox *m_cmbImgUnType = nullptr;
    QCheckBox *m_chkImgUnCom = nullptr;
    QCheckBox *m_chkImgDefCom = nullptr;
    QLineEdit *m_txtImgDir = nullptr;
    QPushButton *m_cmdImgGetDir = nullptr;
    QCheckBox *m_chkImgFolder = nullptr;
    frmTableDirLoad *m_dirScreen = nullptr;
    frmListImgDisp *m_display = nullptr;
    std::array<ListTab, 3> m_tabs{ListTab{ListKind::Ordered}, ListTab{ListKind::Unordered},
                                  ListTab{ListKind::Definition}};
};

} // namespace mivo
