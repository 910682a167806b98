/*
 * Provides the table builder window: four tabs of attribute controls (Table, Rows, Data, Header)
 * next to an image list, with each edit reported through fieldChanged. readForm gathers the
 * controls into a TableForm and showForm puts one back. The settings port loads and saves the
 * TABLE section through these two, and the display screen calls buildTableTags on readForm each
 * time it rebuilds. Enabling and visibility follow fixed rules: headerRowRule ties the Header tab
 * to its include box, the column count and the table's own size, and the colour controls follow
 * the Use Colors menu item and each colour check box. The directory screen is made hidden at
 * construction, and its folder is what DIRPATH stores.
 */
#include "builders/tables/frmTable.h"

#include "builders/tables/frmTableDirLoad.h"
#include "builders/tables/frmTableDisplay.h"
#include "builders/text/frmFontParts.h"
#include "platform/CommDlgs.h"
#include "widgets/LineBox.h"
#include "widgets/ColorSwatch.h"
#include "widgets/NamedControls.h"
#include "widgets/SelectAllOnFocus.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// "txtWidth(2)": the name of element `index` of a control array.
QString element(const QString &name, int index)
{
    // ("txtWidth", 2) gives "txtWidth(2)", the object name used for lookup by name.
    return u"%1(%2)"_s.arg(name).arg(index);
}

const QStringList &alignments()
{
    static const QStringList list = {u"Left"_s, u"Center"_s, u"Right"_s};
    return list;
}

const QStringList &verticalAlignments()
{
    static const QStringList list = {u"Top"_s, u"Middle"_s, u"Bottom"_s, u"Baseline"_s};
    return list;
}

QList<FileFilter> imageFilters()
{
    // The order of the filters is the order the file dialog lists them in, with All Files first.
    return {{u"All Files"_s, u"*.*"_s}, {u"gif"_s, u"*.gif"_s}, {u"jpg"_s, u"*.jpg"_s}};
}

void setText(QComboBox *box, const QString &text)
{
    // This sets the edit text, not the current index, so a loaded value that is not one of the
    // items still shows.
    box->setEditText(text);
}

// The TABLE section: the fixed values through the value table, then NUMLIST
// and the LISTFILE values, written in one batch.
class TableSettingsPort final : public SettingsPort
{
public:
    // m_fixed covers only the fixed values and is used for loading. Reading and saving build a
    // fresh SavedSettings each time, because the number of LISTFILE values depends on the current
    // list.
    TableSettingsPort(SettingsStore &store, Platform &platform, std::function<TableForm()> read,
                      std::function<void(const TableForm &)> show)
        : m_store(store), m_platform(platform), m_fixed(store, platform, section(), tableSettings()),
          m_read(std::move(read)), m_show(std::move(show))
    {
    }

    bool readSaveExitAtLoad(bool saveExitMark) override
    {
        // The form comes from the controls as they are now, so the list written matches the list
        // on screen.
        const TableForm form = m_read();
        const SettingsTable<TableForm> all = tableSettingsWithList(form);
        return SavedSettings<TableForm>(m_store, m_platform, section(), all).readSaveExitAtLoad(form, saveExitMark);
    }

    void load(bool &saveExit) override
    {
        // The form starts from the controls as they stand, then the fixed values are loaded into
        // it.
        TableForm form = m_read();
        m_fixed.load(form, saveExit);
        // The list from the values the key object read with the section.
        QHash<QString, QString> stored;
        // Names are folded with foldName both when stored and when looked up, so the list's value
        // names match regardless of case. A missing name gives an empty string. The number of
        // values read bounds the count, as readStoredList requires.
        const auto &values = m_fixed.section().registry().values();
        for (const auto &[name, data] : values)
            stored.insert(foldName(name), data);
        readStoredList(form.files, [&stored](const QString &name) { return stored.value(foldName(name)); },
                       values.size());
        // The whole form, list included, reaches the screen only after both parts are read.
        m_show(form);
    }

    void save(bool saveExit) override
    {
        const TableForm form = m_read();
        const SettingsTable<TableForm> all = tableSettingsWithList(form);
        SavedSettings<TableForm>(m_store, m_platform, section(), all).save(form, saveExit);
    }

private:
    static QString section() { return u"TABLE"_s; }

    SettingsStore &m_store;
    Platform &m_platform;
    SavedSettings<TableForm> m_fixed;
    std::function<TableForm()> m_read;
    std::function<void(const TableForm &)> m_show;
};

} // namespace

