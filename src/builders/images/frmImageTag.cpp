/*
 * Builds the image tag builder window, wires its controls to the slots below, and keeps the
 * picture display beside it in step with the width and height boxes. Form state goes out through
 * readForm, to buildImageTag and to the settings port, and comes back through showLoaded, which
 * lowers AnchorFlag while it fills the fields so the anchor dialog does not open. The chosen
 * picture lives in stFullPath, stFileName and stDirPath, set by cmdGetImage_Click or by loaded
 * settings. The two path combos keep a fixed set of entries whose texts change only through the
 * remembering rules, LoadDirLists and the two Clear menu items, and Save Dirs writes both lists to
 * the IMAGE settings section.
 */
#include "builders/images/frmImageTag.h"

#include "builders/images/frmImageAnchor.h"
#include "builders/images/frmImageDisplay.h"
#include "platform/CommDlgs.h"
#include "widgets/LineBox.h"
#include "widgets/NamedControls.h"
#include "widgets/SelectAllOnFocus.h"
#include "widgets/TagsBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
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

#include <cmath>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// Makes an editable, named path combo with five blank entries up front; entriesOf and showEntries
// later rewrite the texts of these entries in place rather than adding or removing items.
QComboBox *pathBox(const QString &name, QWidget *parent)
{
    auto *box = named<QComboBox>(name, parent);
    giveLineBox(box);
    // Entries change only by the remembering rules, never by Enter.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(28);
    for (int i = 0; i < 5; ++i)
        box->addItem(QString());
    return box;
}

// Copies item texts into a PathList by index, stopping at whichever runs out first, the list or
// the combo; slots past the combo's count keep what a fresh PathList holds.
PathList entriesOf(const QComboBox *box)
{
    PathList entries;
    for (int i = 0; i < int(entries.size()) && i < box->count(); ++i)
        entries[i] = box->itemText(i);
    return entries;
}

// The entries and the box's text; remembering is no edit of the form.
void showEntries(QComboBox *box, const PathList &entries, const QString &text)
{
    // The blocker keeps currentTextChanged from reaching the `edited` connection made in the
    // constructor, so rewriting entries never calls fieldChanged.
    const QSignalBlocker quiet(box);
    for (int i = 0; i < int(entries.size()); ++i)
        box->setItemText(i, entries[i]);
    // Set after the items so the box ends up showing `text`, whatever the entry texts were.
    box->setEditText(text);
}

// A size in pixels from a box's text.
int pixelsOf(const QString &text)
{
    // The magnitude of the number Val reads, capped at QWIDGETSIZE_MAX, with the fraction dropped
    // by the int conversion; if Val reads -120.7, the result is 120.
    return int(std::min(std::fabs(Val(text)), double(QWIDGETSIZE_MAX)));
}

} // namespace

