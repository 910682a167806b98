/*
 * The advanced META screen: a checkbox that enables a group of inputs, the fields of MetaAdvForm,
 * and menu items for saved settings. Each edit reports through fieldChanged, which unchecks "use
 * saved" and marks the screen touched unless a Quietly guard is alive, so Clear and LoadSettings
 * can fill the fields without counting as edits. A settings port under "METAADV" moves a
 * MetaAdvForm between the store and the fields through readForm and showForm; the constructor
 * reads SAVEEXIT and clears once. Use Tags and Back hide this window and return to the META
 * builder, and Build Tags asks that builder for the page skeleton with this screen as the opener.
 */
#include "builders/head/frmMetaAdv.h"

#include "builders/head/frmMeta.h"
#include "widgets/GradientTitle.h"
#include "widgets/SelectAllOnFocus.h"
#include "widgets/NamedControls.h"
#include "widgets/LineBox.h"
#include "shell/SettingsMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

QLineEdit *field(const QString &name, QWidget *parent)
{
    auto *e = new LineBox(parent);
    e->setObjectName(name);
    selectAllOnFocus(e);
    return e;
}

// Changes made by Clear and LoadSettings do not count as the author's edits.
class Quietly
{
public:
    // The counter goes up on construction and down on destruction, so nested guards keep it above
    // zero until the outermost one ends.
    explicit Quietly(int &counter) : m_counter(counter) { ++m_counter; }
    ~Quietly() { --m_counter; }
    Quietly(const Quietly &) = delete;
    Quietly &operator=(const Quietly &) = delete;

private:
    int &m_counter;
};

} // namespace

