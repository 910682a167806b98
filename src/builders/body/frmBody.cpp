/*
 * Builds the Body tag builder window: five colour rows of caption, hex box and colour button, a
 * choice of background colour or image, a scheme box, the tags output and a Preview menu of window
 * sizes. A typed colour goes into the row's TypedColor as it changes. validateRow checks it on
 * Return, when focus leaves the box, or when the colour is set from a form or a scheme, and then
 * repaints the button, the caption and the preview. The window is also the SchemeHost that the
 * scheme manager drives: choosing a scheme in the box loads its colours into the rows, and
 * readForm joins the box's items into the SCHEMES value. readForm and showForm carry the whole
 * screen to and from the BODY settings section.
 */
#include "builders/body/frmBody.h"

#include "builders/body/frmBodyDisplay.h"
#include "builders/body/frmBodySchemes.h"
#include "platform/CommDlgs.h"
#include "settings/CRegistry.h"
#include "settings/SavedSettings.h"
#include "widgets/LineBox.h"
#include "widgets/ColorSwatch.h"
#include "widgets/NamedControls.h"
#include "widgets/SelectAllOnFocus.h"
#include "widgets/TagsBox.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// Object names, caption and tooltip wording for one colour row; kRowNames is indexed by
// int(BodyColour), so its entries must stay in BodyColour order.
struct RowNames
{
    const char16_t *label;
    const char16_t *caption;
    const char16_t *box;
    const char16_t *button;
    const char16_t *tip;
};

const RowNames kRowNames[] = {
    {u"lblBackColor", u"Background Color:", u"txtBackColor", u"cmdBackColor", u"background colour"},
    {u"lblTextColor", u"Text Color:", u"txtTextColor", u"cmdTextColor", u"text colour"},
    {u"lblLinkColor", u"Link Color:", u"txtLinkColor", u"cmdLinkColor", u"link colour"},
    {u"lblALinkColor", u"Active Link:", u"txtALinkColor", u"cmdALinkColor", u"active link colour"},
    {u"lblVLinkColor", u"Visited Link Color:", u"txtVLinkColor", u"cmdVLinkColor", u"visited link colour"},
};

// One preview size menu entry: the action's object name, its caption, and the size name that
// chooseSize, PreviewSize and previewSizeTwips work with.
struct SizeItem
{
    const char16_t *name;
    const char16_t *caption;
    const char16_t *size;
};

// The index here is also the index into m_sizeItems, which chooseSize walks to tick the entry
// whose size matches.
const SizeItem kSizeItems[] = {
    {u"mnuPreSmall", u"Small Window", u"SMALL"},
    {u"mnuPreMedium", u"Medium Window", u"MEDIUM"},
    {u"mnuPreLarge", u"Large Window", u"LARGE"},
};

// Turns the char16_t literals of these tables into QStrings.
QString str(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// The label's text takes the row's colour; a light colour gets a dark
// backdrop so that the caption stays readable.
void paintLabel(QLabel *label, quint32 colour)
{
    const QColor c = colorFromNumber(colour);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, c);
    // Weighted brightness using the common luma weights. White scores 255 and yellow (255,255,0)
    // about 226, so both go over 170 and get the grey backdrop; pure green scores about 150 and
    // keeps the parent's window colour.
    const bool light = 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue() > 170;
    p.setColor(QPalette::Window, light ? QColor(0x55, 0x55, 0x55) : label->parentWidget()->palette().color(QPalette::Window));
    // The Window colour shows only while auto-fill is on, so a dark colour leaves the label
    // transparent over its parent.
    label->setAutoFillBackground(light);
    label->setPalette(p);
}

} // namespace