// Builds menus and layout, connects every control, then attaches the settings port. AnchorFlag
// stays false until near the end, so no anchor dialog can open while the window is being set up.
frmImageTag::frmImageTag(AppContext &ctx, QWidget *parent)
    : BuilderWindow(ctx, BuilderId::Image, u"Image Tag Mivo"_s, parent),
      m_dirSection(ctx.store, ctx.platform, u"IMAGE"_s)
{
    setObjectName(u"frmImageTag"_s);
    // The shared menus come first; the two Clear items are appended to the shared Edit menu after
    // a separator.
    createSharedMenus();
    editMenu()->addSeparator();
    QAction *clearImages = editMenu()->addAction(u"Clear Image Path Settings"_s, this,
                                                 &frmImageTag::mnuClearImageReg_Click);
    clearImages->setObjectName(u"mnuClearImageReg"_s);
    QAction *clearAliases = editMenu()->addAction(u"Clear Alias Path Settings"_s, this,
                                                  &frmImageTag::mnuClearAliasReg_Click);
    clearAliases->setObjectName(u"mnuClearAliasReg"_s);

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 10, 14, 12);

    // The picture.
    auto *imageRow = new QHBoxLayout;
    QPushButton *getImage = named<QPushButton>(u"cmdGetImage"_s, u"Get Image"_s, body);
    m_txtImageFile = named<LineBox>(u"txtImageFile"_s, body);
    imageRow->addWidget(getImage);
    imageRow->addSpacing(8);
    imageRow->addWidget(buddyLabel(u"lblImageName"_s, u"Image:"_s, m_txtImageFile, body));
    imageRow->addWidget(m_txtImageFile, 1);
    layout->addLayout(imageRow);

    // The paths.
    auto *paths = new QGroupBox(body);
    auto *pathGrid = new QGridLayout(paths);
    m_optImagePath = named<QRadioButton>(u"optImagePath"_s, u"Image Path:"_s, paths);
    m_optAliasPath = named<QRadioButton>(u"optAliasPath"_s, u"Alias Path:"_s, paths);
    // The group makes the two path options exclusive; it is parented to the window, not to the
    // group box.
    auto *pathOptions = new QButtonGroup(this);
    pathOptions->addButton(m_optImagePath);
    pathOptions->addButton(m_optAliasPath);
    m_cmbImageDirs = pathBox(u"cmbImageDirs"_s, paths);
    m_cmbAliasPath = pathBox(u"cmbAliasPath"_s, paths);
    // Made after the path boxes: Tab reaches it below them, as it stands.
    m_chkFolder = named<QCheckBox>(u"chkFolder"_s, u"Use a Path from above:"_s, paths);
    QPushButton *saveDirs = named<QPushButton>(u"cmdSaveDir"_s, u"Save Dirs"_s, paths);
    pathGrid->addWidget(m_optImagePath, 0, 0);
    pathGrid->addWidget(m_cmbImageDirs, 0, 1);
    pathGrid->addWidget(m_optAliasPath, 1, 0);
    pathGrid->addWidget(m_cmbAliasPath, 1, 1);
    pathGrid->addWidget(m_chkFolder, 2, 0, 1, 2, Qt::AlignLeft);
    pathGrid->addWidget(saveDirs, 2, 2, Qt::AlignRight);
    pathGrid->setColumnStretch(1, 1);
    layout->addWidget(paths);

    // The attributes.
    auto *attributes = new QGridLayout;
    m_cmbAlign = named<QComboBox>(u"cmbAlign"_s, body);
    m_cmbAlign->addItems(imageAlignItems());
    m_txtBorder = named<LineBox>(u"txtBorder"_s, body);
    m_txtWidth = named<LineBox>(u"txtWidth"_s, body);
    m_txtHeight = named<LineBox>(u"txtHeight"_s, body);
    m_txtName = named<LineBox>(u"txtName"_s, body);
    m_cmbTarget = named<QComboBox>(u"cmbTarget"_s, body);
    giveLineBox(m_cmbTarget); // a frame's own name may be typed
    m_cmbTarget->setInsertPolicy(QComboBox::NoInsert);
    m_cmbTarget->addItems(imageTargetItems());
    m_txtALT = named<LineBox>(u"txtALT"_s, body);
    // Width, height and border hold short numbers, so their boxes are capped at 80 pixels.
    for (QLineEdit *number : {m_txtBorder, m_txtWidth, m_txtHeight})
        number->setMaximumWidth(80);
    attributes->addWidget(buddyLabel(u"lblAlign"_s, u"Align:"_s, m_cmbAlign, body), 0, 0);
    attributes->addWidget(m_cmbAlign, 0, 1);
    attributes->addWidget(buddyLabel(u"lblTarget"_s, u"Target:"_s, m_cmbTarget, body), 0, 2);
    attributes->addWidget(m_cmbTarget, 0, 3, 1, 3, Qt::AlignLeft);
    m_cmbTarget->setMinimumContentsLength(12);
    attributes->addWidget(buddyLabel(u"lblWidth"_s, u"Width:"_s, m_txtWidth, body), 1, 0);
    attributes->addWidget(m_txtWidth, 1, 1);
    attributes->addWidget(buddyLabel(u"lblHeight"_s, u"Height:"_s, m_txtHeight, body), 1, 2);
    attributes->addWidget(m_txtHeight, 1, 3);
    attributes->addWidget(buddyLabel(u"lblBorder"_s, u"Border:"_s, m_txtBorder, body), 1, 4);
    attributes->addWidget(m_txtBorder, 1, 5);
    attributes->addWidget(buddyLabel(u"lblName"_s, u"Name:"_s, m_txtName, body), 2, 0);
    attributes->addWidget(m_txtName, 2, 1, 1, 6);
    attributes->addWidget(buddyLabel(u"lblALT"_s, u"Alt:"_s, m_txtALT, body), 3, 0);
    attributes->addWidget(m_txtALT, 3, 1, 1, 6);
    attributes->setColumnStretch(6, 1);
    layout->addLayout(attributes);
    // Tab goes through the attributes as they stand, row by row.
    const QList<QWidget *> order = {m_cmbAlign, m_cmbTarget, m_txtWidth, m_txtHeight, m_txtBorder, m_txtName, m_txtALT};
    // Each call links one consecutive pair, so the loop starts at 1 and order[0] serves only as
    // the first predecessor.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    m_chkAnchor = named<QCheckBox>(u"chkAnchor"_s, u"Use Image as 'Anchor':"_s, body);
    layout->addWidget(m_chkAnchor, 0, Qt::AlignLeft);

    m_txtTag = named<TagsBox>(u"txtTag"_s, body);
    m_txtTag->setMinimumHeight(60);
    layout->addWidget(buddyLabel(u"lblTag"_s, u"Tag:"_s, m_txtTag, body));
    layout->addWidget(m_txtTag, 1);

    auto *buttons = new QHBoxLayout;
    QPushButton *build = named<QPushButton>(u"cmdBuildTags"_s, u"&Build Tag"_s, body);
    QPushButton *copy = named<QPushButton>(u"cmdCopy"_s, u"Copy Tag To Clipboard"_s, body);
    QPushButton *clear = named<QPushButton>(u"cmdClear"_s, u"C&lear Form"_s, body);
    // The back and exit buttons come from the shared builder code and sit in their own group at
    // the end of the button row.
    const auto [back, exit] = makeLeavingButtons(body);
    build->setDefault(true);
    fillButtonRow(buttons, {build, copy, clear}, {back, exit});
    layout->addLayout(buttons);

    connect(getImage, &QPushButton::clicked, this, &frmImageTag::cmdGetImage_Click);
    connect(saveDirs, &QPushButton::clicked, this, &frmImageTag::cmdSaveDir_Click);
    connect(build, &QPushButton::clicked, this, &frmImageTag::cmdBuildTags_Click);
    connect(copy, &QPushButton::clicked, this, &frmImageTag::cmdCopy_Click);
    connect(clear, &QPushButton::clicked, this, &BuilderWindow::Clear);
    connect(m_chkAnchor, &QCheckBox::clicked, this, &frmImageTag::chkAnchor_Click);

    // Every edit of a field clears "Use Saved Settings".
    const auto edited = [this] { fieldChanged(); };
    // textChanged also fires for programmatic setText calls, such as the sizes written by
    // cmdGetImage_Click, so those count as edits too.
    for (QLineEdit *e : {m_txtImageFile, m_txtBorder, m_txtWidth, m_txtHeight, m_txtName, m_txtALT}) {
        connect(e, &QLineEdit::textChanged, this, edited);
        // Enter in the width or height box first normalizes that box and resizes the display, so
        // the tag is built from the cleaned number; Enter in any other line box only builds.
        connect(e, &QLineEdit::returnPressed, this, [this, e] {
            if (e == m_txtWidth || e == m_txtHeight)
                sizeBoxLeft(e);
            cmdBuildTags_Click();
        });
    }
    // The path combos are included here, which is why showEntries blocks their signals while it
    // rewrites them.
    for (QComboBox *c : {m_cmbImageDirs, m_cmbAliasPath, m_cmbAlign, m_cmbTarget})
        connect(c, &QComboBox::currentTextChanged, this, edited);
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{m_chkFolder, m_optImagePath, m_optAliasPath})
        connect(b, &QAbstractButton::clicked, this, edited);
    for (QLineEdit *e : {m_txtBorder, m_txtWidth, m_txtHeight, m_txtALT})
        selectAllOnFocus(e);
    // eventFilter acts on focus loss for these three: the size boxes resize the display and the
    // alias combo remembers its path.
    for (QObject *watched : std::initializer_list<QObject *>{m_txtWidth, m_txtHeight, m_cmbAliasPath})
        watched->installEventFilter(this);

    setScreenContent(body);
    resize(600, 520);

    m_display = new frmImageDisplay(this);
    m_anchor = new frmImageAnchor(this);
    // setChecked emits toggled, not clicked, so unticking here does not run chkAnchor_Click or
    // fieldChanged again.
    connect(m_anchor, &frmImageAnchor::cancelled, this, [this] { m_chkAnchor->setChecked(false); });

    // The port reads the form through readForm and writes saved settings back through showLoaded.
    attachSettings(makeSettingsPort<ImageForm>(
        ctx.store, ctx.platform, u"IMAGE"_s, imageSettings(), [this] { return readForm(); },
        [this](const ImageForm &f) { showLoaded(f); }));
    // From here on, a user tick on the anchor box opens the anchor dialog.
    AnchorFlag = true;
    // Fills both path combos from the stored lists; a failed read leaves them blank.
    LoadDirLists();
    getImage->setFocus();
}