// A top-level window; m_meta is the builder that owns this screen through its unique_ptr.
frmMetaAdv::frmMetaAdv(AppContext &ctx, frmMeta *meta) : QMainWindow(nullptr), m_ctx(ctx), m_meta(meta)
{
    setObjectName(u"frmMetaAdv"_s);
    setWindowTitle(u"Advanced META Tags"_s);

    QMenuBar *bar = menuBar();
    QMenu *file = bar->addMenu(u"&File"_s);
    file->setObjectName(u"mnuFile"_s);
    QAction *backItem = file->addAction(u"Back To META Tag Mivo"_s, this, &frmMetaAdv::cmdCancel_Click);
    backItem->setObjectName(u"mnuCancel"_s);
    file->addSeparator();
    const SettingsMenuItems items = addSettingsItems(file);
    m_useReg = items.useReg;
    m_saveExit = items.saveExit;
    // useSavedTriggered decides between loading and clearing from the item's new mark.
    connect(m_useReg, &QAction::triggered, this, &frmMetaAdv::useSavedTriggered);
    connect(items.saveNow, &QAction::triggered, this, &frmMetaAdv::SaveSettings);
    // SaveRegExit follows the menu mark and is what SaveSettings and the builder's
    // saveBeforeLeaving use.
    connect(m_saveExit, &QAction::triggered, this, [this](bool on) { SaveRegExit = on; });
    QMenu *edit = bar->addMenu(u"&Edit"_s);
    edit->setObjectName(u"mnuEdit"_s);
    QAction *clearItem = edit->addAction(u"C&lear Form"_s, this, &frmMetaAdv::Clear);
    clearItem->setObjectName(u"mnuClear"_s);

    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *title = new GradientTitle(u"Advanced META Tags"_s, central);
    title->setObjectName(u"graTitle1"_s);
    outer->addWidget(title);

    auto *body = new QWidget(central);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 10, 14, 12);
    auto *note = new QLabel(
        u"This page contains advanced META tags, these tags will be generated in addition to tags on basic page."_s,
        body);
    note->setObjectName(u"lblAdvTitle"_s);
    note->setWordWrap(true);
    layout->addWidget(note);

    m_chkAdvanced = named<QCheckBox>(u"chkAdvanced"_s, u"Use Advanced META Tags"_s, body);
    layout->addWidget(m_chkAdvanced, 0, Qt::AlignLeft);

    m_txtContent = field(u"txtContent"_s, body);
    m_txtWindowTarget = field(u"txtWindowTarget"_s, body);
    m_cmbLanguage = new QComboBox(body);
    m_cmbLanguage->setObjectName(u"cmbLanguage"_s);
    giveLineBox(m_cmbLanguage);
    m_cmbLanguage->setInsertPolicy(QComboBox::NoInsert);
    m_cmbLanguage->addItems(metaLanguages());
    m_cmbLanguage->setMaxVisibleItems(16);
    // Fixed pitch, so the codes and the names line up in the list.
    m_cmbLanguage->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    selectAllOnFocus(m_cmbLanguage->lineEdit());
    m_txtRefreshTime = field(u"txtRefreshTime"_s, body);
    m_txtRefresh = field(u"txtRefresh"_s, body);
    m_txtExpires = field(u"txtExpires"_s, body);
    // Wide enough for the placeholder and a typed date with its time.
    m_txtExpires->setMinimumWidth(m_txtExpires->fontMetrics().horizontalAdvance(expiresPlaceholder()) + 16);
    m_chkTimeNow = named<QCheckBox>(u"chkTimeNow"_s, u"Expires Now:"_s, body);
    m_txtReply = field(u"txtReply"_s, body);

    auto *grid = new QGridLayout;
    QLabel *lblContent = buddyLabel(u"lblContent"_s, u"Content Type:"_s, m_txtContent, body);
    QLabel *lblWindowTarget = buddyLabel(u"lblWindowTarget"_s, u"Window Target:"_s, m_txtWindowTarget, body);
    QLabel *lblLanguage = buddyLabel(u"lblLanguage"_s, u"Language Code:"_s, m_cmbLanguage, body);
    QLabel *lblRefreshTime = buddyLabel(u"lblRefreshTime"_s, u"Time to Refresh, in seconds:"_s, m_txtRefreshTime, body);
    QLabel *lblRefresh = buddyLabel(u"lblRefresh"_s, u"Refresh URL:"_s, m_txtRefresh, body);
    QLabel *lblExpires = buddyLabel(u"lblExpires"_s, u"Expires:"_s, m_txtExpires, body);
    QLabel *lblReply = buddyLabel(u"lblReply"_s, u"Reply-To:"_s, m_txtReply, body);
    int row = 0;
    grid->addWidget(lblContent, row, 0);
    grid->addWidget(m_txtContent, row++, 1, 1, 2);
    grid->addWidget(lblWindowTarget, row, 0);
    grid->addWidget(m_txtWindowTarget, row++, 1, 1, 2);
    grid->addWidget(lblLanguage, row, 0);
    grid->addWidget(m_cmbLanguage, row++, 1, 1, 2);
    grid->addWidget(lblRefreshTime, row, 0);
    m_txtRefreshTime->setMaximumWidth(90);
    grid->addWidget(m_txtRefreshTime, row++, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(lblRefresh, row, 0);
    grid->addWidget(m_txtRefresh, row++, 1, 1, 2);
    grid->addWidget(lblExpires, row, 0);
    grid->addWidget(m_txtExpires, row, 1);
    // The "Expires Now:" box shares the expiry row in column 2; the other inputs span both
    // columns.
    grid->addWidget(m_chkTimeNow, row++, 2);
    grid->addWidget(lblReply, row, 0);
    grid->addWidget(m_txtReply, row++, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);

    // The widgets enableInputs switches: seven labels, their seven inputs and the "Expires Now:"
    // box, but not chkAdvanced itself or the buttons.
    m_inputs = {lblContent,   m_txtContent,   lblReply,         m_txtReply,        lblRefresh,
                m_txtRefresh, lblRefreshTime, m_txtRefreshTime, lblExpires,        m_txtExpires,
                m_chkTimeNow, lblLanguage,    m_cmbLanguage,    lblWindowTarget,   m_txtWindowTarget};

    // clicked fires only for the user, not for setChecked, so showForm calls enableInputs itself.
    connect(m_chkAdvanced, &QCheckBox::clicked, this, &frmMetaAdv::chkAdvanced_Click);
    for (QLineEdit *e : {m_txtContent, m_txtWindowTarget, m_txtRefreshTime, m_txtRefresh, m_txtExpires, m_txtReply}) {
        connect(e, &QLineEdit::textChanged, this, [this] { fieldChanged(); });
        connect(e, &QLineEdit::returnPressed, this, &frmMetaAdv::cmdBuildTags_Click);
    }
    connect(m_cmbLanguage, &QComboBox::editTextChanged, this, [this] { fieldChanged(); });
    // toggled also fires for setChecked, which is why Clear and LoadSettings fill the form under a
    // Quietly guard.
    connect(m_chkTimeNow, &QCheckBox::toggled, this, [this] { fieldChanged(); });

    auto *buttons = new QHBoxLayout;
    QPushButton *useTags = named<QPushButton>(u"cmdUseTags"_s, u"&Use Tags"_s, body);
    QPushButton *build = named<QPushButton>(u"cmdBuildTags"_s, u"&Build Tags"_s, body);
    QPushButton *clear = named<QPushButton>(u"cmdClear"_s, u"C&lear Form"_s, body);
    QPushButton *back = named<QPushButton>(u"cmdCancel"_s, u"Ba&ck"_s, body);
    connect(useTags, &QPushButton::clicked, this, &frmMetaAdv::cmdUseTags_Click);
    connect(build, &QPushButton::clicked, this, &frmMetaAdv::cmdBuildTags_Click);
    connect(clear, &QPushButton::clicked, this, &frmMetaAdv::Clear);
    connect(back, &QPushButton::clicked, this, &frmMetaAdv::cmdCancel_Click);
    fillButtonRow(buttons, {useTags, build, clear}, {back});
    layout->addLayout(buttons);

    outer->addWidget(body, 1);
    setCentralWidget(central);
    resize(520, 420);
    m_chkAdvanced->setFocus();

    // Load: read SAVEEXIT (repairing the section when it cannot be read), then Clear.
    m_settings = makeSettingsPort<MetaAdvForm>(
        ctx.store, ctx.platform, u"METAADV"_s, metaAdvSettings(), [this] { return readForm(); },
        [this](const MetaAdvForm &f) { showForm(f); });
    // When this returns true, save on exit starts on and its menu item is checked to match.
    if (m_settings->readSaveExitAtLoad(SaveRegExit)) {
        SaveRegExit = true;
        m_saveExit->setChecked(true);
    }
    Clear();
    // Clear sets m_touched, which is reset here so that a freshly loaded screen counts as
    // unchanged.
    m_touched = false; // the load step's Clear is no change by the author
}

