/*
 * Builds the FONT tag window: a face box, a size box, a colour swatch with hex text, style check
 * boxes, an alternate-face list, a preview line and the tags box. Control signals keep the
 * preview's face, size, colour and styles in step with the fields, and report each edit through
 * fieldChanged. readForm and showForm convert between the controls and a FontForm. The settings
 * port and Build Tags both go through them, and buildFontTag does the formatting. The window can
 * also open one special font effects screen, tracked in m_special. It hides itself when it opens
 * that screen, and unloads or deletes the screen along with itself.
 */
#include "builders/text/frmFont.h"

#include "builders/effects/frmFontEffects.h"
#include "builders/text/frmFontParts.h"
#include "platform/CommDlgs.h"
#include "widgets/ColorSwatch.h"
#include "widgets/TagsBox.h"
#include "widgets/LineBox.h"
#include "widgets/NamedControls.h"
#include "widgets/WindowPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// A greyed box that the author clicks becomes an ordinary two-state box.
void keepTwoStateAfterClick(QCheckBox *box)
{
    // clicked is not emitted by setCheckState, so a greyed state set in code stays until the
    // author clicks. Only a tristate box that the click left checked or unchecked drops its third
    // state.
    QObject::connect(box, &QCheckBox::clicked, box, [box] {
        if (box->isTristate() && box->checkState() != Qt::PartiallyChecked)
            box->setTristate(false);
    });
}

} // namespace