frmImageTag::~frmImageTag() = default;

// Snapshots the controls into an ImageForm. fullPath comes from stFullPath rather than the file
// box, so editing the box's text changes fileName only. The check boxes become 1 or 0, and
// anchorAddress is the dialog's AnchorString, kept apart from its prefix and URL fields.
ImageForm frmImageTag::readForm() const
{
    ImageForm f;
    f.fileName = m_txtImageFile->text();
    f.imageDir = m_cmbImageDirs->currentText();
    f.fullPath = stFullPath;
    f.anchor = m_chkAnchor->isChecked() ? 1 : 0;
    f.anchorPrefix = m_anchor->urlPrefix();
    f.anchorUrl = m_anchor->url();
    f.folder = m_chkFolder->isChecked() ? 1 : 0;
    f.border = m_txtBorder->text();
    f.height = m_txtHeight->text();
    f.width = m_txtWidth->text();
    f.name = m_txtName->text();
    f.target = m_cmbTarget->currentText();
    f.alt = m_txtALT->text();
    f.align = m_cmbAlign->currentText();
    // Alias only when the alias option is checked; with neither option checked the form says
    // Image.
    f.pathKind = m_optAliasPath->isChecked() ? ImageForm::PathKind::Alias : ImageForm::PathKind::Image;
    f.aliasPath = m_cmbAliasPath->currentText();
    f.anchorAddress = m_anchor->AnchorString;
    return f;
}

