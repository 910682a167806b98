/*
 * Builds and runs the special font tags window. It has four tab pages: gradation, waveform, random
 * colours and rollercoaster. Each page has face, alternate face, input and tags controls, plus
 * colour and type controls specific to that page. readForm and showForm copy values between the
 * widgets and a FontSpecForm, and the settings port created in the constructor uses them to load
 * and save the FONTSPEC section. The Use Saved Settings mark stays ticked only while the screen
 * shows unchanged loaded values. Author edits clear it through authorChanged, and changeFields
 * compares counted fields around the code's own changes. Back and Exit save first when SaveRegExit
 * is set.
 */
#include "builders/effects/frmFontEffects.h"

#include "builders/effects/Letters.h"
#include "builders/text/frmFontParts.h"
#include "platform/CommDlgs.h"
#include "shell/BuilderWindow.h"
#include "shell/Navigator.h"
#include "widgets/NamedControls.h"
#include "widgets/ColorSwatch.h"
#include "widgets/GradationPreview.h"
#include "widgets/GradientTitle.h"
#include "widgets/TagsBox.h"
#include "widgets/LineBox.h"
#include "widgets/WindowPlacement.h"
#include "shell/SettingsMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// The object name of control `name` of page `page`: "cmbFont(2)".
QString indexed(const QString &name, int page)
{
    // Every per-page control is named this way, so the names on different pages differ only in the
    // bracketed page number 0 to 3.
    return u"%1(%2)"_s.arg(name).arg(page);
}

// A box greyed by a stored value of 2 becomes a plain box at the author's
// first click: clicks only tick and untick.
void plainAfterClick(QCheckBox *c)
{
    // Qt has already moved the state when clicked fires. Once a click leaves the box checked or
    // unchecked, tristate is dropped, so partial can never be reached again. A click that lands on
    // partial keeps the box tristate.
    QObject::connect(c, &QCheckBox::clicked, c, [c] {
        if (c->isTristate() && c->checkState() != Qt::PartiallyChecked)
            c->setTristate(false);
    });
}

// A check box whose caption stands before the box ("Font Face Tag: [x]").
QCheckBox *captionFirstCheck(const QString &name, const QString &caption, QWidget *parent)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    // Right-to-left puts the caption before the indicator. alignFieldColumns later widens these
    // boxes so that the indicator lines up with the field column.
    c->setLayoutDirection(Qt::RightToLeft);
    c->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    plainAfterClick(c);
    return c;
}

// The fields of every page start in one column, wherever their labels are
// longest ("Roller Coaster Type:"), so switching pages does not move them.
void alignFieldColumns(QTabWidget *tabs)
{
    // Every grid on every page is gathered first and sized afterwards, because the widest label
    // may sit on a later page.
    QList<QGridLayout *> grids;
    int widest = 0;
    for (int i = 0; i < tabs->count(); ++i) {
        for (QGridLayout *grid : tabs->widget(i)->findChildren<QGridLayout *>()) {
            grids.append(grid);
            for (int item = 0; item < grid->count(); ++item) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(item, &row, &column, &rows, &columns);
                QWidget *w = grid->itemAt(item)->widget();
                // Only single-column items in column 0 count. The caption-first check boxes span
                // two columns and so do not widen the label column.
                if (w && column == 0 && columns == 1)
                    widest = std::max(widest, w->sizeHint().width());
            }
        }
    }
    for (QGridLayout *grid : grids) {
        grid->setColumnMinimumWidth(0, widest);
        // A check box with its caption first spans both columns; its box
        // goes at the start of the field column too.
        int spacing = grid->horizontalSpacing();
        // A negative spacing means the grid takes its gap from the style, so the style's
        // label-to-combo spacing is asked for to get the same gap.
        if (spacing < 0)
            spacing = tabs->style()->layoutSpacing(QSizePolicy::Label, QSizePolicy::ComboBox, Qt::Horizontal);
        for (int item = 0; item < grid->count(); ++item) {
            auto *check = qobject_cast<QCheckBox *>(grid->itemAt(item)->widget());
            // Label column plus gap plus indicator width: the caption fills the label column and
            // the indicator starts where the fields start.
            if (check && check->layoutDirection() == Qt::RightToLeft)
                check->setFixedWidth(widest + spacing + check->style()->pixelMetric(QStyle::PM_IndicatorWidth));
        }
    }
}

QComboBox *typedList(const QString &name, const QStringList &entries, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    giveLineBox(box);
    // Text the author types is not added to the list as a new entry.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(entries);
    return box;
}

QLineEdit *hexBox(const QString &name, QWidget *parent)
{
    auto *e = new LineBox(parent);
    e->setObjectName(name);
    // Read-only: only chooseColour, showForm and clearPage write the hex text.
    e->setReadOnly(true);
    // Room for seven digits plus 16 pixels, enough for an RRGGBB value with margin to spare.
    e->setFixedWidth(QFontMetrics(e->font()).horizontalAdvance(u"0000000"_s) + 16);
    return e;
}

