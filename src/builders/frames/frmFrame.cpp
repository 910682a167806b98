/*
 * The Frame builder window: page title, row and column counts, the NOFRAMES section and the two
 * orientation buttons. Count boxes are tidied on every change and normalised when the focus really
 * leaves them, through the event filter. The settings port reads and shows the fields through
 * readForm and showForm. An orientation button checks the counts, records the orientation in
 * RowColSwitch, creates the attribute screen and hides this window; attributeScreen keeps a second
 * one from opening while the first is live.
 */
#include "builders/frames/frmFrame.h"

#include "builders/frames/frmFrameAttribs.h"
#include "builders/text/frmFontParts.h"
#include "widgets/LineBox.h"
#include "widgets/CrLfText.h"
#include "widgets/NamedControls.h"
#include "widgets/SelectAllOnFocus.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// Another window or a menu taking the focus for a while is no move into or
// out of a box.
bool realFocusMove(QEvent *event)
{
    // The event filter only installs this on focus events, so the cast holds.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

frmFrame::frmFrame(AppContext &ctx, QWidget *parent)
    : BuilderWindow(ctx, BuilderId::Frame, u"Frame Mivo"_s, parent)
{
    setObjectName(u"frmFrame"_s);
    createSharedMenus();

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 10, 14, 12);

    auto *fields = new QGridLayout;
    m_txtPageTitle = named<LineBox>(u"txtPageTitle"_s, body);
    m_txtNumRows = named<LineBox>(u"txtNumRows"_s, body);
    m_txtNumColumns = named<LineBox>(u"txtNumColumns"_s, body);
    // Room for seven digits plus padding for the frame.
    const int countWidth = QFontMetrics(m_txtNumRows->font()).horizontalAdvance(u"0000000"_s) + 16;
    for (QLineEdit *count : {m_txtNumRows, m_txtNumColumns}) {
        count->setFixedWidth(countWidth);
        // Focus-out is caught so the box can show the normalised count.
        count->installEventFilter(this);
        // The lambda captures the box, so one slot serves both counts.
        connect(count, &QLineEdit::textChanged, this, [this, count] { countChanged(count); });
    }
    fields->addWidget(buddyLabel(u"lblPageTitle"_s, u"Page Title:"_s, m_txtPageTitle, body), 0, 0);
    fields->addWidget(m_txtPageTitle, 0, 1, 1, 4);
    fields->addWidget(buddyLabel(u"lblNumRows"_s, u"Rows:"_s, m_txtNumRows, body), 1, 0);
    fields->addWidget(m_txtNumRows, 1, 1);
    fields->addWidget(buddyLabel(u"lblNumColumns"_s, u"Columns:"_s, m_txtNumColumns, body), 1, 2);
    fields->addWidget(m_txtNumColumns, 1, 3);
    fields->setColumnStretch(4, 1);
    layout->addLayout(fields);
    connect(m_txtPageTitle, &QLineEdit::textChanged, this, [this] { fieldChanged(); });

    m_chkNoFrames = named<QCheckBox>(u"chkNoFrames"_s, u"NOFRAMES Section:"_s, body);
    m_chkNoFrames->setLayoutDirection(Qt::RightToLeft); // the caption before the box
    m_chkNoFrames->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_chkNoFrames, &QCheckBox::clicked, this, [this] {
        // Once a click leaves the box checked or unchecked, the third state is dropped and later
        // clicks only toggle.
        if (m_chkNoFrames->isTristate() && m_chkNoFrames->checkState() != Qt::PartiallyChecked)
            m_chkNoFrames->setTristate(false);
        fieldChanged();
    });
    auto *noFramesRow = new QHBoxLayout;
    noFramesRow->addWidget(m_chkNoFrames);
    noFramesRow->addStretch(1);
    layout->addLayout(noFramesRow);
    m_txtNoFrames = named<QPlainTextEdit>(u"txtNoFrames"_s, body);
    m_txtNoFrames->setTabChangesFocus(true);
    m_txtNoFrames->setMinimumHeight(60);
    // Watched for focus-in, which is counted as a field change.
    m_txtNoFrames->installEventFilter(this);
    selectAllOnFocus(m_txtNoFrames);
    connect(m_txtNoFrames, &QPlainTextEdit::textChanged, this, [this] { fieldChanged(); });
    layout->addWidget(m_txtNoFrames, 1);

    auto *orientation = new QHBoxLayout;
    QPushButton *rows = named<QPushButton>(u"cmdRows"_s, u"Rows By Columns"_s, body);
    QPushButton *columns = named<QPushButton>(u"cmdColumns"_s, u"Columns By Rows"_s, body);
    auto *lblOrientation = named<QLabel>(u"lblOrientation"_s, u"Frame Orientation:"_s, body);
    orientation->addWidget(lblOrientation);
    orientation->addWidget(rows);
    orientation->addWidget(columns);
    orientation->addStretch(1);
    layout->addLayout(orientation);
    connect(rows, &QPushButton::clicked, this, &frmFrame::cmdRows_Click);
    connect(columns, &QPushButton::clicked, this, &frmFrame::cmdColumns_Click);

    auto *buttons = new QHBoxLayout;
    QPushButton *clear = named<QPushButton>(u"cmdClear"_s, u"C&lear Form"_s, body);
    const auto [back, exit] = makeLeavingButtons(body);
    connect(clear, &QPushButton::clicked, this, &BuilderWindow::Clear);
    fillButtonRow(buttons, {clear}, {back, exit});
    layout->addLayout(buttons);

    setScreenContent(body);
    resize(520, 340);
    m_txtPageTitle->setFocus();

    // The FRAME section is saved from readForm and shown through showForm.
    attachSettings(makeSettingsPort<FrameForm>(
        ctx.store, ctx.platform, u"FRAME"_s, frameSettings(), [this] { return readForm(); },
        [this](const FrameForm &f) { showForm(f); }));
}