// Applies saved settings to the controls and restores the picture display. AnchorFlag is false
// while the fields are set and is always left true on return.
void frmImageTag::showLoaded(const ImageForm &f)
{
    AnchorFlag = false;
    stFileName = f.fileName;
    stDirPath = f.imageDir;
    stFullPath = f.fullPath;
    m_txtImageFile->setText(f.fileName);
    m_cmbImageDirs->setEditText(f.imageDir);
    m_chkAnchor->setChecked(f.anchor == 1);
    m_anchor->setValues(f.anchorPrefix, f.anchorUrl);
    // The tag carries what the dialog shows, as if its OK had been pressed.
    m_anchor->AnchorString = f.anchorPrefix + f.anchorUrl;
    m_chkFolder->setChecked(f.folder == 1);
    m_txtBorder->setText(f.border);
    m_txtHeight->setText(f.height);
    m_txtWidth->setText(f.width);
    m_txtName->setText(f.name);
    m_cmbTarget->setEditText(f.target);
    // findText gives -1 for an alignment not in the list; std::max turns that into 0, the first
    // entry.
    m_cmbAlign->setCurrentIndex(std::max(0, m_cmbAlign->findText(f.align)));
    AnchorFlag = true;

    // The picture comes back beside the builder, at the size the boxes ask for.
    if (stFullPath.isEmpty()) {
        // With no saved picture, the display is emptied and hidden and is not placed beside the
        // builder.
        m_display->clearPictures();
        return;
    }
    // loadPicture sets the shown size to the natural size; each non-empty size box then overrides
    // its own dimension, so a saved width alone leaves the natural height. A failed load still
    // places and shows the display with its note.
    if (m_display->loadPicture(stFullPath)) {
        if (!f.width.isEmpty())
            m_display->setShownWidth(pixelsOf(f.width));
        if (!f.height.isEmpty())
            m_display->setShownHeight(pixelsOf(f.height));
    }
    m_display->placeBeside(this);
    m_display->show();
}