frmFont::frmFont(AppContext &ctx, QWidget *parent)
    : BuilderWindow(ctx, BuilderId::Font, u"Font Tag Mivo"_s, parent)
{
    setObjectName(u"frmFont"_s);
    createSharedMenus();
    m_colour.setRandomSource(&ctx.random);

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 10, 14, 12);

    // Face, size and colour on the left, the alternate faces on the right.
    auto *top = new QHBoxLayout;
    auto *fields = new QGridLayout;
    fields->setColumnStretch(1, 1);

    m_cmbFont = new QComboBox(body);
    m_cmbFont->setObjectName(u"cmbFont"_s);
    giveLineBox(m_cmbFont);
    // NoInsert keeps a typed face out of the list. The typed face lives only as edit text, which
    // currentText still returns.
    m_cmbFont->setInsertPolicy(QComboBox::NoInsert);
    m_cmbFont->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cmbFont->setMinimumContentsLength(18);
    fields->addWidget(buddyLabel(u"lblFont1"_s, u"Current Font:"_s, m_cmbFont, body), 0, 0);
    fields->addWidget(m_cmbFont, 0, 1);

    m_cmbFontSize1 = new QComboBox(body);
    m_cmbFontSize1->setObjectName(u"cmbFontSize1"_s);
    // The entries are exactly fontSizeList. Both showForm's findText and the FONTSIZE reader
    // depend on that.
    m_cmbFontSize1->addItems(fontSizeList());
    fields->addWidget(buddyLabel(u"lblFontSize1"_s, u"Font Size:"_s, m_cmbFontSize1, body), 1, 0);
    fields->addWidget(m_cmbFontSize1, 1, 1, Qt::AlignLeft);

    m_cmdChangeColor = new ColorButton(QString(), body);
    m_cmdChangeColor->setObjectName(u"cmdChangeColor"_s);
    m_cmdChangeColor->setToolTip(u"Choose the font colour"_s);
    m_txtColorHex = new LineBox(body);
    m_txtColorHex->setObjectName(u"txtColorHex"_s);
    // The box is read-only, so its text changes only through the colour dialog or a load.
    // buildFontTag uses this text as the COLOR value.
    m_txtColorHex->setReadOnly(true);
    // The width allows seven "0" characters plus 16 pixels of frame, so a six-digit hex text fits.
    m_txtColorHex->setFixedWidth(QFontMetrics(m_txtColorHex->font()).horizontalAdvance(u"0000000"_s) + 16);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(m_cmdChangeColor);
    colourRow->addWidget(m_txtColorHex);
    colourRow->addStretch(1);
    fields->addWidget(buddyLabel(u"lblFontColor"_s, u"Font Color:"_s, m_cmdChangeColor, body), 2, 0);
    fields->addLayout(colourRow, 2, 1);

    m_chkFontFace = named<QCheckBox>(u"chkFontFace"_s, u"Font Face Tag"_s, body);
    m_chkCenter1 = named<QCheckBox>(u"chkCenter1"_s, u"Center"_s, body);
    auto *tagRow = new QHBoxLayout;
    tagRow->addWidget(m_chkFontFace);
    tagRow->addWidget(m_chkCenter1);
    tagRow->addStretch(1);
    fields->addLayout(tagRow, 3, 0, 1, 2);

    auto *attributes = new QGroupBox(u"Attributes"_s, body);
    attributes->setObjectName(u"frmFontAttributes"_s);
    auto *attributeGrid = new QGridLayout(attributes);
    m_chkBold1 = named<QCheckBox>(u"chkBold1"_s, u"Bold"_s, attributes);
    m_chkItalic1 = named<QCheckBox>(u"chkItalic1"_s, u"Italics"_s, attributes);
    m_chkUnderline1 = named<QCheckBox>(u"chkUnderline1"_s, u"Underline"_s, attributes);
    m_chkStrikeOut1 = named<QCheckBox>(u"chkStrikeOut1"_s, u"Strike"_s, attributes);
    m_chkSubScript1 = named<QCheckBox>(u"chkSubScript1"_s, u"Subscript"_s, attributes);
    m_chkSuperScript1 = named<QCheckBox>(u"chkSuperScript1"_s, u"Superscript"_s, attributes);
    attributeGrid->addWidget(m_chkBold1, 0, 0);
    attributeGrid->addWidget(m_chkItalic1, 1, 0);
    attributeGrid->addWidget(m_chkUnderline1, 2, 0);
    attributeGrid->addWidget(m_chkStrikeOut1, 0, 1);
    attributeGrid->addWidget(m_chkSubScript1, 1, 1);
    attributeGrid->addWidget(m_chkSuperScript1, 2, 1);
    fields->addWidget(attributes, 4, 0, 1, 2);

    m_chkIncludeText = named<QCheckBox>(u"chkIncludeText"_s, u"Include Text"_s, body);
    fields->addWidget(m_chkIncludeText, 5, 0, 1, 2);
    fields->setRowStretch(6, 1);
    top->addLayout(fields, 3);

    m_lstAltFont = new QListWidget(body);
    m_lstAltFont->setObjectName(u"lstAltFont"_s);
    // MultiSelection lets each click toggle one face without a modifier key. The gathered list
    // still follows list order, not click order.
    m_lstAltFont->setSelectionMode(QAbstractItemView::MultiSelection);
    auto *altColumn = new QVBoxLayout;
    altColumn->addWidget(buddyLabel(u"lblAltFont"_s, u"Alternate Fonts:"_s, m_lstAltFont, body));
    altColumn->addWidget(m_lstAltFont, 1);
    top->addLayout(altColumn, 2);
    layout->addLayout(top, 3);

    // The preview is tall enough for the largest size.
    m_txtPreview1 = new LineBox(body);
    m_txtPreview1->setObjectName(u"txtPreview1"_s);
    QFont largest = m_txtPreview1->font();
    largest.setPointSize(48);
    // 48 points is what previewPointSize gives for "+7", the largest size. The extra 12 pixels
    // cover the frame.
    m_txtPreview1->setMinimumHeight(QFontMetrics(largest).height() + 12);
    m_txtPreview1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    selectAllOnFocus(m_txtPreview1);
    layout->addWidget(buddyLabel(u"lblPreview1"_s, u"Preview:"_s, m_txtPreview1, body));
    layout->addWidget(m_txtPreview1);

    m_txtFontHtml1 = new TagsBox(body);
    m_txtFontHtml1->setObjectName(u"txtFontHtml1"_s);
    m_txtFontHtml1->setMinimumHeight(80);
    layout->addWidget(buddyLabel(u"lblVORUDazs"_s, u"HTML Tags:"_s, m_txtFontHtml1, body));
    layout->addWidget(m_txtFontHtml1, 2);

    auto *note = new QLabel(
        u"To copy, click 'Copy to Clipboard' button, or select text and Ctrl-C. Then paste in HTML text."_s, body);
    note->setObjectName(u"lblCopyTags"_s);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto *buttons = new QHBoxLayout;
    QPushButton *build = namedButton(u"cmdBuildTags"_s, u"&Build Tags"_s, body);
    QPushButton *copy = namedButton(u"cmdCopyClip"_s, u"Copy To Clipboard"_s, body);
    QPushButton *clear = namedButton(u"cmdClear"_s, u"C&lear Form"_s, body);
    QPushButton *special = namedButton(u"cmdSpecial"_s, u"&Special Font Tags"_s, body);
    const auto [back, exit] = makeLeavingButtons(body);
    // The default button takes Enter from the window. The returnPressed connections below call the
    // same slot.
    build->setDefault(true);
    fillButtonRow(buttons, {build, copy, clear, special}, {back, exit});
    layout->addLayout(buttons);

    connect(build, &QPushButton::clicked, this, &frmFont::cmdBuildTags_Click);
    connect(copy, &QPushButton::clicked, this, &frmFont::cmdCopyClip_Click);
    connect(clear, &QPushButton::clicked, this, &BuilderWindow::Clear);
    connect(special, &QPushButton::clicked, this, &frmFont::cmdSpecial_Click);
    connect(m_cmdChangeColor, &QPushButton::clicked, this, &frmFont::cmdChangeColor_Click);

    // Picking a face shows it in the preview; it leaves "Use Saved Settings"
    // as it is. Typing a face is an edit like any other.
    connect(m_cmbFont, &QComboBox::textActivated, this, [this](const QString &face) {
        if (!face.isEmpty())
            setPreviewFace(face);
    });
    connect(m_cmbFont->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &face) {
        if (!face.isEmpty())
            setPreviewFace(face);
        fieldChanged();
    });
    // currentTextChanged also fires for changes made in code, so showForm's setCurrentIndex
    // resizes the preview too.
    connect(m_cmbFontSize1, &QComboBox::currentTextChanged, this, [this](const QString &size) {
        setPreviewSize(size);
        fieldChanged();
    });
    for (QCheckBox *box : {m_chkFontFace, m_chkCenter1, m_chkBold1, m_chkItalic1, m_chkUnderline1, m_chkStrikeOut1,
                           m_chkSubScript1, m_chkSuperScript1, m_chkIncludeText}) {
        keepTwoStateAfterClick(box);
        // stateChanged fires for changes made in code as well as for clicks. The preview styles
        // therefore follow loads and the mutual clearing below.
        connect(box, &QCheckBox::stateChanged, this, [this] {
            updatePreviewStyle();
            fieldChanged();
        });
    }
    // Subscript and superscript never stay checked together.
    connect(m_chkSubScript1, &QCheckBox::stateChanged, this, [this](int state) {
        if (state == Qt::Checked)
            m_chkSuperScript1->setChecked(false);
    });
    connect(m_chkSuperScript1, &QCheckBox::stateChanged, this, [this](int state) {
        if (state == Qt::Checked)
            m_chkSubScript1->setChecked(false);
    });
    // itemSelectionChanged fires for any selection change, whether clicked or set in code.
    connect(m_lstAltFont, &QListWidget::itemSelectionChanged, this, [this] { fieldChanged(); });
    // textEdited fires only for typing, so setText from showForm does not count as an edit here.
    connect(m_txtPreview1, &QLineEdit::textEdited, this, [this] { fieldChanged(); });
    // Enter in a text box presses the default button, as on the other builders.
    for (QLineEdit *e : {static_cast<QLineEdit *>(m_txtPreview1), m_cmbFont->lineEdit()})
        connect(e, &QLineEdit::returnPressed, this, &frmFont::cmdBuildTags_Click);

    setScreenContent(body);
    resize(700, 640);
    m_cmbFont->setFocus();

    // The fields start at their defaults, so a section repaired at load is
    // written from them.
    {
        // The QuietChanges scope ends at the closing brace, before attachSettings runs.
        QuietChanges quietly(*this);
        clearFields();
    }
    // The port reads the screen through readForm and shows loaded values through showForm, using
    // the FONT section and fontSettings.
    attachSettings(makeSettingsPort<FontForm>(
        ctx.store, ctx.platform, u"FONT"_s, fontSettings(), [this] { return readForm(); },
        [this](const FontForm &f) { showForm(f); }));
}