frmBody::frmBody(AppContext &ctx, QWidget *parent)
    : BuilderWindow(ctx, BuilderId::Body, u"Body Tag Mivo"_s, parent)
{
    setObjectName(u"frmBody"_s);
    createSharedMenus();

    // The Preview menu holds an action that shows the preview, then three exclusive size choices,
    // each calling chooseSize with its own size name.
    QMenu *preview = addScreenMenu(u"mnuPreviewColors"_s, u"&Preview"_s);
    QAction *show = preview->addAction(u"&Preview"_s, this, &frmBody::cmdPreview_Click);
    show->setObjectName(u"mnuPreview"_s);
    preview->addSeparator();
    auto *sizes = new QActionGroup(this);
    sizes->setExclusive(true);
    for (size_t i = 0; i < std::size(kSizeItems); ++i) {
        const SizeItem &item = kSizeItems[i];
        QAction *a = preview->addAction(str(item.caption));
        a->setObjectName(str(item.name));
        a->setCheckable(true);
        sizes->addAction(a);
        const QString size = str(item.size);
        connect(a, &QAction::triggered, this, [this, size] { chooseSize(size); });
        // Stored in kSizeItems order, so chooseSize can tick the right entry even when the size
        // comes from a saved form rather than from the menu.
        m_sizeItems[i] = a;
    }

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 10, 14, 12);

    // The five colours: caption, hex box, colour button.
    auto *colours = new QGroupBox(body);
    colours->setObjectName(u"fraColors"_s);
    auto *grid = new QGridLayout(colours);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (BodyColour c : kBodyColours) {
        const int i = int(c);
        const RowNames &n = kRowNames[i];
        ColourRow &row = m_rows[i];
        row.box = named<LineBox>(str(n.box), colours);
        row.box->setFont(fixed);
        row.box->setToolTip(u"Six hex digits: red, green, blue"_s);
        // Room for ten fixed-pitch characters, wider than the six hex digits a colour needs.
        row.box->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(u"0000000000"_s));
        selectAllOnFocus(row.box);
        row.label = buddyLabel(str(n.label), str(n.caption), row.box, colours);
        row.label->setContentsMargins(4, 1, 4, 1);
        row.button = new ColorButton(QString(), colours);
        row.button->setObjectName(str(n.button));
        row.button->setToolTip(u"Choose the %1"_s.arg(str(n.tip)));
        row.button->setAccessibleName(u"Choose the %1"_s.arg(str(n.tip)));
        grid->addWidget(row.label, i, 0);
        grid->addWidget(row.box, i, 1);
        grid->addWidget(row.button, i, 2);
        // Typing only records the text, upper-cased, in TypedColor; the box itself is upper-cased,
        // and its colour shown, only once validateRow runs.
        connect(row.box, &QLineEdit::textChanged, this, [this, i](const QString &text) {
            fieldChanged();
            m_rows[i].TypedColor = text.toUpper();
        });
        connect(row.box, &QLineEdit::returnPressed, this, [this, c] {
            validateRow(c);
            cmdBuildTags_Click();
        });
        // The filter lets eventFilter validate the row when focus leaves the box; the destructor
        // removes it again.
        row.box->installEventFilter(this);
        connect(row.button, &QPushButton::clicked, this, [this, c] { colourButtonClicked(c); });
    }
    grid->setColumnStretch(1, 1);

    // Background colour or image.
    auto *background = new QGroupBox(body);
    background->setObjectName(u"fraBackground"_s);
    auto *bgLayout = new QVBoxLayout(background);
    m_optBGColor = named<QRadioButton>(u"optBGColor"_s, u"Background Color"_s, background);
    m_optImage = named<QRadioButton>(u"optImage"_s, u"Background Image"_s, background);
    auto *choice = new QButtonGroup(this);
    choice->addButton(m_optBGColor);
    choice->addButton(m_optImage);
    m_cmdGetImage = named<QPushButton>(u"cmdGetImage"_s, u"&File"_s, background);
    m_txtImageFile = named<LineBox>(u"txtImageFile"_s, background);
    m_txtImageFile->setAccessibleName(u"Background image"_s);
    selectAllOnFocus(m_txtImageFile);
    m_chkFolder = named<QCheckBox>(u"chkFolder"_s, u"Use Folder Name"_s, background);
    auto *choiceRow = new QHBoxLayout;
    choiceRow->addWidget(m_optBGColor);
    choiceRow->addWidget(m_optImage);
    choiceRow->addStretch(1);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_cmdGetImage);
    fileRow->addWidget(m_txtImageFile, 1);
    fileRow->addWidget(m_chkFolder);
    bgLayout->addLayout(choiceRow);
    bgLayout->addLayout(fileRow);
    // Only the radio that turns on reacts, so a switch runs backgroundChoiceChanged once and not
    // again for the radio turning off.
    for (QRadioButton *o : {m_optBGColor, m_optImage}) {
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                backgroundChoiceChanged();
        });
    }
    connect(m_cmdGetImage, &QPushButton::clicked, this, &frmBody::cmdGetImage_Click);
    connect(m_chkFolder, &QCheckBox::clicked, this, &frmBody::folderClicked);
    connect(m_txtImageFile, &QLineEdit::textChanged, this, [this] { fieldChanged(); });
    connect(m_txtImageFile, &QLineEdit::returnPressed, this, &frmBody::cmdBuildTags_Click);

    auto *top = new QHBoxLayout;
    top->addWidget(colours, 1);
    auto *right = new QVBoxLayout;
    auto *schemeRow = new QHBoxLayout;
    m_cmbSchemes = named<QComboBox>(u"cmbSchemes"_s, body);
    m_cmbSchemes->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_cmbSchemes->setMinimumContentsLength(10);
    QPushButton *schemeEdit = named<QPushButton>(u"cmdSchemeEdit"_s, u"Edit/Add"_s, body);
    schemeRow->addWidget(buddyLabel(u"lblSchemes"_s, u"Schemes:"_s, m_cmbSchemes, body));
    schemeRow->addWidget(m_cmbSchemes, 1);
    schemeRow->addWidget(schemeEdit);
    right->addLayout(schemeRow);
    m_chkIncludeBody = named<QCheckBox>(u"chkIncludeBody"_s, u"Inlcude </BODY> tag?"_s, body);
    right->addWidget(m_chkIncludeBody);
    right->addStretch(1);
    top->addLayout(right, 1);
    layout->addLayout(top);
    layout->addWidget(background);
    // activated fires only on the author's choice and not on setCurrentIndex, so chooseScheme has
    // to load the colours itself.
    connect(m_cmbSchemes, &QComboBox::activated, this,
            [this](int index) { loadScheme(m_cmbSchemes->itemText(index)); });
    connect(schemeEdit, &QPushButton::clicked, this, &frmBody::cmdSchemeEdit_Click);
    connect(m_chkIncludeBody, &QCheckBox::toggled, this, [this] { fieldChanged(); });

    m_txtTags = new TagsBox(body);
    m_txtTags->setObjectName(u"txtTags"_s);
    m_txtTags->setMinimumHeight(60);
    layout->addWidget(buddyLabel(u"lblTags"_s, u"Tags:"_s, m_txtTags, body));
    layout->addWidget(m_txtTags, 1);

    auto *buttons = new QHBoxLayout;
    QPushButton *build = named<QPushButton>(u"cmdBuildTags"_s, u"&Build Tags"_s, body);
    QPushButton *copy = named<QPushButton>(u"cmdCopy"_s, u"Copy To Clipboard"_s, body);
    QPushButton *previewButton = named<QPushButton>(u"cmdPreview"_s, u"&Preview Colors/Image"_s, body);
    QPushButton *clear = named<QPushButton>(u"cmdClear"_s, u"C&lear Form"_s, body);
    const auto [back, exit] = makeLeavingButtons(body);
    connect(build, &QPushButton::clicked, this, &frmBody::cmdBuildTags_Click);
    connect(copy, &QPushButton::clicked, this, &frmBody::cmdCopy_Click);
    connect(previewButton, &QPushButton::clicked, this, &frmBody::cmdPreview_Click);
    connect(clear, &QPushButton::clicked, this, &BuilderWindow::Clear);
    fillButtonRow(buttons, {build, copy, previewButton, clear}, {back, exit});
    layout->addLayout(buttons);

    // Tab order as the screen reads: the colours, the schemes, the background, the output.
    QList<QWidget *> order;
    for (const ColourRow &row : m_rows)
        order << row.box << row.button;
    order << m_cmbSchemes << schemeEdit << m_chkIncludeBody << m_optBGColor << m_optImage << m_cmdGetImage
          << m_txtImageFile << m_chkFolder << m_txtTags << build << copy << previewButton << clear << back << exit;
    // Chains each widget to the next in the list, so the first colour box leads the chain and the
    // Exit button ends it.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    setScreenContent(body);
    resize(720, 470);
    // Focus starts in the background colour box, the first row.
    m_rows[0].box->setFocus();

    // The preview is loaded now and shown on demand.
    m_display = std::make_unique<frmBodyDisplay>(*this);

    // The scheme names; with none listed the built-in schemes are made.
    {
        QuietChanges quietly(*this);
        // With AutoCreate off, a missing BODY key or SCHEMES value ends in the RuntimeError caught
        // below, leaving stored empty.
        CRegistry reg(ctx.store, ctx.platform);
        reg.AutoCreate = false;
        reg.setRoot(HKEY_CURRENT_USER);
        QString stored;
        try {
            reg.setKey(settingsRootPath() + u"\\BODY"_s);
            stored = reg.GetValue(u"SCHEMES"_s);
        } catch (const RuntimeError &) {
            // Nothing saved yet.
        }
        // An empty stored value splits into no names, so the box stays empty and the built-in
        // schemes are made below.
        setSchemeItems(splitSchemeList(stored));
        if (m_cmbSchemes->count() == 0) {
            // With this window as the host, resetDefaults gets the built-in NONE and PLUM schemes
            // made. The count is tested again below, because a first scheme can be chosen only
            // when the box holds one.
            SchemeManager defaults(ctx.store, ctx.platform, *this);
            defaults.resetDefaults();
        }
        // Choosing the first listed scheme also loads its colours into the rows.
        if (m_cmbSchemes->count() > 0)
            chooseScheme(m_cmbSchemes->itemText(0));
    }
    // Loading a scheme is no change to it, so the window starts with nothing to offer to save.
    SaveScheme = false;

    // What a section repaired at load is written from.
    {
        QuietChanges quietly(*this);
        m_optBGColor->setChecked(true);
        m_chkFolder->setChecked(true);
        m_chkIncludeBody->setChecked(true);
    }
    // The settings port saves the screen through readForm and restores it through showForm.
    attachSettings(makeSettingsPort<BodyForm>(
        ctx.store, ctx.platform, u"BODY"_s, bodySettings(), [this] { return readForm(); },
        [this](const BodyForm &f) { showForm(f); }));
}