// Returns the form to its defaults: image path option, folder ticked, border "0", first target,
// first alignment, no anchor. The remembered path lists are not touched.
void frmImageTag::clearFields()
{
    m_display->clearPictures();
    stFullPath.clear();
    stFileName.clear();
    m_txtImageFile->clear();
    m_optImagePath->setChecked(true);
    m_chkFolder->setChecked(true);
    m_chkAnchor->setChecked(false);
    m_txtBorder->setText(u"0"_s);
    for (QLineEdit *e : {m_txtWidth, m_txtHeight, m_txtName, m_txtALT})
        e->clear();
    m_txtTag->setTags({});
    // Both the index and the edit text are set, so the editable combo shows the first target
    // entry.
    m_cmbTarget->setCurrentIndex(0);
    m_cmbTarget->setEditText(imageTargetItems().first());
    m_cmbAlign->setCurrentIndex(0);
    m_anchor->clearValues();
}

// Reads both stored path lists and shows each in its combo, with the list's first entry as the
// combo's text.
void frmImageTag::LoadDirLists()
{
    ImageDirLists lists;
    try {
        lists = readImageDirLists(m_dirSection);
    } catch (const RuntimeError &) {
        m_dirSection.showResetting();
        return;
    }
    const QuietChanges quietly(*this);
    showEntries(m_cmbImageDirs, lists.imageDirs, lists.imageDirs[0]);
    showEntries(m_cmbAliasPath, lists.aliasDirs, lists.aliasDirs[0]);
}

void frmImageTag::cmdGetImage_Click()
{
    // Marked as an edit before the dialog opens, so even a cancelled dialog counts as a change.
    fieldChanged();
    const QString path = ShowFileDialog(context().platform, FileDialogMode::Open, u"Get Image"_s, {},
                                        {{u"Gif"_s, u"*.gif"_s}, {u"JPEG"_s, u"*.jpg"_s}, {u"All Files"_s, u"*.*"_s}},
                                        {}, {});
    // A cancelled dialog changes nothing; the display shows what it had.
    if (!path.isEmpty()) {
        stFullPath = path;
        // splitImagePath gives the bare file name and the folder as a web path; the folder is then
        // remembered in the image path list and shown as that combo's text.
        const ImagePathParts parts = splitImagePath(path);
        stFileName = parts.fileName;
        stDirPath = parts.dirPath;
        m_txtImageFile->setText(stFileName);

        PathList dirs = entriesOf(m_cmbImageDirs);
        rememberImageDir(dirs, m_cmbImageDirs->currentText(), stDirPath);
        showEntries(m_cmbImageDirs, dirs, stDirPath);

        // A file that is no picture keeps the sizes the boxes hold.
        if (m_display->loadPicture(stFullPath)) {
            // These setText calls only mark the form edited; the display needs no resize, since
            // loadPicture already set it to the natural size.
            m_txtHeight->setText(QString::number(m_display->naturalSize().height()));
            m_txtWidth->setText(QString::number(m_display->naturalSize().width()));
        }
    }
    // Runs on cancel as well, so the display is brought back beside the builder with whatever it
    // held.
    m_display->placeBeside(this);
    m_display->show();
}