frmFont::~frmFont()
{
    // Discarded without an unload (the program ending): the effects screen goes too.
    delete m_special.data();
}

FontForm frmFont::readForm() const
{
    FontForm f;
    // For the editable face box, currentText is the edit text, so a typed face that is not in the
    // list still counts.
    f.curFont = m_cmbFont->currentText();
    f.altSelected = selectedEntries(m_lstAltFont);
    f.fontSize = m_cmbFontSize1->currentText();
    f.face = checkValue(m_chkFontFace);
    f.center = checkValue(m_chkCenter1);
    f.colorHex = m_txtColorHex->text();
    // The colour number is taken from the swatch, not recomputed from the hex text.
    f.color = m_cmdChangeColor->backColor();
    f.bold = checkValue(m_chkBold1);
    f.italic = checkValue(m_chkItalic1);
    f.underline = checkValue(m_chkUnderline1);
    f.strike = checkValue(m_chkStrikeOut1);
    f.sub = checkValue(m_chkSubScript1);
    f.sup = checkValue(m_chkSuperScript1);
    f.include = checkValue(m_chkIncludeText);
    f.text = m_txtPreview1->text();
    return f;
}

void frmFont::showForm(const FontForm &f)
{
    m_cmbFont->setEditText(f.curFont);
    setDisplayFace(m_cmbFont, f.curFont);
    setPreviewFace(f.curFont);
    selectEntries(m_lstAltFont, f.altSelected);
    // A size that is not in the list leaves the box empty.
    m_cmbFontSize1->setCurrentIndex(m_cmbFontSize1->findText(f.fontSize));
    // A size not in the list leaves the preview at its current point size.
    setPreviewSize(f.fontSize);
    showCheck(m_chkFontFace, f.face);
    showCheck(m_chkCenter1, f.center);
    showCheck(m_chkBold1, f.bold);
    showCheck(m_chkItalic1, f.italic);
    showCheck(m_chkUnderline1, f.underline);
    showCheck(m_chkStrikeOut1, f.strike);
    showCheck(m_chkSubScript1, f.sub);
    showCheck(m_chkSuperScript1, f.sup);
    showCheck(m_chkIncludeText, f.include);
    // The hex text and the swatch are set from separate fields. On load, the COLOR reader keeps
    // them matching.
    m_txtColorHex->setText(f.colorHex);
    m_cmdChangeColor->setBackColor(f.color);
    setPreviewColour(f.color);
    m_txtPreview1->setText(f.text);
    m_txtPreview1->setCursorPosition(0);
    // This is called once more after every box is set, because a box whose state did not change
    // emits nothing.
    updatePreviewStyle();
}