frmFrame::~frmFrame() = default;

FrameForm frmFrame::readForm() const
{
    FrameForm f;
    f.title = m_txtPageTitle->text();
    f.rows = m_txtNumRows->text();
    f.columns = m_txtNumColumns->text();
    f.noFrames = checkValue(m_chkNoFrames);
    f.noFramesText = typedText(m_txtNoFrames);
    return f;
}

void frmFrame::showForm(const FrameForm &f)
{
    m_txtPageTitle->setText(f.title);
    m_txtNumRows->setText(f.rows);
    m_txtNumColumns->setText(f.columns);
    showCheck(m_chkNoFrames, f.noFrames);
    showTypedText(m_txtNoFrames, f.noFramesText);
}

void frmFrame::clearFields()
{
    // Clearing shows the defaults, so NOFRAMES comes back ticked with its default text.
    showForm(FrameForm{});
}

void frmFrame::countChanged(QLineEdit *box)
{
    // fieldChanged runs before the correction; setText raises textChanged again, and that call
    // finds the empty text already kept, so the recursion stops after one round.
    fieldChanged();
    // "-", "0" or a letter vanish at once; the change that empties the box
    // comes back here with an empty text.
    const QString kept = countTextAfterChange(box->text());
    if (kept != box->text())
        box->setText(kept);
}

bool frmFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && realFocusMove(event)) {
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (box == m_txtNumRows || box == m_txtNumColumns) {
            // Showing the value the grid will use is no edit by the author.
            QuietChanges quietly(*this);
            box->setText(countTextOnLeaving(box->text()));
        }
    } else if (event->type() == QEvent::FocusIn && watched == m_txtNoFrames && realFocusMove(event)) {
        fieldChanged();
    }
    // The filter never consumes an event; the base window still sees every one.
    return BuilderWindow::eventFilter(watched, event);
}

void frmFrame::cmdRows_Click()
{
    orientationChosen(true);
}

void frmFrame::cmdColumns_Click()
{
    orientationChosen(false);
}

void frmFrame::orientationChosen(bool rowsFirst)
{
    // Counts are checked before looking for an open attribute screen, so a bad count shows the
    // message even then.
    switch (checkFrameCounts(m_txtNumRows->text(), m_txtNumColumns->text())) {
    case FrameCountCheck::Ignore:
        return;
    case FrameCountCheck::Improper:
        context().platform.messageBox(kImproperCountsMessage, kImproperCountsTitle, MsgButtons::Ok,
                                      MsgIcon::Exclamation);
        return;
    case FrameCountCheck::Accept:
        break;
    }
    // A live attribute screen already covers this window; nothing is opened twice.
    if (attributeScreen())
        return;
    // Set before the attribute screen is made, since its constructor receives only the context and
    // this window.
    RowColSwitch = rowsFirst;
    m_attribs = new frmFrameAttribs(context(), this);
    hide();
    m_attribs->show();
}

// m_attribs becomes null once the screen is deleted, so both tests are needed.
frmFrameAttribs *frmFrame::attributeScreen() const
{
    // One that has been unloaded is only waiting to be deleted.
    return m_attribs && !m_attribs->isUnloading() ? m_attribs.data() : nullptr;
}

void frmFrame::unloadSubScreens()
{
    // An attribute screen already unloading is left alone.
    if (frmFrameAttribs *attribs = attributeScreen())
        attribs->unload();
}

} // namespace mivo