ColorButton *colourButton(const QString &name, const QString &tip, QWidget *parent)
{
    auto *b = new ColorButton(QString(), parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    // Keeps Enter in another field from pressing the colour button and opening the dialog.
    b->setAutoDefault(false);
    return b;
}

// A colour button and its hex box, side by side.
QHBoxLayout *colourRow(ColorButton *button, QLineEdit *hex)
{
    auto *row = new QHBoxLayout;
    row->addWidget(button);
    row->addWidget(hex);
    row->addStretch(1);
    return row;
}

// Indexed by page number, the same number buildPage receives and the settings keys use as their
// suffix.
const QString kPageCaptions[4] = {u"Color Gradation"_s, u"Waveform"_s, u"Random Colors"_s, u"Rollercoaster"_s};

} // namespace

frmFontSpec::frmFontSpec(AppContext &ctx, QWidget *fontScreen) : m_ctx(ctx), m_fontScreen(fontScreen)
{
    setObjectName(u"frmFontSpec"_s);
    setWindowTitle(u"Special Font Tags"_s);
    m_colour.setRandomSource(&ctx.random);
    buildMenus();

    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *title = new GradientTitle(u"Special Font Tags"_s, central);
    title->setObjectName(u"graTitle1"_s);
    outer->addWidget(title);

    auto *body = new QWidget(central);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(10, 8, 10, 10);
    m_tabs = new QTabWidget(body);
    m_tabs->setObjectName(u"SSTabFont"_s);
    for (int i = 0; i < 4; ++i)
        m_tabs->addTab(buildPage(i), kPageCaptions[i]);
    // Must run after all four pages exist, since it measures every grid.
    alignFieldColumns(m_tabs);
    layout->addWidget(m_tabs, 1);

    auto *buttons = new QHBoxLayout;
    QPushButton *back = namedButton(u"cmdCancel"_s, u"Ba&ck"_s, body);
    QPushButton *exit = namedButton(u"cmdExit"_s, u"E&xit"_s, body);
    fillButtonRow(buttons, {}, {back, exit});
    layout->addLayout(buttons);
    connect(back, &QPushButton::clicked, this, &frmFontSpec::goBack);
    connect(exit, &QPushButton::clicked, this, &frmFontSpec::exitProgram);
    outer->addWidget(body, 1);
    setCentralWidget(central);
    resize(860, 720);

    // Load: the save-on-exit mark from the section, then every page cleared.
    const QStringList fonts = screenFonts(m_ctx);
    // While m_screenChanges is above zero, authorChanged ignores the signals that refilling the
    // boxes and showForm emit.
    ++m_screenChanges;
    for (int i = 0; i < 4; ++i) {
        refillFaceBox(m_pages[size_t(i)].font, fonts);
        refillAltFaceList(m_pages[size_t(i)].altFonts, fonts);
    }
    // Gives every widget a default value before the settings port exists.
    showForm(FontSpecForm{});
    --m_screenChanges;
    // The port reads and writes the screen through these lambdas, so it is created only after
    // every widget they touch has been built.
    m_settings = makeSettingsPort<FontSpecForm>(
        ctx.store, ctx.platform, u"FONTSPEC"_s, fontSpecSettings(), [this] { return readForm(); },
        [this](const FontSpecForm &f) { showForm(f); });
    // A false answer leaves SaveRegExit and the menu mark as they were.
    if (m_settings->readSaveExitAtLoad(SaveRegExit)) {
        SaveRegExit = true;
        m_saveExit->setChecked(true);
    }
    // Cleared first so that clearPage(0) below leaves the gradation input alone.
    PreviewShown = false;
    // Each clear runs through changeFields, and setUseSaved(false) afterwards leaves the mark off
    // in any case.
    for (int i = 0; i < 4; ++i)
        clearPage(i);
    setUseSaved(false);
    m_pages[0].input->setFocus();
}

frmFontSpec::~frmFontSpec() = default;