frmTable::frmTable(AppContext &ctx, QWidget *parent)
    : BuilderWindow(ctx, BuilderId::Table, u"Table Tag Mivo"_s, parent)
{
    setObjectName(u"frmTable"_s);
    // The shared menus take this builder's frame caption and leave out the link item.
    SharedMenuOptions menus;
    menus.frameCaption = u"F&rame Mivo"_s;
    menus.linkItem = false;
    createSharedMenus(menus);
    // m_colour draws from the context's random source.
    m_colour.setRandomSource(&ctx.random);
    QMenu *settings = addScreenMenu(u"mnuSettings"_s, u"&Settings"_s);
    m_mnuUseColor = settings->addAction(u"Use Colors In Table"_s);
    m_mnuUseColor->setObjectName(u"mnuUseColor"_s);
    m_mnuUseColor->setCheckable(true);
    connect(m_mnuUseColor, &QAction::triggered, this, &frmTable::mnuUseColor_Click);

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 10, 14, 12);

    auto *top = new QHBoxLayout;
    m_sstTableTabs = named<QTabWidget>(u"sstTableTabs"_s, body);
    m_sstTableTabs->addTab(makeTableTab(), u"Table"_s);
    m_sstTableTabs->addTab(makeRowsTab(), u"Rows"_s);
    m_sstTableTabs->addTab(makeDataTab(), u"Data"_s);
    m_sstTableTabs->addTab(makeHeaderTab(), u"Header"_s);
    top->addWidget(m_sstTableTabs, 3);
    // The tabs and the image list share the width in a 3 to 2 ratio.
    top->addWidget(makeImageList(), 2);
    layout->addLayout(top, 1);

    auto *buttons = new QHBoxLayout;
    QPushButton *build = namedButton(u"cmdBuildTags"_s, u"&Build Tags"_s, body);
    QPushButton *clear = namedButton(u"cmdClear"_s, u"C&lear Form"_s, body);
    const auto [back, exit] = makeLeavingButtons(body);
    connect(build, &QPushButton::clicked, this, &frmTable::cmdBuildTags_Click);
    // Clear Form goes to the base window's Clear rather than to a handler of this class.
    connect(clear, &QPushButton::clicked, this, &BuilderWindow::Clear);
    fillButtonRow(buttons, {build, clear}, {back, exit});
    layout->addLayout(buttons);

    setScreenContent(body);
    resize(900, 560);

    // Loaded hidden with the builder, so that the saved folder can be set.
    m_dirLoad = new frmTableDirLoad(ctx.platform, this);

    {
        // clearFields touches every tab, the image list and the menu item, so it runs only after
        // all of them exist.
        QuietChanges quietly(*this);
        clearFields();
    }
    // The port reads and shows through readForm and showForm by capturing this, so it must not
    // outlive the window.
    attachSettings(std::make_unique<TableSettingsPort>(
        ctx.store, ctx.platform, [this] { return readForm(); }, [this](const TableForm &f) { showForm(f); }));
    m_cmbBorderSize0->setFocus();
}

frmTable::~frmTable()
{
    // The display is created with no parent widget, so the builder deletes it itself.
    delete m_display.data();
}

QComboBox *frmTable::makeCombo(const QString &name, const QStringList &items, QWidget *parent)
{
    auto *box = named<QComboBox>(name, parent);
    giveLineBox(box);
    // NoInsert keeps typed text out of the item list, and every edit, typed or chosen, reports a
    // change.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    connect(box, &QComboBox::editTextChanged, this, [this] { fieldChanged(); });
    return box;
}

QLineEdit *frmTable::makeText(const QString &name, QWidget *parent)
{
    auto *edit = named<LineBox>(name, parent);
    // Each text field selects all of its text on focus and reports every change.
    selectAllOnFocus(edit);
    connect(edit, &QLineEdit::textChanged, this, [this] { fieldChanged(); });
    return edit;
}

QCheckBox *frmTable::makeCheck(const QString &name, const QString &caption, QWidget *parent)
{
    auto *box = named<QCheckBox>(name, caption, parent);
    connect(box, &QCheckBox::stateChanged, this, [this] { fieldChanged(); });
    return box;
}