frmBody::~frmBody()
{
    // The colour boxes are deleted later, by the QWidget base destructor; removing the filter
    // first keeps their events from reaching eventFilter after frmBody's own part is gone.
    for (ColourRow &row : m_rows)
        row.box->removeEventFilter(this);
    // Deletes a scheme manager that is still open; deleting a null pointer does nothing, so this
    // also runs when none is open.
    delete m_schemeManager.data();
    m_display.reset();
}

BodyForm frmBody::readForm() const
{
    // Flags are saved as 0 or 1. The colours are saved as the boxes show them, and the scheme
    // names as SCHEMES stores them.
    BodyForm f;
    f.bgColor = m_optBGColor->isChecked();
    f.colours = colourTexts();
    f.folder = m_chkFolder->isChecked() ? 1 : 0;
    // szFilename holds the file picked in the dialog, kept apart from the box text, which
    // imageBoxText or editing by hand can make differ from it.
    f.imageFile = szFilename;
    f.imageBox = m_txtImageFile->text();
    f.includeTag = m_chkIncludeBody->isChecked() ? 1 : 0;
    f.previewSize = PreviewSize;
    f.schemes = joinSchemeList(schemeItems());
    return f;
}

void frmBody::showForm(const BodyForm &f)
{
    // In the order the section is read.
    if (f.bgColor)
        m_optBGColor->setChecked(true);
    else
        m_optImage->setChecked(true);
    // Each colour goes through setRowColour, so it is upper-cased and validated as it is set.
    for (BodyColour c : kBodyColours)
        setRowColour(c, f.colours[int(c)]);
    m_chkFolder->setChecked(f.folder != 0);
    szFilename = f.imageFile;
    setImageBox(f.imageBox);
    // Called again once the image box holds the loaded text. Checking the radio earlier ran
    // backgroundChoiceChanged only if the radio's state changed, and then against the old box
    // text, so bImage is worked out here afresh.
    if (!f.bgColor)
        backgroundChoiceChanged();
    m_chkIncludeBody->setChecked(f.includeTag != 0);
    // A size name that previewSizeTwips answers with 0 leaves the current preview size as it is.
    if (previewSizeTwips(f.previewSize) != 0)
        chooseSize(f.previewSize);
}