void frmFontSpec::buildMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *file = bar->addMenu(u"&File"_s);
    file->setObjectName(u"mnuFile"_s);
    QAction *back = file->addAction(u"Ba&ck To Font Tag Mivo"_s, this, &frmFontSpec::goBack);
    back->setObjectName(u"mnuCancel"_s);
    file->addSeparator();
    const SettingsMenuItems items = addSettingsItems(file);
    m_useReg = items.useReg;
    m_saveExit = items.saveExit;
    // Ticking reloads the section, and LoadSettings re-ticks the mark only until a field differs.
    connect(m_useReg, &QAction::triggered, this, [this](bool ticked) {
        // Unticking only takes the mark away; nothing is cleared.
        if (ticked)
            LoadSettings();
    });
    connect(items.saveNow, &QAction::triggered, this, &frmFontSpec::SaveSettings);
    // Only the flag changes here; saving happens in goBack and exitProgram.
    connect(m_saveExit, &QAction::triggered, this, [this](bool ticked) { SaveRegExit = ticked; });

    QMenu *edit = bar->addMenu(u"&Edit"_s);
    edit->setObjectName(u"mnuEdit"_s);
    QAction *clearCurrent = edit->addAction(u"C&lear Current Form"_s, this, &frmFontSpec::mnuClearCurrent_Click);
    clearCurrent->setObjectName(u"mnuClearCurrent"_s);
    edit->addSeparator();
    QAction *clearAll = edit->addAction(u"Clear ALL Forms"_s, this, &frmFontSpec::mnuClearAll_Click);
    clearAll->setObjectName(u"mnuClearAll"_s);

    QAction *about = bar->addAction(u"&About"_s, this, [this] {
        // With no navigator, About does nothing.
        if (m_ctx.navigator)
            m_ctx.navigator->showAbout(this);
    });
    about->setObjectName(u"mnuAbout"_s);
}