QWidget *frmTable::makeTableTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    QStringList sizes;
    // The sizes run "0" to "5"; Columns takes them from "1" on, through mid(1).
    for (int i = 0; i <= 5; ++i)
        sizes.append(QString::number(i));
    m_cmbBorderSize0 = makeCombo(u"cmbBorderSize0"_s, sizes, page);
    m_cmbColumns0 = makeCombo(u"cmbColumns0"_s, sizes.mid(1), page);
    // Choosing a count from the list (not typing one) runs the header-row rule.
    connect(m_cmbColumns0, &QComboBox::activated, this, [this] { headerRowRule(); });
    m_txtCellSpace0 = makeText(u"txtCellSpace0"_s, page);
    m_txtCellPad0 = makeText(u"txtCellPad0"_s, page);
    m_txtWidth[0] = makeText(element(u"txtWidth"_s, 0), page);
    m_txtHeight[0] = makeText(element(u"txtHeight"_s, 0), page);
    m_cmbAlign[0] = makeCombo(element(u"cmbAlign"_s, 0), QStringList{u"(None)"_s} + alignments(), page);
    m_txtCaption0 = makeText(u"txtCaption0"_s, page);
    m_chkCenter0 = makeCheck(u"chkCenter0"_s, u"Center Table:"_s, page);
    // Right-to-left puts the box after its caption.
    m_chkCenter0->setLayoutDirection(Qt::RightToLeft);
    m_lblWidth[0] = buddyLabel(element(u"lblWidth"_s, 0), u"Width:"_s, m_txtWidth[0], page);
    m_lblHeight[0] = buddyLabel(element(u"lblHeight"_s, 0), u"Height:"_s, m_txtHeight[0], page);

    grid->addWidget(buddyLabel(u"lblBorderSize0"_s, u"Border Size:"_s, m_cmbBorderSize0, page), 0, 0);
    grid->addWidget(m_cmbBorderSize0, 0, 1);
    grid->addWidget(buddyLabel(u"lblColumns0"_s, u"Columns:"_s, m_cmbColumns0, page), 0, 3);
    grid->addWidget(m_cmbColumns0, 0, 4);
    grid->addWidget(buddyLabel(u"lblCellSpace0"_s, u"Cell Spacing:"_s, m_txtCellSpace0, page), 1, 0);
    grid->addWidget(m_txtCellSpace0, 1, 1);
    grid->addWidget(named<QLabel>(element(u"lblPixel"_s, 0), u"Pixel Value."_s, page), 1, 2);
    grid->addWidget(buddyLabel(u"lblCellPad0"_s, u"Cell Padding:"_s, m_txtCellPad0, page), 1, 3);
    grid->addWidget(m_txtCellPad0, 1, 4);
    grid->addWidget(named<QLabel>(element(u"lblPixel"_s, 1), u"Pixel Value."_s, page), 1, 5);
    grid->addWidget(m_lblWidth[0], 2, 0);
    grid->addWidget(m_txtWidth[0], 2, 1);
    grid->addWidget(m_lblHeight[0], 2, 3);
    grid->addWidget(m_txtHeight[0], 2, 4);
    auto *percentW = named<QLabel>(element(u"lblPercent"_s, 0), u"For percent values, include the %."_s, page);
    auto *percentH = named<QLabel>(element(u"lblPercent"_s, 1), u"For percent values, include the %."_s, page);
    percentW->setWordWrap(true);
    percentH->setWordWrap(true);
    grid->addWidget(percentW, 3, 0, 1, 3);
    grid->addWidget(percentH, 3, 3, 1, 3);
    grid->addWidget(buddyLabel(element(u"lblAlign"_s, 0), u"Align:"_s, m_cmbAlign[0], page), 4, 0);
    grid->addWidget(m_cmbAlign[0], 4, 1);
    grid->addWidget(m_chkCenter0, 4, 3, 1, 2, Qt::AlignLeft);
    grid->addWidget(buddyLabel(u"lblCaption0"_s, u"Caption:"_s, m_txtCaption0, page), 5, 0);
    grid->addWidget(m_txtCaption0, 5, 1, 1, 5);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(6, 1);
    return page;
}

void frmTable::makeColourControls(int tab, QWidget *page, QGridLayout *grid, int row)
{
    TabColours &c = m_tab[tab];
    c.txtBackImage = makeText(element(u"txtBackImage"_s, tab), page);
    c.lblBackImage = buddyLabel(element(u"lblBackImage"_s, tab), u"Background Image:"_s, c.txtBackImage, page);
    c.cmdGetImage = namedButton(element(u"cmdGetImage"_s, tab), u"&File"_s, page);
    c.chkBackColor = makeCheck(element(u"chkBackColor"_s, tab), u"Background Color:"_s, page);
    c.cmdChangeColor = named<ColorButton>(element(u"cmdChangeColor"_s, tab), QString(), page);
    c.cmdChangeColor->setAutoDefault(false);
    c.cmdChangeColor->setToolTip(u"Choose the background colour"_s);
    c.chkBorderColor = makeCheck(element(u"chkBorderColor"_s, tab), u"Border Color:"_s, page);
    c.cmdBorderColor = named<ColorButton>(element(u"cmdBorderColor"_s, tab), QString(), page);
    c.cmdBorderColor->setAutoDefault(false);
    c.cmdBorderColor->setToolTip(u"Choose the border colour"_s);
    // The hex fields are wide enough for seven zeros plus a margin. They are read-only, so only
    // the colour picker, loading and Match change them.
    const int hexWidth = QFontMetrics(page->font()).horizontalAdvance(u"0000000"_s) + 16;
    // The loop runs over the addresses of the two member pointers, and the object name is chosen
    // by which one is being filled.
    for (QLineEdit **hex : {&c.txtColorHex, &c.txtBorderHex}) {
        *hex = makeText(element(hex == &c.txtColorHex ? u"txtColorHex"_s : u"txtBorderHex"_s, tab), page);
        (*hex)->setReadOnly(true);
        (*hex)->setFixedWidth(hexWidth);
    }

    grid->addWidget(c.lblBackImage, row, 0);
    auto *imageRow = new QHBoxLayout;
    imageRow->addWidget(c.txtBackImage, 1);
    imageRow->addWidget(c.cmdGetImage);
    grid->addLayout(imageRow, row, 1, 1, 3);
    grid->addWidget(c.chkBackColor, row + 1, 0);
    grid->addWidget(c.cmdChangeColor, row + 1, 1);
    grid->addWidget(c.txtColorHex, row + 1, 2);
    grid->addWidget(c.chkBorderColor, row + 2, 0);
    grid->addWidget(c.cmdBorderColor, row + 2, 1);
    grid->addWidget(c.txtBorderHex, row + 2, 2);

    connect(c.cmdGetImage, &QPushButton::clicked, this, [this, tab] { pickBackImage(tab); });
    connect(c.chkBackColor, &QCheckBox::stateChanged, this, [this, tab] { backColorClicked(tab); });
    // The border box only shows or hides its swatch; the background box also drives the Match
    // buttons through backColorClicked.
    connect(c.chkBorderColor, &QCheckBox::stateChanged, this, [this, tab] {
        setSwatchShown(m_tab[tab].cmdBorderColor, m_tab[tab].chkBorderColor->checkState() == Qt::Checked);
    });
    connect(c.cmdChangeColor, &QPushButton::clicked, this, [this, tab] { pickColour(tab, false); });
    connect(c.cmdBorderColor, &QPushButton::clicked, this, [this, tab] { pickColour(tab, true); });
}

