/*
 * Builds a modal dialog that lists a folder's images in a grid of sources and editable
 * descriptions, with a page title field, a full-HTML checkbox and a tags box, and turns them into
 * list tags. The constructor lays out the widgets, fills the grid from imageListRows for the
 * setup's folder, files and folder flag, and records ImageCount and ListKindNumber. Build Tags
 * commits any cell still being typed, then passes readForm's result to buildImageListTags and
 * shows the tags. Copy hands the tags box to CopyTagsToClipboard, and Back rejects the dialog.
 */
#include "builders/lists/frmListImgDisp.h"

#include "platform/CommDlgs.h"
#include "widgets/LineBox.h"
#include "widgets/GradientTitle.h"
#include "widgets/GridCellEditor.h"
#include "widgets/NamedControls.h"
#include "widgets/RotatedLabel.h"
#include "widgets/TagsBox.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// Maps the optional kind to the public ListKindNumber: none gives 0, ordered 1, unordered 2.
// Definition breaks out of the switch to the final return, so it gets 3, as does any value the
// switch does not name.
int kindNumber(const std::optional<ListKind> &kind)
{
    if (!kind)
        return 0;
    switch (*kind) {
    case ListKind::Ordered:
        return 1;
    case ListKind::Unordered:
        return 2;
    case ListKind::Definition:
        break;
    }
    return 3;
}

} // namespace

