#pragma once

#include "builders/frames/FrameGrid.h"
#include "shell/AppContext.h"
#include "widgets/SubScreen.h"

#include <QPointer>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace mivo {

class GridCellEditor;
class RotatedLabel;
class TagsBox;
class frmFrame;

// The frame attribute grid: a line per frame row (or column) and one per
// frame of it, edited in place, and the FRAMESET markup built from them.
// The frameset builder hides itself to show it; Back shows the builder again.
class frmFrameAttribs : public SubScreen
{
    Q_OBJECT
public:
    frmFrameAttribs(AppContext &ctx, frmFrame *frameScreen);
    ~frmFrameAttribs() override;

    // Copied from the frameset builder when the grid is set up.
    bool RowColSwitch = true;
    int NumRows = 0;
    int NumCols = 0;
    int TotalRows = 0;

    // The grid's cells, and back (the cells keep their colours).
    FrameGrid readGrid() const;
    void showGrid(const FrameGrid &grid);

    GridCellEditor *cellEditor() const { return m_editor; }

public Q_SLOTS:
    void cmdBuildTags_Click();
    void cmdCopy_Click();
    void mnuClearTags_Click();
    void Clear(); // "C&lear Form": the grid set up afresh from the builder's counts
    void goBack(); // "Ba&ck", File "Ba&ck To Frame Mivo"

protected:
    void closedByFrame() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void setupGrid();
    void placeHeadings();
    void fitColumns();
    void applyDefault(FrameDefault which, const QComboBox *combo);

    AppContext &m_ctx;
    QPointer<frmFrame> m_frameScreen;
    QTableWidget *m_grid = nullptr;
    GridCellEditor *m_editor = nullptr;
    QWidget *m_headingStrip = nullptr;
    std::array<QLabel *, 13> m_lblHead{};
    QLabel *m_lblAcross = nullptr;
    RotatedLabel *m_rtVertical = nullptr;
    QComboBox *m_cmbEqualDefault = nullptr;
    QComboBox *m_cmbScrollDefault = nullptr;
    QComboBox *m_cmbResizeDefault = nullptr;
    TagsBox *m_txtTags = nullptr;
};

} // namespace mivo