QWidget *frmTable::makeRowsTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    m_cmbAlign[1] = makeCombo(element(u"cmbAlign"_s, 1), alignments(), page);
    m_cmbVAlign[1] = makeCombo(element(u"cmbVAlign"_s, 1), verticalAlignments(), page);
    grid->addWidget(buddyLabel(element(u"lblAlign"_s, 1), u"Align:"_s, m_cmbAlign[1], page), 0, 0);
    grid->addWidget(m_cmbAlign[1], 0, 1);
    grid->addWidget(buddyLabel(element(u"lblVAlign"_s, 1), u"VAlign:"_s, m_cmbVAlign[1], page), 1, 0);
    grid->addWidget(m_cmbVAlign[1], 1, 1);
    // The colour controls take three grid rows, 2 to 4, starting at the row given.
    makeColourControls(1, page, grid, 2);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget *frmTable::makeDataTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    m_cmbAlign[2] = makeCombo(element(u"cmbAlign"_s, 2), alignments(), page);
    m_cmbVAlign[2] = makeCombo(element(u"cmbVAlign"_s, 2), verticalAlignments(), page);
    m_txtWidth[2] = makeText(element(u"txtWidth"_s, 2), page);
    m_txtHeight[2] = makeText(element(u"txtHeight"_s, 2), page);
    m_lblWidth[2] = buddyLabel(element(u"lblWidth"_s, 2), u"Width:"_s, m_txtWidth[2], page);
    m_lblHeight[2] = buddyLabel(element(u"lblHeight"_s, 2), u"Height:"_s, m_txtHeight[2], page);
    m_chkNoWrap[2] = makeCheck(element(u"chkNoWrap"_s, 2), u"No Wrap:"_s, page);
    grid->addWidget(buddyLabel(element(u"lblAlign"_s, 2), u"Align:"_s, m_cmbAlign[2], page), 0, 0);
    grid->addWidget(m_cmbAlign[2], 0, 1);
    grid->addWidget(buddyLabel(element(u"lblVAlign"_s, 2), u"VAlign:"_s, m_cmbVAlign[2], page), 1, 0);
    grid->addWidget(m_cmbVAlign[2], 1, 1);
    grid->addWidget(m_lblWidth[2], 2, 0);
    grid->addWidget(m_txtWidth[2], 2, 1);
    grid->addWidget(m_lblHeight[2], 3, 0);
    grid->addWidget(m_txtHeight[2], 3, 1);
    grid->addWidget(m_chkNoWrap[2], 4, 0);
    makeColourControls(2, page, grid, 5);
    m_cmdMatch2 = namedButton(u"cmdMatch2"_s, u"&Match Header Color"_s, page);
    grid->addWidget(m_cmdMatch2, 6, 3, Qt::AlignLeft);
    // Match on the Data tab copies the Header tab's background into Data; the Header tab's button
    // copies the other way.
    connect(m_cmdMatch2, &QPushButton::clicked, this, [this] { matchColour(2, 3); });
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(8, 1);
    return page;
}