frmListImgDisp::frmListImgDisp(Platform &platform, const ImageListSetup &setup, QWidget *parent)
    : QDialog(parent), m_platform(platform), m_setup(setup)
{
    setObjectName(u"frmListImgDisp"_s);
    setModal(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *title = new GradientTitle(QString(), this);
    title->setObjectName(u"graTitle1"_s);
    outer->addWidget(title);

    auto *body = new QWidget(this);
    auto *layout = new QGridLayout(body);
    layout->setContentsMargins(10, 8, 10, 10);
    outer->addWidget(body, 1);

    // The grid: sources and descriptions, one row per image.
    m_fgListImg = named<QTableWidget>(u"fgListImg"_s, 0, 2, body);
    m_fgListImg->horizontalHeader()->hide();
    m_fgListImg->setSelectionMode(QAbstractItemView::SingleSelection);
    m_fgListImg->setTabKeyNavigation(false);
    // One width serves both grid columns, the Source heading label and the grid's minimum width,
    // so the headings line up over the columns.
    const int column = twipsToPixels(3800, m_fgListImg);
    // Row height is 240 twips converted to pixels, plus 6 pixels of padding.
    m_fgListImg->verticalHeader()->setDefaultSectionSize(twipsToPixels(240, m_fgListImg) + 6);
    auto *headings = new QHBoxLayout;
    headings->setSpacing(0);
    auto *lblSource = named<QLabel>(u"lblSource"_s, u"Source"_s, body);
    auto *lblDescr = named<QLabel>(u"lblDescr"_s, u"Description"_s, body);
    lblSource->setFixedWidth(column);
    headings->addWidget(lblSource);
    headings->addWidget(lblDescr, 1);
    m_txtEdit = named<LineBox>(u"txtEdit"_s, body);
    // The editor ties the grid to the txtEdit line box; cmdBuildTags_Click commits through it
    // before reading the grid.
    m_editor = new GridCellEditor(m_fgListImg, m_txtEdit, GridCellEditor::Variant{});

    auto *rtImgLabel = named<RotatedLabel>(u"rtImgLabel"_s, u"Images to be Listed"_s, body);
    // Column 0 holds the rotated labels; column 1 holds the headings in row 0 above the grid in
    // row 1.
    layout->addWidget(rtImgLabel, 1, 0);
    layout->addLayout(headings, 0, 1);
    layout->addWidget(m_fgListImg, 1, 1);

    auto *titleRow = new QHBoxLayout;
    m_txtPageTitle = named<LineBox>(u"txtPageTitle"_s, body);
    titleRow->addWidget(buddyLabel(u"lblPageTitle"_s, u"Page Title:"_s, m_txtPageTitle, body));
    titleRow->addWidget(m_txtPageTitle, 1);
    m_chkFullHTML = named<QCheckBox>(u"chkFullHTML"_s, u"Include Full HTML header info"_s, body);
    titleRow->addSpacing(12);
    titleRow->addWidget(m_chkFullHTML);
    layout->addLayout(titleRow, 2, 1);

    auto *rtTags = named<RotatedLabel>(u"rtTags"_s, u"Tags"_s, body);
    m_txtTags = named<TagsBox>(u"txtTags"_s, body);
    layout->addWidget(rtTags, 3, 0);
    layout->addWidget(m_txtTags, 3, 1);
    // Extra height is shared 3 to 2 between the grid row and the tags row.
    layout->setRowStretch(1, 3);
    layout->setRowStretch(3, 2);

    auto *buttons = new QHBoxLayout;
    auto *build = named<QPushButton>(u"cmdBuildTags"_s, u"&Build Tags"_s, body);
    auto *copy = named<QPushButton>(u"cmdCopy"_s, u"Copy to Clipboard"_s, body);
    auto *back = named<QPushButton>(u"cmdCancel"_s, u"Ba&ck"_s, body);
    // With auto-default off, pressing Return in a text field does not click any of these buttons.
    for (QPushButton *b : {build, copy, back}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // A stretch at index 2, between Copy and Back, pushes Back to the right edge.
    buttons->insertStretch(2, 1);
    layout->addLayout(buttons, 4, 1);
    connect(build, &QPushButton::clicked, this, &frmListImgDisp::cmdBuildTags_Click);
    connect(copy, &QPushButton::clicked, this, &frmListImgDisp::cmdCopy_Click);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    // Load: one row per listed image.
    const QList<ImageListRow> rows = imageListRows(setup.folder, setup.files, setup.useFolders);
    // ImageCount is fixed here and later bounds readForm, so rows added to the grid afterwards are
    // never read.
    ImageCount = int(rows.size());
    m_fgListImg->setRowCount(ImageCount);
    m_fgListImg->setColumnWidth(0, column);
    m_fgListImg->setColumnWidth(1, column);
    for (int r = 0; r < ImageCount; ++r) {
        m_fgListImg->setItem(r, 0, new QTableWidgetItem(rows[r].source));
        m_fgListImg->setItem(r, 1, new QTableWidgetItem(rows[r].description));
    }
    // Starts on the first description, the editable column; an empty list leaves no current cell.
    if (ImageCount > 0)
        m_fgListImg->setCurrentCell(0, 1);
    // The headings stand over their columns, right of the row numbers.
    headings->setContentsMargins(m_fgListImg->verticalHeader()->sizeHint().width() + m_fgListImg->frameWidth(), 0,
                                 0, 0);
    ListKindNumber = kindNumber(setup.kind);

    // Minimum width is two columns, plus the row-number header, plus a frame on each side, plus 24
    // pixels to spare.
    m_fgListImg->setMinimumWidth(2 * column + m_fgListImg->verticalHeader()->sizeHint().width() +
                                 2 * m_fgListImg->frameWidth() + 24);
    resize(680, 560);
    m_fgListImg->setFocus();
}

ImageListForm frmListImgDisp::readForm() const
{
    ImageListForm f;
    // Kind, type, start and compact pass through from the setup unchanged; only the title, the
    // full-HTML flag and the rows come from this screen.
    f.kind = m_setup.kind;
    f.type = m_setup.type;
    f.start = m_setup.start;
    f.compact = m_setup.compact;
    f.fullHtml = m_chkFullHTML->isChecked();
    f.title = m_txtPageTitle->text();
    // Bounded by both ImageCount and the grid's row count; a cell with no item gives an empty
    // string rather than being skipped, so row positions stay aligned with the images.
    for (int r = 0; r < ImageCount && r < m_fgListImg->rowCount(); ++r) {
        const QTableWidgetItem *source = m_fgListImg->item(r, 0);
        const QTableWidgetItem *description = m_fgListImg->item(r, 1);
        f.rows.append({source ? source->text() : QString(), description ? description->text() : QString()});
    }
    return f;
}

void frmListImgDisp::cmdBuildTags_Click()
{
    m_editor->commit(); // a description being typed belongs to the list
    m_txtTags->setTags(buildImageListTags(readForm()));
}

void frmListImgDisp::cmdCopy_Click()
{
    CopyTagsToClipboard(m_platform, *m_txtTags);
}

} // namespace mivo