void frmBody::clearFields()
{
    m_optBGColor->setChecked(true);
    // The radio may already be checked, and then toggled does not fire, so the controls are
    // enabled or disabled by this explicit call.
    backgroundChoiceChanged();
    // Each row is reset to the builder's default colour text and validated like typed text.
    for (BodyColour c : kBodyColours)
        setRowColour(c, defaultBodyColours()[int(c)]);
    setImageBox(QString());
    m_chkFolder->setChecked(true);
    m_chkIncludeBody->setChecked(true);
    // The tags already built stay, as the scheme box does.
    chooseSize(u"MEDIUM"_s);
}

frmBodySchemes *frmBody::schemeManager() const
{
    return m_schemeManager.data();
}

quint32 frmBody::buttonColour(BodyColour c) const
{
    return m_rows[int(c)].button->backColor();
}

// Sets the box text and TypedColor together and then validates, so the row shows the new colour
// without relying on the textChanged handler.
void frmBody::setRowColour(BodyColour c, const QString &text)
{
    m_rows[int(c)].box->setText(text);
    m_rows[int(c)].TypedColor = text.toUpper();
    validateRow(c);
}

// Paints only the button and the caption with the colour number; the box text is left alone.
void frmBody::showRowColour(BodyColour c, quint32 colour)
{
    ColourRow &row = m_rows[int(c)];
    row.button->setBackColor(colour);
    paintLabel(row.label, colour);
}