QWidget *frmTable::makeHeaderTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    m_chkHeaderInclude3 = makeCheck(u"chkHeaderInclude3"_s, u"Include Table Header Row?"_s, page);
    // Ticking or unticking the header row re-runs the header enabling rule.
    connect(m_chkHeaderInclude3, &QCheckBox::stateChanged, this, [this] { headerRowRule(); });
    grid->addWidget(m_chkHeaderInclude3, 0, 0, 1, 3);
    for (int k = 0; k < 5; ++k) {
        m_txtHeader3[k] = makeText(element(u"txtHeader3"_s, k), page);
        m_lblHeader3[k] = buddyLabel(element(u"lblHeader3"_s, k), u"Column %1:"_s.arg(k + 1), m_txtHeader3[k], page);
        m_chkCenter3[k] = makeCheck(element(u"chkCenter3"_s, k), u"Center"_s, page);
        grid->addWidget(m_lblHeader3[k], 1 + k, 0);
        grid->addWidget(m_txtHeader3[k], 1 + k, 1, 1, 2);
        grid->addWidget(m_chkCenter3[k], 1 + k, 3);
    }
    m_txtWidth[3] = makeText(element(u"txtWidth"_s, 3), page);
    m_txtHeight[3] = makeText(element(u"txtHeight"_s, 3), page);
    m_lblWidth[3] = buddyLabel(element(u"lblWidth"_s, 3), u"Width:"_s, m_txtWidth[3], page);
    m_lblHeight[3] = buddyLabel(element(u"lblHeight"_s, 3), u"Height:"_s, m_txtHeight[3], page);
    m_chkNoWrap[3] = makeCheck(element(u"chkNoWrap"_s, 3), u"No Wrap:"_s, page);
    auto *sizes = new QHBoxLayout;
    sizes->addWidget(m_txtWidth[3]);
    sizes->addWidget(m_lblHeight[3]);
    sizes->addWidget(m_txtHeight[3]);
    sizes->addWidget(m_chkNoWrap[3]);
    grid->addWidget(m_lblWidth[3], 6, 0);
    grid->addLayout(sizes, 6, 1, 1, 3);
    makeColourControls(3, page, grid, 7);
    m_cmdMatch3 = namedButton(u"cmdMatch3"_s, u"&Match Data Color"_s, page);
    grid->addWidget(m_cmdMatch3, 8, 3, Qt::AlignLeft);
    connect(m_cmdMatch3, &QPushButton::clicked, this, [this] { matchColour(3, 2); });
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(10, 1);
    return page;
}

QWidget *frmTable::makeImageList()
{
    auto *box = new QGroupBox(u"Images"_s);
    box->setObjectName(u"fraImages"_s);
    auto *layout = new QVBoxLayout(box);
    m_lstFiles = named<QListWidget>(u"lstFiles"_s, box);
    // Uniform item sizes let the list lay out long image lists quickly.
    m_lstFiles->setUniformItemSizes(true);
    m_lstFiles->setAccessibleName(u"Images, one for each data cell"_s);
    layout->addWidget(m_lstFiles, 1);
    m_chkFolder = named<QCheckBox>(u"chkFolder"_s, u"Use folder names:"_s, box);
    m_chkFolder->setLayoutDirection(Qt::RightToLeft);
    connect(m_chkFolder, &QCheckBox::stateChanged, this, [this] { fieldChanged(); });
    layout->addWidget(m_chkFolder, 0, Qt::AlignLeft);
    auto *buttons = new QGridLayout;
    QPushButton *add = namedButton(u"cmdGetImages"_s, u"&Add"_s, box);
    QPushButton *load = namedButton(u"cmdMassLoad"_s, u"Load &Directory"_s, box);
    QPushButton *remove = namedButton(u"cmdRemoveImage"_s, u"&Remove"_s, box);
    QPushButton *clear = namedButton(u"cmdClearFiles"_s, u"Clear Li&st"_s, box);
    buttons->addWidget(add, 0, 0);
    buttons->addWidget(load, 0, 1);
    buttons->addWidget(remove, 1, 0);
    buttons->addWidget(clear, 1, 1);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &frmTable::cmdGetImages_Click);
    connect(load, &QPushButton::clicked, this, &frmTable::cmdMassLoad_Click);
    connect(remove, &QPushButton::clicked, this, &frmTable::cmdRemoveImage_Click);
    connect(clear, &QPushButton::clicked, this, &frmTable::cmdClearFiles_Click);
    return box;
}

bool frmTable::headerIncluded() const
{
    return m_chkHeaderInclude3->checkState() == Qt::Checked;
}

void frmTable::headerRowRule()
{
    // The first four controls in the list are the header height and width labels and fields. When
    // the header is included, these are enabled separately, below.
    fieldChanged();
    const QList<QWidget *> headerCells = {m_lblHeight[3], m_txtHeight[3], m_lblWidth[3], m_txtWidth[3],
                                          m_chkNoWrap[3], m_tab[3].cmdChangeColor, m_cmdMatch3, m_cmdMatch2,
                                          m_tab[3].lblBackImage, m_tab[3].txtBackImage, m_tab[3].cmdGetImage,
                                          m_tab[3].chkBackColor, m_tab[3].chkBorderColor, m_tab[3].cmdBorderColor};
    // With no header row, every header control is disabled, including Match on the Data tab.
    if (!headerIncluded()) {
        for (int k = 0; k < 5; ++k) {
            m_txtHeader3[k]->setEnabled(false);
            m_lblHeader3[k]->setEnabled(false);
            m_chkCenter3[k]->setEnabled(false);
        }
        for (QWidget *w : headerCells)
            w->setEnabled(false);
        return;
    }
    // Only a count of one to five sets which columns take a header text.
    const int at = QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}.indexOf(m_cmbColumns0->currentText());
    // A count such as "8", or a typed count outside 1 to 5, leaves the header texts enabled or
    // disabled as they were.
    if (at >= 0) {
        const int n = at + 1;
        for (int k = 0; k < 5; ++k) {
            m_txtHeader3[k]->setEnabled(k < n);
            m_lblHeader3[k]->setEnabled(k < n);
            m_chkCenter3[k]->setEnabled(k < n);
        }
    }
    // A table with a height or width of its own keeps the header's disabled.
    if (m_txtHeight[0]->text().isEmpty()) {
        m_lblHeight[3]->setEnabled(true);
        m_txtHeight[3]->setEnabled(true);
    }
    if (m_txtWidth[0]->text().isEmpty()) {
        m_lblWidth[3]->setEnabled(true);
        m_txtWidth[3]->setEnabled(true);
    }
    // mid(4) skips the four size controls and enables the rest, from the no-wrap box on.
    for (QWidget *w : headerCells.mid(4))
        w->setEnabled(true);
}