void frmFont::clearFields()
{
    // The face lists are refilled from the screen fonts on every clear, before the defaults are
    // shown in them.
    const QStringList fonts = screenFonts(context());
    refillFaceBox(m_cmbFont, fonts);
    refillAltFaceList(m_lstAltFont, fonts);
    FontForm defaults;
    showForm(defaults);
    // The preview starts at 10 points, whatever the size box shows.
    QFont f = m_txtPreview1->font();
    f.setPointSize(10);
    m_txtPreview1->setFont(f);
    m_txtFontHtml1->setTags({});
}

void frmFont::setPreviewFace(const QString &face)
{
    QFont f = m_txtPreview1->font();
    // A single-entry family list drops any fallback families that the previous font carried.
    f.setFamilies({face});
    m_txtPreview1->setFont(f);
}

void frmFont::setPreviewSize(const QString &sizeText)
{
    if (const std::optional<int> points = previewPointSize(sizeText)) {
        QFont f = m_txtPreview1->font();
        f.setPointSize(*points);
        m_txtPreview1->setFont(f);
    }
}

void frmFont::setPreviewColour(quint32 colour)
{
    QPalette p = m_txtPreview1->palette();
    p.setColor(QPalette::Text, colorFromNumber(colour));
    m_txtPreview1->setPalette(p);
}

void frmFont::updatePreviewStyle()
{
    QFont f = m_txtPreview1->font();
    // A greyed box shows as off in the preview, just as buildFontTag skips it. Center, subscript
    // and superscript are not previewed.
    f.setBold(m_chkBold1->checkState() == Qt::Checked);
    f.setItalic(m_chkItalic1->checkState() == Qt::Checked);
    f.setUnderline(m_chkUnderline1->checkState() == Qt::Checked);
    f.setStrikeOut(m_chkStrikeOut1->checkState() == Qt::Checked);
    m_txtPreview1->setFont(f);
}

void frmFont::cmdBuildTags_Click()
{
    // Builds from the fields as they stand now, then selects the whole tag text for copying.
    m_txtFontHtml1->setTags(buildFontTag(readForm()));
    m_txtFontHtml1->selectAllTags();
}

void frmFont::cmdCopyClip_Click()
{
    CopyTagsToClipboard(context().platform, *m_txtFontHtml1);
}

void frmFont::cmdChangeColor_Click()
{
    // The swatch is read back whether or not a colour was chosen. After Cancel, the preview is
    // repainted with the unchanged colour.
    const bool chosen = ShowColorDialog(context().platform, *m_cmdChangeColor);
    const quint32 colour = m_cmdChangeColor->backColor();
    // After Cancel the box keeps its text: it already names the swatch's
    // colour, and rewriting black's "000000" as "0" would add a COLOR
    // attribute to tags the author did not change.
    if (chosen) {
        // Hex output is switched on before every conversion made through this converter.
        m_colour.setConvert2Hex(true);
        // Black gives the number 0, so the box shows "0".
        m_txtColorHex->setText(m_colour.ConvertColor(DynValue(qint64(colour))).toText());
    }
    // The preview update and the change report run after Cancel too.
    setPreviewColour(colour);
    fieldChanged();
}

void frmFont::cmdSpecial_Click()
{
    // A live effects screen is left as it is, and the click opens no second one.
    if (specialScreen())
        return;
    // This window is the new screen's parent. placeOver sets the screen where this window sits
    // before this window hides.
    m_special = new frmFontSpec(context(), this);
    placeOver(m_special, this);
    hide();
    m_special->show();
    m_special->activateWindow();
}

frmFontSpec *frmFont::specialScreen() const
{
    // One that has been unloaded is only waiting to be deleted.
    return m_special && !m_special->isUnloading() ? m_special.data() : nullptr;
}

void frmFont::unloadSubScreens()
{
    // Only a live screen is unloaded. One already unloading is left alone.
    if (frmFontSpec *special = specialScreen())
        special->unload();
}

} // namespace mivo