void frmBody::validateRow(BodyColour c)
{
    // Any text is taken: characters that are no hex digits count as 0.
    ColourRow &row = m_rows[int(c)];
    const QString typed = row.TypedColor;
    showRowColour(c, typedColourNumber(typed));
    // The box is rewritten only when its text differs from the upper-cased TypedColor, with the
    // cursor put back where it was; for example "ff00aa" becomes "FF00AA" in place.
    if (row.box->text() != typed) {
        const int cursor = row.box->cursorPosition();
        row.box->setText(typed);
        row.box->setCursorPosition(cursor);
    }
    row.LastValidColor = typed;
    refreshPreview();
}

void frmBody::colourButtonClicked(BodyColour c)
{
    fieldChanged();
    ColourRow &row = m_rows[int(c)];
    // Cancel leaves the button's colour, and the rest goes on with it.
    ShowColorDialog(context().platform, *row.button);
    showRowColour(c, row.button->backColor());
    // Putting the chosen colour's text in the box also updates TypedColor, through the textChanged
    // handler.
    row.box->setText(colourTextOf(row.button->backColor()));
    refreshPreview();
    // In this file only the colour button sets SaveScheme; a colour typed into a box does not mark
    // the scheme as changed.
    SaveScheme = true;
}

void frmBody::backgroundChoiceChanged()
{
    fieldChanged();
    const bool image = m_optImage->isChecked();
    // With an image chosen, the background colour row is disabled and the image controls are
    // enabled, and the other way round when a colour is chosen.
    m_rows[int(BodyColour::Back)].button->setEnabled(!image);
    m_rows[int(BodyColour::Back)].box->setEnabled(!image);
    m_cmdGetImage->setEnabled(image);
    m_chkFolder->setEnabled(image);
    m_txtImageFile->setEnabled(image);
    // The preview shows an image only while Background Image is chosen and the box is not empty.
    m_display->bImage = image && !m_txtImageFile->text().isEmpty();
    refreshPreview();
}