void frmTable::setSwatchShown(ColorButton *swatch, bool shown)
{
    // Each tab is searched for the matching swatch, so the hex field beside it is shown or hidden
    // in step.
    swatch->setVisible(shown);
    // The swatch's hex text goes with it.
    for (const TabColours &c : m_tab) {
        if (swatch && swatch == c.cmdChangeColor)
            c.txtColorHex->setVisible(shown);
        if (swatch && swatch == c.cmdBorderColor)
            c.txtBorderHex->setVisible(shown);
    }
}

void frmTable::backColorClicked(int tab)
{
    const bool ticked = m_tab[tab].chkBackColor->checkState() == Qt::Checked;
    setSwatchShown(m_tab[tab].cmdChangeColor, ticked);
    // The Rows tab has no Match buttons, so only its swatch changes.
    if (tab == 1)
        return;
    if (ticked) {
        // Match on the Header tab appears only while the header row is included; unticking hides
        // both Match buttons.
        m_cmdMatch2->show();
        if (headerIncluded())
            m_cmdMatch3->show();
    } else {
        m_cmdMatch2->hide();
        m_cmdMatch3->hide();
    }
}

void frmTable::pickColour(int tab, bool border)
{
    ColorButton *swatch = border ? m_tab[tab].cmdBorderColor : m_tab[tab].cmdChangeColor;
    QLineEdit *hex = border ? m_tab[tab].txtBorderHex : m_tab[tab].txtColorHex;
    // Cancel leaves the swatch as it is; its text is written again either way.
    ShowColorDialog(context().platform, *swatch);
    // m_colour is set to hex output each time before converting the swatch's colour number.
    m_colour.setConvert2Hex(true);
    hex->setText(m_colour.ConvertColor(DynValue(qint64(swatch->backColor()))).toText());
    // A new Data background enables Match on the Header tab, provided the header row is included.
    if (!border && tab == 2 && headerIncluded())
        m_cmdMatch3->setEnabled(true);
    fieldChanged();
}

void frmTable::matchColour(int to, int from)
{
    // Only the background swatch and its hex text are copied; the check boxes and border colour
    // stay as they are.
    m_tab[to].cmdChangeColor->setBackColor(m_tab[from].cmdChangeColor->backColor());
    m_tab[to].txtColorHex->setText(m_tab[from].txtColorHex->text());
}

void frmTable::pickBackImage(int tab)
{
    const QString path = ShowFileDialog(context().platform, FileDialogMode::Open, u"Background Image"_s, QString(),
                                        imageFilters(), QString(), QString());
    // Cancel leaves the field as it is.
    if (!path.isEmpty())
        m_tab[tab].txtBackImage->setText(WebPathForTag(path, 1));
}

void frmTable::setColourControlsShown(bool shown)
{
    // Only tabs 1 to 3 have colour controls. Showing them makes every swatch visible, whatever its
    // check box says.
    for (int tab = 1; tab <= 3; ++tab) {
        TabColours &c = m_tab[tab];
        for (QWidget *w : {static_cast<QWidget *>(c.lblBackImage), static_cast<QWidget *>(c.txtBackImage),
                           static_cast<QWidget *>(c.cmdGetImage), static_cast<QWidget *>(c.chkBackColor)})
            w->setVisible(shown);
        setSwatchShown(c.cmdChangeColor, shown);
        if (tab == 2)
            m_cmdMatch2->setVisible(shown);
        if (tab == 3)
            m_cmdMatch3->setVisible(shown);
        c.chkBorderColor->setVisible(shown);
        setSwatchShown(c.cmdBorderColor, shown);
    }
}

void frmTable::mnuUseColor_Click()
{
    // The item has already flipped its check mark.
    fieldChanged();
    setColourControlsShown(m_mnuUseColor->isChecked());
}

