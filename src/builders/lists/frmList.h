#pragma once

#include "builders/lists/ListBuilder.h"
#include "shell/BuilderWindow.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace mivo {

class GridCellEditor;
class TagsBox;

// The list builder: ordered, unordered and definition lists typed into
// grids, one tab each. It keeps no settings.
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

public Q_SLOTS:
    void buildTags(mivo::ListKind kind);
    void copyTags(mivo::ListKind kind);
    void clearTab(mivo::ListKind kind);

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

    QTabWidget *m_sst = nullptr;
    std::array<ListTab, 3> m_tabs{ListTab{ListKind::Ordered}, ListTab{ListKind::Unordered},
                                  ListTab{ListKind::Definition}};
};

} // namespace mivo