void frmBody::setImageBox(const QString &text)
{
    m_txtImageFile->setText(text);
}

void frmBody::cmdGetImage_Click()
{
    fieldChanged();
    szFilename = ShowFileDialog(context().platform, FileDialogMode::Open, u"Get Image"_s, QString(),
                                {{u"Gif"_s, u"*.gif"_s}, {u"JPEG"_s, u"*.jpg"_s}, {u"All Files"_s, u"*.*"_s}},
                                QString(), QString());
    // The box shows imageBoxText of the picked file and the folder flag, while szFilename keeps
    // the dialog's result.
    setImageBox(imageBoxText(szFilename, m_chkFolder->isChecked() ? 1 : 0));
    m_display->bImage = true;
    refreshPreview();
}

void frmBody::folderClicked()
{
    fieldChanged();
    // Rebuilds the box from szFilename, so any text typed into the box by hand is replaced when
    // the checkbox is clicked.
    setImageBox(imageBoxText(szFilename, m_chkFolder->isChecked() ? 1 : 0));
}

void frmBody::cmdBuildTags_Click()
{
    // The tag is built from readForm, the same values that are saved, and the whole result is
    // selected.
    m_txtTags->setTags(buildBodyTag(readForm()));
    m_txtTags->selectAllTags();
}

void frmBody::cmdCopy_Click()
{
    CopyTagsToClipboard(context().platform, *m_txtTags);
}

void frmBody::cmdPreview_Click()
{
    // Shows the preview, brings it to the front and redraws it from the current values.
    m_display->show();
    m_display->raise();
    m_display->activateWindow();
    m_display->Update();
}

void frmBody::chooseSize(const QString &sizeName)
{
    // One number serves as both height and width, so the preview window is square; a name not
    // among the three sizes ticks no menu entry.
    const int twips = previewSizeTwips(sizeName);
    for (size_t i = 0; i < std::size(kSizeItems); ++i)
        m_sizeItems[i]->setChecked(str(kSizeItems[i].size) == sizeName);
    PreviewSize = sizeName;
    DisplayHeight = qint16(twips);
    DisplayWidth = qint16(twips);
    refreshPreview();
}

void frmBody::refreshPreview()
{
    // m_display exists only from late in construction until the destructor resets it, so calls
    // outside that span skip the redraw.
    if (m_display)
        m_display->Update();
}

void frmBody::loadScheme(const QString &name)
{
    try {
        BodySchemeStore schemes(context().store, context().platform);
        // read finishes before any row is touched, so a RuntimeError shows its message and leaves
        // all five rows as they were. A missing scheme reads as empty texts, which are set like
        // any others.
        const BodyColourTexts colours = schemes.read(name);
        for (BodyColour c : kBodyColours)
            setRowColour(c, colours[int(c)]);
    } catch (const RuntimeError &error) {
        showSchemeError(context().platform, error);
    }
}