void frmTable::showColours(int tab, const TableTabColours &colours)
{
    TabColours &c = m_tab[tab];
    c.txtBackImage->setText(colours.backImage);
    showCheck(c.chkBackColor, colours.backChk);
    c.txtColorHex->setText(colours.backHex);
    c.cmdChangeColor->setBackColor(colours.backColour);
    showCheck(c.chkBorderColor, colours.borderChk);
    c.txtBorderHex->setText(colours.borderHex);
    c.cmdBorderColor->setBackColor(colours.borderColour);
}

TableTabColours frmTable::readColours(int tab) const
{
    const TabColours &c = m_tab[tab];
    TableTabColours colours;
    colours.backImage = c.txtBackImage->text();
    colours.backChk = checkValue(c.chkBackColor);
    colours.backHex = c.txtColorHex->text();
    colours.backColour = c.cmdChangeColor->backColor();
    colours.borderChk = checkValue(c.chkBorderColor);
    colours.borderHex = c.txtBorderHex->text();
    colours.borderColour = c.cmdBorderColor->backColor();
    return colours;
}

void frmTable::clearFields()
{
    // A default-constructed TableForm supplies the default values, so the cleared screen matches
    // the defaults that loading starts from.
    const TableForm d;
    m_sstTableTabs->setCurrentIndex(0);
    m_lstFiles->clear();
    m_chkFolder->setChecked(true);
    m_mnuUseColor->setChecked(true);
    // Everything is shown first; the loop below then hides each swatch, since the colour boxes are
    // reset unticked.
    setColourControlsShown(true);

    showCheck(m_chkCenter0, d.center0);
    m_txtCaption0->setText(d.caption0);
    setText(m_cmbBorderSize0, d.borderSize0);
    setText(m_cmbColumns0, d.columns0);
    m_txtCellSpace0->clear();
    m_txtCellPad0->clear();
    m_txtWidth[0]->clear();
    m_txtHeight[0]->clear();
    setText(m_cmbAlign[0], d.align[0]);

    for (int tab = 1; tab <= 3; ++tab) {
        if (tab == 3) {
            // The constants here equal TableForm's defaults: the header row unticked and every
            // column centred.
            showCheck(m_chkHeaderInclude3, 0);
            for (int k = 0; k < 5; ++k) {
                m_txtHeader3[k]->clear();
                showCheck(m_chkCenter3[k], 1);
            }
        } else {
            setText(m_cmbAlign[tab], d.align[tab]);
            setText(m_cmbVAlign[tab], d.valign[tab]);
        }
        if (tab >= 2) {
            m_txtHeight[tab]->clear();
            m_txtWidth[tab]->clear();
            showCheck(m_chkNoWrap[tab], 0);
        }
        showColours(tab, d.colours[tab]);
        setSwatchShown(m_tab[tab].cmdChangeColor, false);
        setSwatchShown(m_tab[tab].cmdBorderColor, false);
        QPushButton *match = tab == 2 ? m_cmdMatch2 : tab == 3 ? m_cmdMatch3 : nullptr;
        if (match) {
            // The Match buttons start disabled and hidden until a background colour is ticked or
            // picked.
            match->setEnabled(false);
            match->hide();
        }
    }
    // This runs last, so header enabling follows the unticked include box and the reset columns.
    headerRowRule();
}

TableForm frmTable::readForm() const
{
    TableForm f;
    f.useColors = m_mnuUseColor->isChecked();
    f.center0 = checkValue(m_chkCenter0);
    f.caption0 = m_txtCaption0->text();
    f.borderSize0 = m_cmbBorderSize0->currentText();
    f.columns0 = m_cmbColumns0->currentText();
    f.cellSpace0 = m_txtCellSpace0->text();
    f.cellPad0 = m_txtCellPad0->text();
    // Only the indexes the screen has controls for are read; the other array slots keep
    // TableForm's defaults.
    for (int tab : {0, 2, 3}) {
        f.width[tab] = m_txtWidth[tab]->text();
        f.height[tab] = m_txtHeight[tab]->text();
    }
    for (int tab = 0; tab <= 2; ++tab)
        f.align[tab] = m_cmbAlign[tab]->currentText();
    for (int tab = 1; tab <= 2; ++tab)
        f.valign[tab] = m_cmbVAlign[tab]->currentText();
    for (int tab = 2; tab <= 3; ++tab)
        f.noWrap[tab] = checkValue(m_chkNoWrap[tab]);
    for (int tab = 1; tab <= 3; ++tab)
        f.colours[tab] = readColours(tab);
    f.headerInclude3 = checkValue(m_chkHeaderInclude3);
    for (int k = 0; k < 5; ++k) {
        f.header3[k] = m_txtHeader3[k]->text();
        f.center3[k] = checkValue(m_chkCenter3[k]);
    }
    f.folder = checkValue(m_chkFolder);
    // The folder comes from the directory screen, not from a control on this window.
    f.dirPath = m_dirLoad->folder();
    f.files.reserve(m_lstFiles->count());
    // List entries are taken in list order, which is also the order of the cells.
    for (int i = 0; i < m_lstFiles->count(); ++i)
        f.files.append(m_lstFiles->item(i)->text());
    return f;
}