// Called on Enter and when the box loses the focus. An empty box is left alone, and the display
// keeps its size; otherwise the text is rewritten by absoluteNumberText and the matching dimension
// of the display follows it.
void frmImageTag::sizeBoxLeft(QLineEdit *box)
{
    if (box->text().isEmpty())
        return;
    fieldChanged();
    box->setText(absoluteNumberText(box->text()));
    if (box == m_txtWidth)
        m_display->setShownWidth(pixelsOf(box->text()));
    else
        m_display->setShownHeight(pixelsOf(box->text()));
}

// rememberAliasPath returns the index it wrote, or nothing when the typed path needs no new entry;
// only in the first case is the combo rewritten, showing that entry.
void frmImageTag::aliasPathLeft()
{
    PathList aliases = entriesOf(m_cmbAliasPath);
    if (const std::optional<int> written = rememberAliasPath(aliases, m_cmbAliasPath->currentText()))
        showEntries(m_cmbAliasPath, aliases, aliases[*written]);
}

bool frmImageTag::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // A menu, a list's popup or another window taking the focus for a
        // while is no leaving of the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == m_txtWidth || watched == m_txtHeight)
                sizeBoxLeft(static_cast<QLineEdit *>(watched));
            else if (watched == m_cmbAliasPath)
                aliasPathLeft();
        }
    }
    // The event always goes on to the base filter, so the box still receives its focus-out.
    return BuilderWindow::eventFilter(watched, event);
}

// clicked comes only from the user. Unticking just records an edit, while ticking opens the anchor
// dialog unless AnchorFlag is down.
void frmImageTag::chkAnchor_Click()
{
    fieldChanged();
    if (m_chkAnchor->isChecked() && AnchorFlag)
        m_anchor->ask();
}

void frmImageTag::cmdBuildTags_Click()
{
    const ImageTagOutcome outcome = buildImageTag(readForm());
    // A non-empty message means no tag was made; it is shown under "No File!" and the tag box
    // keeps its old text.
    if (!outcome.message.isEmpty()) {
        context().platform.messageBox(outcome.message, u"No File!"_s, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    m_txtTag->setTags(outcome.tag);
}

void frmImageTag::cmdCopy_Click()
{
    CopyTagsToClipboard(context().platform, *m_txtTag);
}

// Both lists are saved together every time, so each Clear menu item below also rewrites the other
// list as it stands.
void frmImageTag::cmdSaveDir_Click()
{
    saveImageDirLists(m_dirSection, {entriesOf(m_cmbImageDirs), entriesOf(m_cmbAliasPath)});
}

void frmImageTag::mnuClearImageReg_Click()
{
    // An empty PathList blanks every entry and the box's text, and the save that follows makes the
    // change persistent.
    showEntries(m_cmbImageDirs, {}, {});
    cmdSaveDir_Click();
}

void frmImageTag::mnuClearAliasReg_Click()
{
    showEntries(m_cmbAliasPath, {}, {});
    cmdSaveDir_Click();
}

// Hides the picture display and the anchor dialog together with the builder; neither is destroyed.
void frmImageTag::unloadSubScreens()
{
    m_anchor->hide();
    m_display->hide();
}

} // namespace mivo