QWidget *frmFontSpec::buildPage(int i)
{
    Page &p = m_pages[size_t(i)];
    auto *page = new QWidget;
    page->setObjectName(indexed(u"pagFont"_s, i));
    auto *layout = new QVBoxLayout(page);

    auto *top = new QHBoxLayout;
    auto *grid = new QGridLayout;
    // Column 1, the field column, takes the extra width.
    grid->setColumnStretch(1, 1);
    int row = 0;

    p.font = new QComboBox(page);
    p.font->setObjectName(indexed(u"cmbFont"_s, i));
    giveLineBox(p.font);
    p.font->setInsertPolicy(QComboBox::NoInsert);
    p.font->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    p.font->setMinimumContentsLength(18);
    grid->addWidget(buddyLabel(indexed(u"lblFont"_s, i), u"Current Font:"_s, p.font, page), row, 0);
    grid->addWidget(p.font, row++, 1);

    // Page 3 gets no size box, so its Page::size stays null. countedFields and the connections
    // below check for that.
    if (i != 3) {
        p.size = typedList(indexed(u"cmbFontSize"_s, i), fontSizeList(), page);
        p.size->setMinimumContentsLength(4);
        p.size->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        grid->addWidget(buddyLabel(indexed(u"lblFontSize"_s, i), u"Font Size:"_s, p.size, page), row, 0);
        grid->addWidget(p.size, row++, 1, Qt::AlignLeft);
    }

    p.fontTag = captionFirstCheck(indexed(u"chkFontTag"_s, i), u"Font Face Tag:"_s, page);
    // Spans both grid columns. AlignAbsolute makes left mean the real left, despite the box's
    // right-to-left direction.
    grid->addWidget(p.fontTag, row++, 0, 1, 2, Qt::AlignAbsolute | Qt::AlignLeft);

    if (i == 0)
        buildGradationControls(page, grid, row);

    // Only the waveform and rollercoaster pages have a random box and a font colour.
    if (i == 1 || i == 3) {
        p.random = captionFirstCheck(indexed(u"chkRandom"_s, i), u"Random Colors:"_s, page);
        grid->addWidget(p.random, row++, 0, 1, 2, Qt::AlignAbsolute | Qt::AlignLeft);
        p.colour = colourButton(indexed(u"cmdChgColor"_s, i), u"Choose the font colour"_s, page);
        p.colourHex = hexBox(indexed(u"txtColorHex"_s, i), page);
        grid->addWidget(buddyLabel(indexed(u"lblFontColor"_s, i), u"Font Color:"_s, p.colour, page), row, 0);
        grid->addLayout(colourRow(p.colour, p.colourHex), row++, 1);
        ColorButton *button = p.colour;
        QLineEdit *hex = p.colourHex;
        connect(button, &QPushButton::clicked, this, [this, button, hex] { chooseColour(button, hex); });
        // Random colours leave no colour to choose.
        connect(p.random, &QCheckBox::stateChanged, button,
                [button](int state) { button->setEnabled(state != Qt::Checked); });
    }
    // These members exist only once page 1 is built; buildPage(3) reads them and relies on pages
    // being built in order.
    if (i == 1) {
        m_cmbWaveType1 = typedList(u"cmbWaveType1"_s, waveTypeList(), page);
        grid->addWidget(buddyLabel(u"lblWaveType1"_s, u"Wave Type:"_s, m_cmbWaveType1, page), row, 0);
        grid->addWidget(m_cmbWaveType1, row++, 1);
        m_chkFontInclude1 = new QCheckBox(u"Include Font Tag"_s, page);
        m_chkFontInclude1->setObjectName(u"chkFontInclude1"_s);
        plainAfterClick(m_chkFontInclude1);
        grid->addWidget(m_chkFontInclude1, row++, 0, 1, 2);
    }
    if (i == 3) {
        m_cmbCoasterType3 = typedList(u"cmbCoasterType3"_s, coasterTypeList(), page);
        grid->addWidget(buddyLabel(u"lblCoasterType3"_s, u"Roller Coaster Type:"_s, m_cmbCoasterType3, page), row,
                        0);
        grid->addWidget(m_cmbCoasterType3, row++, 1);
    }
    // An empty stretch row below the fields keeps them packed at the top.
    grid->setRowStretch(row, 1);
    top->addLayout(grid, 3);

    p.altFonts = new QListWidget(page);
    p.altFonts->setObjectName(indexed(u"lstAltFont"_s, i));
    // Each click toggles one entry, so several alternate faces can be picked without modifier
    // keys.
    p.altFonts->setSelectionMode(QAbstractItemView::MultiSelection);
    p.altFonts->setMinimumHeight(90);
    // Wide enough for a font name when the window is narrowed, as on the FONT builder.
    p.altFonts->setMinimumWidth(p.altFonts->fontMetrics().averageCharWidth() * 22 +
                                p.altFonts->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                2 * p.altFonts->frameWidth());
    auto *altColumn = new QVBoxLayout;
    altColumn->addWidget(buddyLabel(indexed(u"lblAltFont"_s, i), u"Alternate Fonts:"_s, p.altFonts, page));
    altColumn->addWidget(p.altFonts, 1);
    top->addLayout(altColumn, 2);
    layout->addLayout(top, 3);

    p.input = new QPlainTextEdit(page);
    p.input->setObjectName(indexed(u"txtInput"_s, i));
    // Tab moves focus instead of being typed into the text.
    p.input->setTabChangesFocus(true);
    p.input->setMinimumHeight(48);
    selectAllOnFocus(p.input);
    layout->addWidget(buddyLabel(indexed(u"lblInput"_s, i), u"Input Text:"_s, p.input, page));
    layout->addWidget(p.input, 2);

    if (i == 0) {
        m_previewArea = new QScrollArea(page);
        m_previewArea->setObjectName(u"scrPreview0"_s);
        m_previewArea->setWidgetResizable(true);
        // Long previews scroll sideways only; the height is fixed to fit one line of letters.
        m_previewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_picPreview0 = new GradationPreview;
        m_picPreview0->setObjectName(u"picPreview0"_s);
        m_previewArea->setWidget(m_picPreview0);
        // Tall enough for letters of the largest size above the scroll bar.
        QFont largest = font();
        largest.setPointSize(48);
        m_previewArea->setMinimumHeight(m_picPreview0->heightFor(largest) + 2 * m_previewArea->frameWidth() +
                                        style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        m_previewArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(m_previewArea);
    }

    p.tags = new TagsBox(page);
    p.tags->setObjectName(indexed(u"txtTags"_s, i));
    p.tags->setMinimumHeight(60);
    selectAllOnFocus(p.tags);
    layout->addWidget(buddyLabel(indexed(u"lblTags"_s, i), u"HTML Tags:"_s, p.tags, page));
    layout->addWidget(p.tags, 3);

    auto *note = new QLabel(
        u"To copy, click 'Copy to Clipboard' or select text and Ctrl-C. Then paste in HTML document."_s, page);
    note->setObjectName(indexed(u"lblCopy"_s, i));
    note->setWordWrap(true);
    layout->addWidget(note);

    auto *buttons = new QHBoxLayout;
    QPushButton *build = namedButton(u"cmdBuildTags%1"_s.arg(i), u"&Build Tags"_s, page);
    QPushButton *clear = namedButton(u"cmdClear%1"_s.arg(i), u"C&lear Form"_s, page);
    QPushButton *copy = namedButton(indexed(u"cmdCopyClip"_s, i), u"Copy To Clipboard"_s, page);
    buttons->addWidget(build);
    buttons->addWidget(clear);
    buttons->addWidget(copy);
    if (i == 0) {
        QPushButton *preview = namedButton(u"cmdPreview0"_s, u"Preview Text"_s, page);
        buttons->addWidget(preview);
        connect(preview, &QPushButton::clicked, this, &frmFontSpec::cmdPreview0_Click);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The page index is captured by value, so each page's buttons act on that page only.
    connect(build, &QPushButton::clicked, this, [this, i] { cmdBuildTags_Click(i); });
    connect(clear, &QPushButton::clicked, this, [this, i] { cmdClear_Click(i); });
    connect(copy, &QPushButton::clicked, this, [this, i] { cmdCopyClip_Click(i); });

    // Edits that take "Use Saved Settings" away.
    connect(p.font, &QComboBox::currentTextChanged, this, [this, i](const QString &face) {
        // The box shows the face it names; the preview letters take it.
        setDisplayFace(m_pages[size_t(i)].font, face);
        authorChanged();
    });
    if (p.size)
        connect(p.size, &QComboBox::currentTextChanged, this, &frmFontSpec::authorChanged);
    connect(p.fontTag, &QCheckBox::stateChanged, this, &frmFontSpec::authorChanged);
    if (p.random)
        connect(p.random, &QCheckBox::stateChanged, this, &frmFontSpec::authorChanged);
    connect(p.input, &QPlainTextEdit::textChanged, this, &frmFontSpec::authorChanged);
    // The page check stops page 3's build, when m_cmbWaveType1 already exists, from connecting the
    // same signals again.
    if (m_cmbWaveType1 && i == 1) {
        connect(m_cmbWaveType1, &QComboBox::currentTextChanged, this, &frmFontSpec::authorChanged);
        // "Include Font Tag" is saved too (FONTINCLUDE1), so changing it
        // also means the screen no longer shows the saved settings.
        connect(m_chkFontInclude1, &QCheckBox::stateChanged, this, &frmFontSpec::authorChanged);
    }
    if (m_cmbCoasterType3 && i == 3)
        connect(m_cmbCoasterType3, &QComboBox::currentTextChanged, this, &frmFontSpec::authorChanged);
    return page;
}

void frmFontSpec::buildGradationControls(QWidget *page, QGridLayout *grid, int &row)
{
    // The gradation colours are members rather than Page fields, because only page 0 has them.
    m_cmdStartColor0 = colourButton(u"cmdStartColor0"_s, u"Choose the colour the fade starts with"_s, page);
    m_txtStartHex0 = hexBox(u"txtStartHex0"_s, page);
    m_cmdEndColor0 = colourButton(u"cmdEndColor0"_s, u"Choose the colour the fade ends with"_s, page);
    m_txtEndHex0 = hexBox(u"txtEndHex0"_s, page);
    m_cmdBackColor0 = colourButton(u"cmdBackColor0"_s, u"Choose the preview's back colour"_s, page);
    m_txtBackHex0 = hexBox(u"txtBackHex0"_s, page);
    grid->addWidget(buddyLabel(u"lblStartColor0"_s, u"Start Color:"_s, m_cmdStartColor0, page), row, 0);
    grid->addLayout(colourRow(m_cmdStartColor0, m_txtStartHex0), row++, 1);
    grid->addWidget(buddyLabel(u"lblEndColor0"_s, u"End Color:"_s, m_cmdEndColor0, page), row, 0);
    grid->addLayout(colourRow(m_cmdEndColor0, m_txtEndHex0), row++, 1);
    grid->addWidget(buddyLabel(u"lblBackColor0"_s, u"Back Color:"_s, m_cmdBackColor0, page), row, 0);
    grid->addLayout(colourRow(m_cmdBackColor0, m_txtBackHex0), row++, 1);

    connect(m_cmdStartColor0, &QPushButton::clicked, this, [this] {
        chooseColour(m_cmdStartColor0, m_txtStartHex0);
        // The button holds the new colour, or the old one after Cancel, and m_colour takes it as
        // the fade start that readForm reports.
        m_colour.setColorStart(qint32(m_cmdStartColor0->backColor()));
    });
    connect(m_cmdEndColor0, &QPushButton::clicked, this, [this] {
        chooseColour(m_cmdEndColor0, m_txtEndHex0);
        m_colour.setColorEnd(qint32(m_cmdEndColor0->backColor()));
    });
    // The back colour redraws the preview, after Cancel too.
    connect(m_cmdBackColor0, &QPushButton::clicked, this, [this] {
        chooseColour(m_cmdBackColor0, m_txtBackHex0);
        m_picPreview0->setBackColor(m_cmdBackColor0->backColor());
        // Redraws even after Cancel. With empty input this also shows the no-text message box.
        cmdPreview0_Click();
    });
}

// --- Form model --------------------------------------------------------

EffectFaces frmFontSpec::readFaces(int i) const
{
    const Page &p = m_pages[size_t(i)];
    EffectFaces f;
    f.font = p.font->currentText();
    // The selection comes from the list widget, but the list text comes from m_altFontList, which
    // build outcomes and showFaces update.
    f.altSelected = selectedEntries(p.altFonts);
    f.altFontList = m_altFontList[size_t(i)];
    f.fontTag = checkValue(p.fontTag);
    return f;
}

void frmFontSpec::showFaces(int i, const EffectFaces &f)
{
    const Page &p = m_pages[size_t(i)];
    p.font->setEditText(f.font);
    // Sets the face the box displays in, as well as its text.
    setDisplayFace(p.font, f.font);
    selectEntries(p.altFonts, f.altSelected);
    m_altFontList[size_t(i)] = f.altFontList;
    showCheck(p.fontTag, f.fontTag);
}

QString frmFontSpec::inputText(int i) const
{
    return typedText(m_pages[size_t(i)].input);
}

void frmFontSpec::setInputText(int i, const QString &text)
{
    // Compared after CR LF conversion, so an input that already holds the text is not rewritten
    // and emits no change.
    if (inputText(i) != ToCrLf(text))
        showTypedText(m_pages[size_t(i)].input, text);
}

FontSpecForm frmFontSpec::readForm() const
{
    FontSpecForm f;
    GradationForm &g = f.gradation;
    g.faces = readFaces(0);
    g.fontSize = m_pages[0].size->currentText();
    g.startHex = m_txtStartHex0->text();
    g.endHex = m_txtEndHex0->text();
    g.backHex = m_txtBackHex0->text();
    // Start and end come from m_colour while the back colour comes from its button. showForm and
    // the colour buttons keep both in step.
    g.startColor = quint32(m_colour.ColorStart());
    g.endColor = quint32(m_colour.ColorEnd());
    g.backColor = m_cmdBackColor0->backColor();
    g.input = inputText(0);

    WaveformForm &w = f.waveform;
    w.faces = readFaces(1);
    w.fontSize = m_pages[1].size->currentText();
    w.random = checkValue(m_pages[1].random);
    w.colorHex = m_pages[1].colourHex->text();
    w.color = m_pages[1].colour->backColor();
    w.waveType = m_cmbWaveType1->currentText();
    w.include = checkValue(m_chkFontInclude1);
    w.input = inputText(1);

    RandomColorsForm &r = f.randomColors;
    r.faces = readFaces(2);
    r.fontSize = m_pages[2].size->currentText();
    r.input = inputText(2);

    RollercoasterForm &c = f.rollercoaster;
    c.faces = readFaces(3);
    c.random = checkValue(m_pages[3].random);
    c.colorHex = m_pages[3].colourHex->text();
    c.color = m_pages[3].colour->backColor();
    c.coasterType = m_cmbCoasterType3->currentText();
    c.input = inputText(3);
    return f;
}

void frmFontSpec::showForm(const FontSpecForm &f)
{
    const GradationForm &g = f.gradation;
    showFaces(0, g.faces);
    m_pages[0].size->setEditText(g.fontSize);
    m_txtStartHex0->setText(g.startHex);
    m_txtEndHex0->setText(g.endHex);
    m_txtBackHex0->setText(g.backHex);
    // The fade runs between the colours the buttons show.
    m_cmdStartColor0->setBackColor(g.startColor);
    m_cmdEndColor0->setBackColor(g.endColor);
    m_cmdBackColor0->setBackColor(g.backColor);
    m_colour.setColorStart(qint32(g.startColor));
    m_colour.setColorEnd(qint32(g.endColor));
    // The preview's back colour follows the form too, without redrawing the letters.
    m_picPreview0->setBackColor(g.backColor);
    setInputText(0, g.input);

    const WaveformForm &w = f.waveform;
    showFaces(1, w.faces);
    m_pages[1].size->setEditText(w.fontSize);
    showCheck(m_pages[1].random, w.random);
    m_pages[1].colourHex->setText(w.colorHex);
    m_pages[1].colour->setBackColor(w.color);
    m_cmbWaveType1->setEditText(w.waveType);
    showCheck(m_chkFontInclude1, w.include);
    setInputText(1, w.input);

    const RandomColorsForm &r = f.randomColors;
    showFaces(2, r.faces);
    m_pages[2].size->setEditText(r.fontSize);
    setInputText(2, r.input);

    const RollercoasterForm &c = f.rollercoaster;
    showFaces(3, c.faces);
    showCheck(m_pages[3].random, c.random);
    m_pages[3].colourHex->setText(c.colorHex);
    m_pages[3].colour->setBackColor(c.color);
    m_cmbCoasterType3->setEditText(c.coasterType);
    setInputText(3, c.input);
}

// --- "Use Saved Settings" ------------------------------------------------

QStringList frmFontSpec::countedFields() const
{
    // Colours, hex boxes, alternate faces and tags are not counted, so a change to any of them
    // alone leaves the mark on.
    QStringList fields;
    for (const Page &p : m_pages) {
        // A page without a size or random box contributes an empty string, so the list always has
        // the same length and every position means the same field.
        fields << p.font->currentText() << (p.size ? p.size->currentText() : QString())
               << QString::number(checkValue(p.fontTag)) << (p.random ? QString::number(checkValue(p.random)) : QString())
               << typedText(p.input);
    }
    fields << m_cmbWaveType1->currentText() << QString::number(checkValue(m_chkFontInclude1))
           << m_cmbCoasterType3->currentText();
    return fields;
}

template <class Change>
void frmFontSpec::changeFields(Change &&change)
{
    // Snapshot taken before the change. The counter rises so authorChanged ignores the signals
    // that the change emits.
    const QStringList before = countedFields();
    ++m_screenChanges;
    change();
    --m_screenChanges;
    // Only a real difference in the counted fields takes the mark away.
    if (countedFields() != before)
        setUseSaved(false);
}

void frmFontSpec::authorChanged()
{
    // Outside changeFields and the constructor's load, every counted edit clears the mark.
    if (m_screenChanges == 0)
        setUseSaved(false);
}

void frmFontSpec::setUseSaved(bool ticked)
{
    m_useReg->setChecked(ticked);
}

bool frmFontSpec::useSavedChecked() const
{
    return m_useReg->isChecked();
}

void frmFontSpec::LoadSettings()
{
    // Ticked before loading; changeFields untouches it if the loaded values differ from what was
    // shown.
    setUseSaved(true);
    // Loading that changes a field takes the mark away again: it stays only
    // while the screen shows the saved settings unchanged.
    changeFields([this] { m_settings->load(SaveRegExit); });
    // Mirrors SaveRegExit after load has been given the flag.
    m_saveExit->setChecked(SaveRegExit);
}

void frmFontSpec::SaveSettings()
{
    m_settings->save(SaveRegExit);
}

// --- Commands ------------------------------------------------------------

void frmFontSpec::clearPage(int i)
{
    // Through changeFields, clearing an already cleared page keeps the mark.
    changeFields([this, i] {
        const Page &p = m_pages[size_t(i)];
        // Face lists are fetched again, so faces added since the screen opened appear.
        const QStringList fonts = screenFonts(m_ctx);
        refillFaceBox(p.font, fonts);
        refillAltFaceList(p.altFonts, fonts);
        // Tags are not counted fields, so clearing them never affects the mark.
        p.tags->setTags({});

        // A default-constructed form supplies each page's defaults.
        FontSpecForm defaults;
        switch (i) {
        case 0: {
            GradationForm &g = defaults.gradation;
            showFaces(0, g.faces);
            p.size->setEditText(g.fontSize);
            m_txtStartHex0->setText(g.startHex);
            m_txtEndHex0->setText(g.endHex);
            m_txtBackHex0->setText(g.backHex);
            m_cmdStartColor0->setBackColor(g.startColor);
            m_cmdEndColor0->setBackColor(g.endColor);
            m_cmdBackColor0->setBackColor(g.backColor);
            m_colour.setColorStart(qint32(g.startColor));
            m_colour.setColorEnd(qint32(g.endColor));
            m_picPreview0->setBackColor(g.backColor);
            // The input goes back to its prompt only when a preview was on show.
            if (PreviewShown) {
                m_picPreview0->clearLetters();
                setInputText(0, g.input);
                PreviewShown = false;
            }
            break;
        }
        case 1: {
            const WaveformForm &w = defaults.waveform;
            showFaces(1, w.faces);
            p.size->setEditText(w.fontSize);
            showCheck(p.random, w.random);
            p.colourHex->setText(w.colorHex);
            p.colour->setBackColor(w.color);
            m_cmbWaveType1->setEditText(w.waveType);
            showCheck(m_chkFontInclude1, w.include);
            setInputText(1, w.input);
            break;
        }
        case 2: {
            const RandomColorsForm &r = defaults.randomColors;
            showFaces(2, r.faces);
            p.size->setEditText(r.fontSize);
            setInputText(2, r.input);
            break;
        }
        // Handles page 3, and any other index as well.
        default: {
            const RollercoasterForm &c = defaults.rollercoaster;
            showFaces(3, c.faces);
            showCheck(p.random, c.random);
            p.colourHex->setText(c.colorHex);
            p.colour->setBackColor(c.color);
            m_cmbCoasterType3->setEditText(c.coasterType);
            setInputText(3, c.input);
            break;
        }
        }
    });
}

void frmFontSpec::cmdClear_Click(int page)
{
    clearPage(page);
}

void frmFontSpec::mnuClearCurrent_Click()
{
    clearPage(m_tabs->currentIndex());
}

void frmFontSpec::mnuClearAll_Click()
{
    const MsgResult answer =
        m_ctx.platform.messageBox(u"Do you really want to clear all the forms?\r\nClear the form?"_s,
                                  u"Clear Forms?"_s, MsgButtons::YesNo, MsgIcon::Question);
    // Any answer but Yes leaves all forms as they are.
    if (answer != MsgResult::Yes)
        return;
    for (int i = 0; i < 4; ++i)
        clearPage(i);
}

void frmFontSpec::showBuildOutcome(int page, const EffectOutcome &outcome, bool selectTags)
{
    // The alternate list is stored even when a message is shown and the tags stay unchanged.
    if (outcome.altFontList)
        m_altFontList[size_t(page)] = *outcome.altFontList;
    // A message replaces the tags: the box keeps its previous markup.
    if (!outcome.message.isEmpty()) {
        m_ctx.platform.messageBox(outcome.message, outcome.title, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    TagsBox *tags = m_pages[size_t(page)].tags;
    tags->setTags(outcome.tags);
    if (selectTags)
        tags->selectAllTags();
}

void frmFontSpec::cmdBuildTags_Click(int page)
{
    // The whole form is read, although only the page in question is used.
    const FontSpecForm form = readForm();
    switch (page) {
    case 0:
        // The gradation's markup is left unselected.
        showBuildOutcome(0, buildGradationTags(form.gradation), false);
        break;
    case 1:
        showBuildOutcome(1, buildWaveformTags(form.waveform, m_ctx.random), true);
        break;
    case 2:
        showBuildOutcome(2, buildRandomColorTags(form.randomColors, m_ctx.random), true);
        break;
    default:
        showBuildOutcome(3, buildRollercoasterTags(form.rollercoaster, m_ctx.random), true);
        break;
    }
}

void frmFontSpec::cmdCopyClip_Click(int page)
{
    CopyTagsToClipboard(m_ctx.platform, *m_pages[size_t(page)].tags);
}

qsizetype frmFontSpec::PreviewCount() const
{
    return m_picPreview0->letterCount();
}

void frmFontSpec::cmdPreview0_Click()
{
    // Cleared and flagged before the empty check, so empty input still leaves an empty preview and
    // PreviewShown true.
    if (PreviewShown)
        m_picPreview0->clearLetters();
    PreviewShown = true;
    const QString text = inputText(0);
    if (text.isEmpty()) {
        m_ctx.platform.messageBox(u"No text was entered!"_s, u"No Text"_s, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    std::vector<qsizetype> bounds = letterBounds(text);
    // letterBounds returns one more position than there are letters. For example, "abc" gives
    // {0,1,2,3}, which is 3 letters.
    const qsizetype letters = qsizetype(bounds.size()) - 1;
    // The letters take the face box's face and the size box's size; a size
    // that is not in the list leaves them at 10 points.
    QFont face = m_pages[0].font->lineEdit()->font();
    // A size text that previewPointSize does not recognise gives no value, so 10 points is used.
    face.setPointSize(previewPointSize(m_pages[0].size->currentText()).value_or(10));
    m_picPreview0->showLetters(
        text, std::move(bounds),
        gradationColours(quint32(m_colour.ColorStart()), quint32(m_colour.ColorEnd()), letters), face);
    // Scrolls back to the first letters after each redraw.
    m_previewArea->ensureVisible(0, 0);
}

void frmFontSpec::chooseColour(ColorButton *button, QLineEdit *hex)
{
    // "Use Saved Settings" goes off whatever the dialog's answer, as on the
    // colour builder. After Cancel the hex box keeps its text: it already
    // names the button's colour, and rewriting black's "000000" as "0"
    // would change the markup of a page the author did not touch.
    setUseSaved(false);
    // A false result means the dialog was cancelled, and the button keeps its colour.
    if (!ShowColorDialog(m_ctx.platform, *button))
        return;
    m_colour.setConvert2Hex(true);
    // Black gives the number 0, so the box shows "0".
    hex->setText(m_colour.ConvertColor(DynValue(qint64(button->backColor()))).toText());
}

// --- Leaving -------------------------------------------------------------

void frmFontSpec::goBack()
{
    if (SaveRegExit)
        SaveSettings();
    // The QPointer becomes null if the font screen is destroyed, so the calls after unload skip a
    // window that is gone.
    QPointer<QWidget> fontScreen = m_fontScreen;
    if (fontScreen)
        placeOver(fontScreen, this);
    unload();
    if (fontScreen) {
        fontScreen->show();
        fontScreen->activateWindow();
    }
}

void frmFontSpec::exitProgram()
{
    if (SaveRegExit)
        SaveSettings();
    // The FONT builder behind this screen is left too: it saves first when
    // its own "Save Settings On Exit" is ticked, as its own Exit would, so
    // its fields are not lost by leaving from here.
    auto *fontScreen = qobject_cast<BuilderWindow *>(m_fontScreen.data());
    unload();
    if (!m_ctx.navigator)
        return;
    // With a font screen, the navigator exits from there; otherwise the program simply ends.
    if (fontScreen)
        m_ctx.navigator->exitFrom(fontScreen);
    else
        m_ctx.navigator->endProgram();
}

void frmFontSpec::closedByFrame()
{
    // Unlike goBack, nothing is saved here and unload is not called; the font screen is only
    // placed and shown again.
    if (m_fontScreen) {
        placeOver(m_fontScreen, this);
        m_fontScreen->show();
    }
}

} // namespace mivo