void frmTable::showForm(const TableForm &f)
{
    // In the order of the section, each field's own handler running as it changes.
    m_mnuUseColor->setChecked(f.useColors);
    setColourControlsShown(f.useColors);
    showCheck(m_chkCenter0, f.center0);
    m_txtCaption0->setText(f.caption0);
    setText(m_cmbBorderSize0, f.borderSize0);
    setText(m_cmbColumns0, f.columns0);
    m_txtCellSpace0->setText(f.cellSpace0);
    m_txtCellPad0->setText(f.cellPad0);
    m_txtWidth[0]->setText(f.width[0]);
    m_txtHeight[0]->setText(f.height[0]);
    setText(m_cmbAlign[0], f.align[0]);
    for (int tab = 1; tab <= 2; ++tab) {
        setText(m_cmbAlign[tab], f.align[tab]);
        setText(m_cmbVAlign[tab], f.valign[tab]);
        if (tab == 2) {
            m_txtWidth[2]->setText(f.width[2]);
            m_txtHeight[2]->setText(f.height[2]);
            showCheck(m_chkNoWrap[2], f.noWrap[2]);
        }
        showColours(tab, f.colours[tab]);
    }
    showCheck(m_chkHeaderInclude3, f.headerInclude3);
    for (int k = 0; k < 5; ++k) {
        m_txtHeader3[k]->setText(f.header3[k]);
        showCheck(m_chkCenter3[k], f.center3[k]);
    }
    m_txtWidth[3]->setText(f.width[3]);
    m_txtHeight[3]->setText(f.height[3]);
    showCheck(m_chkNoWrap[3], f.noWrap[3]);
    showColours(3, f.colours[3]);
    showCheck(m_chkFolder, f.folder);
    // A saved folder that is gone leaves the directory screen where it is.
    if (!f.dirPath.isEmpty())
        m_dirLoad->setFolder(f.dirPath);
    // The loaded list replaces the whole list on screen.
    m_lstFiles->clear();
    m_lstFiles->addItems(f.files);
}

frmTableDisplay *frmTable::displayScreen() const
{
    return m_display.data();
}

void frmTable::cmdBuildTags_Click()
{
    // A bad Columns value shows the message, and the display window is neither made nor shown.
    if (!tableColumns(m_cmbColumns0->currentText())) {
        context().platform.messageBox(badColumnsMessage(), badColumnsTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    if (!m_display) {
        // The display keeps a builder rather than fixed tags, so each rebuild reads the controls
        // as they are at that moment.
        m_display = new frmTableDisplay([this] { return buildTableTags(readForm()); }, context().platform);
        // Closing the display deletes it; the next Build makes a new one if none exists.
        m_display->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_display->setReturnTo(this);
    m_display->show();
    m_display->raise();
    m_display->activateWindow();
    // Shown already and active: activation brings no fresh build.
    m_display->rebuild();
}

void frmTable::cmdGetImages_Click()
{
    // The change is reported before the dialog opens, so a cancelled Add still counts as a change.
    fieldChanged();
    const QString path = ShowFileDialog(context().platform, FileDialogMode::Open, u"Get Image"_s, QString(),
                                        imageFilters(), QString(), QString());
    // Cancel gives the empty path, and with it an empty entry: an empty cell.
    m_lstFiles->addItem(addedImageEntry(path, checkValue(m_chkFolder)));
}

void frmTable::cmdMassLoad_Click()
{
    fieldChanged();
    // If the directory screen returns false, nothing is added. Otherwise its files are appended
    // after any existing entries, with or without folder names as the box is now set.
    if (!m_dirLoad->choose())
        return;
    m_lstFiles->addItems(
        folderFileEntries(m_dirLoad->folder(), m_dirLoad->files(), m_chkFolder->checkState() == Qt::Checked));
}

void frmTable::cmdRemoveImage_Click()
{
    // The change is reported even when nothing is selected and the message is shown.
    fieldChanged();
    const QList<QListWidgetItem *> selected = m_lstFiles->selectedItems();
    if (selected.isEmpty()) {
        context().platform.messageBox(u"There is no Image selected!"_s, u"No File!"_s, MsgButtons::Ok,
                                      MsgIcon::Exclamation);
        return;
    }
    // Only the first selected entry is removed.
    delete selected.first();
    // The list would move the selection on to the next entry; a second
    // click must not remove that one too.
    m_lstFiles->clearSelection();
    m_lstFiles->setCurrentRow(-1);
}

void frmTable::cmdClearFiles_Click()
{
    if (context().platform.messageBox(u"Are you sure you want to clear the images?"_s, u"Sanity Check"_s,
                                      MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes)
        return;
    // The change is reported only after the user answers Yes.
    fieldChanged();
    m_lstFiles->clear();
}

void frmTable::unloadSubScreens()
{
    if (m_display) {
        // The display is hidden before it is deleted.
        m_display->hide();
        delete m_display.data();
    }
}

} // namespace mivo