// Unloading releases the settings object and saves nothing.
frmMetaAdv::~frmMetaAdv() = default;

MetaAdvForm frmMetaAdv::readForm() const
{
    MetaAdvForm f;
    // Stored as 1 or 0; showForm treats any nonzero value as checked.
    f.advanced = m_chkAdvanced->isChecked() ? 1 : 0;
    f.content = m_txtContent->text();
    f.reply = m_txtReply->text();
    f.refresh = m_txtRefresh->text();
    f.time = m_txtRefreshTime->text();
    f.expires = m_txtExpires->text();
    f.now = m_chkTimeNow->isChecked() ? 1 : 0;
    f.language = m_cmbLanguage->currentText();
    f.target = m_txtWindowTarget->text();
    return f;
}

void frmMetaAdv::showForm(const MetaAdvForm &f)
{
    // A stored 2 (greyed) counts as checked, as it enables the inputs.
    m_chkAdvanced->setChecked(f.advanced != 0);
    // Needed because setChecked does not emit clicked, so chkAdvanced_Click does not run here.
    enableInputs();
    m_txtContent->setText(f.content);
    m_txtReply->setText(f.reply);
    m_txtRefresh->setText(f.refresh);
    m_txtRefreshTime->setText(f.time);
    m_txtExpires->setText(f.expires);
    m_chkTimeNow->setChecked(f.now != 0);
    // A stored language found in the list selects that entry; setEditText then shows the stored
    // text exactly, even when it is not in the list.
    const int index = m_cmbLanguage->findText(f.language);
    if (index >= 0)
        m_cmbLanguage->setCurrentIndex(index);
    m_cmbLanguage->setEditText(f.language);
    m_txtWindowTarget->setText(f.target);
}

void frmMetaAdv::enableInputs()
{
    const bool on = m_chkAdvanced->isChecked();
    for (QWidget *w : std::as_const(m_inputs))
        w->setEnabled(on);
}

void frmMetaAdv::chkAdvanced_Click()
{
    // A click counts as an edit before the inputs follow the new state.
    fieldChanged();
    enableInputs();
}

void frmMetaAdv::fieldChanged()
{
    // Inside a Quietly guard the field changes leave both marks alone.
    if (m_quiet == 0) {
        m_useReg->setChecked(false);
        m_touched = true;
    }
}

void frmMetaAdv::Clear()
{
    {
        Quietly quietly(m_quiet);
        showForm(MetaAdvForm{});
    }
    // After the guard, Clear itself unchecks "use saved" and marks the screen touched.
    m_useReg->setChecked(false);
    m_touched = true;
}

void frmMetaAdv::LoadSettings()
{
    {
        Quietly quietly(m_quiet);
        // The guard keeps the signals raised by showForm during the load from unchecking "use
        // saved".
        m_settings->load(SaveRegExit);
    }
    // The menu marks follow the loaded state: save on exit as stored, and "use saved" checked.
    m_saveExit->setChecked(SaveRegExit);
    m_useReg->setChecked(true);
    m_touched = true;
}

void frmMetaAdv::SaveSettings()
{
    // Writes the fields as readForm gives them, together with the SaveRegExit flag.
    m_settings->save(SaveRegExit);
}

bool frmMetaAdv::useSavedChecked() const
{
    return m_useReg->isChecked();
}

// Checking "use saved" loads the stored section; unchecking it empties the form.
void frmMetaAdv::useSavedTriggered()
{
    // The item has already flipped its mark: checked now means it was not.
    if (m_useReg->isChecked())
        LoadSettings();
    else
        Clear();
}

void frmMetaAdv::cmdUseTags_Click()
{
    // Use Tags brings the META builder forward even when it was hidden.
    hide();
    m_meta->show();
    m_meta->raise();
    m_meta->activateWindow();
}

void frmMetaAdv::cmdCancel_Click()
{
    // Back only activates the builder when it is already showing.
    hide();
    // The META builder is the screen behind this one.
    if (m_meta->isVisible())
        m_meta->activateWindow();
}

void frmMetaAdv::cmdBuildTags_Click()
{
    // This screen is the opener, so the page skeleton returns here.
    m_meta->showPageSkeleton(this);
}

} // namespace mivo