void frmBody::cmdSchemeEdit_Click()
{
    // Only one manager is open at a time, so a second click while it is open does nothing. open()
    // shows it window-modal and returns at once, and WA_DeleteOnClose makes it delete itself when
    // it closes.
    if (m_schemeManager)
        return;
    auto *manager = new frmBodySchemes(*this, context().store, context().platform);
    manager->setAttribute(Qt::WA_DeleteOnClose);
    m_schemeManager = manager;
    connect(manager, &QDialog::finished, this, [this] {
        // With no scheme left in the box, the NONE scheme is chosen.
        if (m_cmbSchemes->currentText().isEmpty())
            chooseScheme(kNoScheme);
    });
    manager->open();
}

QStringList frmBody::schemeItems() const
{
    // The box's items in their order; readForm joins this list into SCHEMES.
    QStringList items;
    for (int i = 0; i < m_cmbSchemes->count(); ++i)
        items.append(m_cmbSchemes->itemText(i));
    return items;
}

void frmBody::setSchemeItems(const QStringList &items)
{
    // The box's signals are blocked while it is refilled.
    const QSignalBlocker quietBox(m_cmbSchemes);
    m_cmbSchemes->clear();
    m_cmbSchemes->addItems(items);
    // Adding items to an empty combo box makes the first one current, so the index is set back to
    // -1 to leave no scheme chosen.
    m_cmbSchemes->setCurrentIndex(-1);
}

void frmBody::appendSchemeItem(const QString &name)
{
    const QSignalBlocker quietBox(m_cmbSchemes);
    // Adding to an empty box makes the new item current; restoring the saved index keeps -1 in
    // that case and leaves any other choice as it was.
    const int current = m_cmbSchemes->currentIndex();
    m_cmbSchemes->addItem(name);
    m_cmbSchemes->setCurrentIndex(current);
}

void frmBody::removeSchemeItem(const QString &name)
{
    const QSignalBlocker quietBox(m_cmbSchemes);
    // Names match exactly and case-sensitively; a name not in the box changes nothing.
    const int index = m_cmbSchemes->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    const bool chosen = index == m_cmbSchemes->currentIndex();
    m_cmbSchemes->removeItem(index);
    // Removing the current item can leave a neighbouring item current, so the index is set to -1
    // to leave none chosen.
    if (chosen)
        m_cmbSchemes->setCurrentIndex(-1);
}

QString frmBody::schemeText() const
{
    return m_cmbSchemes->currentText();
}

void frmBody::chooseScheme(const QString &name)
{
    // An unknown name changes nothing. The index is set with the box's signals blocked, and the
    // colours are then loaded explicitly.
    const int index = m_cmbSchemes->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    {
        const QSignalBlocker quietBox(m_cmbSchemes);
        m_cmbSchemes->setCurrentIndex(index);
    }
    loadScheme(name);
}

BodyColourTexts frmBody::colourTexts() const
{
    // Uses the boxes' texts as they stand rather than TypedColor, so lower-case text that has not
    // been validated yet comes back as typed.
    BodyColourTexts texts;
    for (BodyColour c : kBodyColours)
        texts[int(c)] = m_rows[int(c)].box->text();
    return texts;
}

void frmBody::offerSchemeSave()
{
    if (!SaveScheme)
        return;
    // The flag is cleared before asking, so each change is offered only once; the colours would go
    // into the scheme named in the box now.
    SaveScheme = false;
    BodySchemeStore schemes(context().store, context().platform);
    OfferSchemeSave(context().platform, schemes, schemeText(), colourTexts());
}

void frmBody::unloadSubScreens()
{
    // Before the screen goes: offer to save changed scheme colours, close any open scheme manager,
    // and hide the preview, which is kept rather than deleted.
    offerSchemeSave();
    delete m_schemeManager.data();
    if (m_display)
        m_display->hide();
}

bool frmBody::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Another window or a menu taking the focus for a while is no move out of the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A focus-out from a colour box, for any other reason, validates that row; every event
        // still goes on to BuilderWindow.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (BodyColour c : kBodyColours) {
                if (watched == m_rows[int(c)].box)
                    validateRow(c);
            }
        }
    }
    return BuilderWindow::eventFilter(watched, event);
}

} // namespace mivo
