/*
 * Builds the colour builder window and keeps its widgets in step with one mixer object, m_mixer,
 * which holds all the state. Most author actions go through act, which runs one mixer command and
 * then showMixer. showMixer writes every knob, box, swatch, name choice, grey tick and increment
 * tick back from the mixer. Typing in a decimal box or the hex box only passes the text to the
 * mixer; the edit is committed through decimalBoxLeft or colorHexLeft when the box loses focus or
 * Return is pressed. Saved settings come and go through a settings port built on the mixer's form
 * and applyForm.
 */
#include "colour/frmColor.h"

#include "platform/CommDlgs.h"
#include "widgets/ColorSwatch.h"
#include "widgets/Knob.h"
#include "widgets/NamedControls.h"
#include "widgets/LineBox.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

// Captions, object names and accent colour of one channel. The window reads the row for channel c
// as kChannelNames[int(c)].
struct ChannelNames
{
    const char16_t *caption;
    const char16_t *knob;
    const char16_t *decimal;
    const char16_t *hex;
    QColor accent;
};

const ChannelNames kChannelNames[] = {
    {u"Red", u"CbotRed", u"txtRedDec", u"txtRedHex", QColor(0xd0, 0x20, 0x20)},
    {u"Green", u"CbotGreen", u"txtGreenDec", u"txtGreenHex", QColor(0x18, 0xa0, 0x30)},
    {u"Blue", u"CbotBlue", u"txtBlueDec", u"txtBlueHex", QColor(0x20, 0x50, 0xe0)},
};

// A centred box at least as wide as "-0000" plus 16 pixels, and at most three times that text's
// width.
QLineEdit *channelBox(const QString &name, QWidget *parent)
{
    auto *e = new LineBox(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignCenter);
    const QFontMetrics fm(e->font());
    e->setMinimumWidth(fm.horizontalAdvance(u"-0000"_s) + 16);
    e->setMaximumWidth(fm.horizontalAdvance(u"-0000"_s) * 3);
    return e;
}

// A small patch of an entry's colour for the name list.
QIcon colourPatch(const QString &hex, int side)
{
    // The patch is twice as wide as it is tall and is filled from "#" plus the six digits. The
    // grey border is drawn one pixel in from the right and bottom so that it lands inside the
    // pixmap.
    QPixmap patch(side * 2, side);
    patch.fill(QColor(u"#"_s + hex));
    QPainter p(&patch);
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.drawRect(patch.rect().adjusted(0, 0, -1, -1));
    return QIcon(patch);
}

void setTextIfChanged(QLineEdit *e, const QString &text)
{
    // Rewriting an unchanged text would drop the author's selection.
    if (e->text() != text)
        e->setText(text);
}

} // namespace

frmColor::frmColor(AppContext &ctx, QWidget *parent)
    : BuilderWindow(ctx, BuilderId::Color, u"Color Mivo"_s, parent)
{
    setObjectName(u"frmColor"_s);
    createSharedMenus();
    // The mixer's colour object then draws its random colours from the context's generator.
    m_mixer.colour().setRandomSource(&ctx.random);
    m_mixer.onEdit = [this] { fieldChanged(); };

    QMenu *increments = addScreenMenu(u"mnuIncrement"_s, u"&Increment"_s);
    auto *incrementGroup = new QActionGroup(this);
    incrementGroup->setExclusive(true);
    // One checkable menu item per kIncrements value, all in one exclusive group. m_incrementItems
    // keeps them at the same indexes so that showMixer can tick the item whose step equals the
    // mixer's.
    for (size_t i = 0; i < kIncrements.size(); ++i) {
        const int step = kIncrements[i];
        QAction *item = increments->addAction(u"Increment By %1"_s.arg(step));
        item->setObjectName(u"mnuInc%1"_s.arg(step));
        item->setCheckable(true);
        incrementGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, step] { act([&] { m_mixer.chooseIncrement(step); }); });
        m_incrementItems[i] = item;
    }

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 10, 14, 12);

    // The three channels: knob, decimal box, hex box.
    auto *top = new QHBoxLayout;
    auto *knobs = new QGroupBox(body);
    knobs->setObjectName(u"fraColorKnobs"_s);
    auto *knobGrid = new QGridLayout(knobs);
    knobGrid->setHorizontalSpacing(18);
    for (Channel c : kChannels) {
        const int i = int(c);
        const ChannelNames &n = kChannelNames[i];
        auto *knob = new Knob(knobs);
        knob->setObjectName(QString::fromUtf16(n.knob));
        knob->setAccent(n.accent);
        knob->setToolTip(u"%1, 0 to 255"_s.arg(QString::fromUtf16(n.caption)));
        knob->setAccessibleName(QString::fromUtf16(n.caption));
        auto *caption = new QLabel(QString::fromUtf16(n.caption), knobs);
        caption->setObjectName(u"lbl%1"_s.arg(QString::fromUtf16(n.caption)));
        caption->setAlignment(Qt::AlignCenter);
        caption->setBuddy(knob);
        QLineEdit *decimal = channelBox(QString::fromUtf16(n.decimal), knobs);
        decimal->setToolTip(u"%1 as a number, 0 to 255"_s.arg(QString::fromUtf16(n.caption)));
        QLineEdit *hex = channelBox(QString::fromUtf16(n.hex), knobs);
        // The channel's hex box only shows the mixer's digits: it cannot be typed in or focused,
        // and its base takes the window colour.
        hex->setReadOnly(true);
        hex->setFocusPolicy(Qt::NoFocus);
        QPalette shown = hex->palette();
        shown.setColor(QPalette::Base, shown.color(QPalette::Window));
        hex->setPalette(shown);
        hex->setToolTip(u"%1 as two hex digits"_s.arg(QString::fromUtf16(n.caption)));
        knobGrid->addWidget(caption, 1, i);
        knobGrid->addWidget(knob, 2, i);
        knobGrid->addWidget(decimal, 3, i, Qt::AlignHCenter);
        knobGrid->addWidget(hex, 4, i, Qt::AlignHCenter);
        knobGrid->setColumnStretch(i, 1);
        m_knobs[i] = knob;
        m_decimalBoxes[i] = decimal;
        m_hexBoxes[i] = hex;

        connect(knob, &QDial::valueChanged, this, [this, c](int value) {
            // The widgets follow the mixer; only the author's turns count here.
            if (!m_showing)
                act([&] { m_mixer.setKnob(c, value); });
        });
        // textEdited fires only for the author's typing, not for setText, so showMixer's writes
        // never come back here. The text reaches the mixer without a redraw until the box is left.
        connect(decimal, &QLineEdit::textEdited, this,
                [this, c](const QString &text) { m_mixer.setDecimalBox(c, text); });
        // Return commits the box just as leaving it would, then selects its text so the next
        // typing replaces it.
        connect(decimal, &QLineEdit::returnPressed, this, [this, c, decimal] {
            decimalBoxLeft(c);
            decimal->selectAll();
        });
        // The filter commits the box when it loses focus; see eventFilter.
        decimal->installEventFilter(this);
    }
    // Room to spare goes above and below the knobs, not between them and their boxes.
    knobGrid->setRowStretch(0, 1);
    knobGrid->setRowStretch(5, 1);
    top->addWidget(knobs, 3);

    // The colour itself, its hex digits and "Copy".
    auto *colourColumn = new QVBoxLayout;
    m_txtColorPick = new ColorSwatch(body);
    m_txtColorPick->setObjectName(u"txtColorPick"_s);
    m_txtColorPick->setMinimumSize(120, 90);
    m_txtColorPick->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    colourColumn->addWidget(m_txtColorPick, 1);
    auto *hexRow = new QHBoxLayout;
    m_txtColorHex = new LineBox(body);
    m_txtColorHex->setObjectName(u"txtColorHex"_s);
    m_txtColorHex->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_txtColorHex->setToolTip(u"Six hex digits: red, green, blue"_s);
    // Room for ten fixed-pitch characters.
    m_txtColorHex->setMinimumWidth(QFontMetrics(m_txtColorHex->font()).horizontalAdvance(u"0000000000"_s));
    auto *lblColorHex = new QLabel(u"Hex:"_s, body);
    lblColorHex->setObjectName(u"lblColorHex"_s);
    lblColorHex->setBuddy(m_txtColorHex);
    QPushButton *copy = named<QPushButton>(u"cmdCopyClip"_s, u"Copy"_s, body);
    copy->setToolTip(u"Puts \"#\" and the hex digits on the clipboard"_s);
    hexRow->addWidget(lblColorHex);
    hexRow->addWidget(m_txtColorHex, 1);
    hexRow->addWidget(copy);
    colourColumn->addLayout(hexRow);
    top->addLayout(colourColumn, 2);
    layout->addLayout(top, 1);
    // As with the decimal boxes, typing passes the text on, and Return or losing focus commits it.
    connect(m_txtColorHex, &QLineEdit::textEdited, this, [this](const QString &text) { m_mixer.setColorHexText(text); });
    connect(m_txtColorHex, &QLineEdit::returnPressed, this, [this] {
        colorHexLeft();
        m_txtColorHex->selectAll();
    });
    m_txtColorHex->installEventFilter(this);
    connect(copy, &QPushButton::clicked, this, &frmColor::cmdCopyClip_Click);

    // The named colours, in a fixed-pitch font so their digits line up.
    auto *nameRow = new QHBoxLayout;
    m_cmbColorByName = new QComboBox(body);
    m_cmbColorByName->setObjectName(u"cmbColorByName"_s);
    m_cmbColorByName->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_cmbColorByName->setMaxVisibleItems(20);
    m_cmbColorByName->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Patches are four pixels shorter than a line and twice as wide as they are high, the shape
    // colourPatch draws.
    const int patchSide = QFontMetrics(m_cmbColorByName->font()).height() - 4;
    m_cmbColorByName->setIconSize(QSize(patchSide * 2, patchSide));
    // Items are added in colorNameEntries order, so a combo index equals an entry index, which
    // showMixer's indexOf lookup depends on. "(None)" gets a transparent patch so its text lines
    // up with the rest.
    for (const QString &entry : colorNameEntries()) {
        if (entry == noColorName()) {
            QPixmap none(patchSide * 2, patchSide);
            none.fill(Qt::transparent);
            m_cmbColorByName->addItem(QIcon(none), entry);
        } else {
            // Every other entry ends in its six hex digits.
            m_cmbColorByName->addItem(colourPatch(entry.right(6), patchSide), entry);
        }
    }
    auto *lblSelectByName = new QLabel(u"Select By Name:"_s, body);
    lblSelectByName->setObjectName(u"lblSelectByName"_s);
    lblSelectByName->setBuddy(m_cmbColorByName);
    nameRow->addWidget(lblSelectByName);
    nameRow->addWidget(m_cmbColorByName, 1);
    layout->addLayout(nameRow);
    // activated fires only on the author's choice, not on showMixer's setCurrentIndex, and hands
    // the mixer the entry's text.
    connect(m_cmbColorByName, &QComboBox::activated, this, [this](int index) {
        const QString entry = m_cmbColorByName->itemText(index);
        act([&] { m_mixer.pickName(entry); });
    });

    // Grey lock and turning all three knobs at once.
    auto *turnRow = new QHBoxLayout;
    m_chkGray = new QCheckBox(u"Shades Of Gray:"_s, body);
    m_chkGray->setObjectName(u"chkGray"_s);
    // The caption reads as a label in front of its box.
    m_chkGray->setLayoutDirection(Qt::RightToLeft);
    // clicked, unlike toggled, is not sent by showMixer's setChecked, so redrawing the tick does
    // not call back into the mixer.
    connect(m_chkGray, &QCheckBox::clicked, this, [this](bool ticked) { act([&] { m_mixer.setGray(ticked); }); });
    QPushButton *down = named<QPushButton>(u"cmdDown"_s, u"<"_s, body);
    QPushButton *up = named<QPushButton>(u"cmdUp"_s, u">"_s, body);
    for (QPushButton *b : {down, up}) {
        // Held down, the buttons repeat their click and keep turning the knobs.
        b->setAutoRepeat(true);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(u"MM"_s) + 16);
    }
    down->setToolTip(u"Turns all three knobs down by the increment"_s);
    up->setToolTip(u"Turns all three knobs up by the increment"_s);
    auto *lblTurnAll = new QLabel(u"Turn All:"_s, body);
    lblTurnAll->setObjectName(u"lblTurnAll"_s);
    lblTurnAll->setBuddy(down);
    connect(up, &QPushButton::clicked, this, [this] { act([&] { m_mixer.turnAll(1); }); });
    connect(down, &QPushButton::clicked, this, [this] { act([&] { m_mixer.turnAll(-1); }); });
    turnRow->addWidget(m_chkGray);
    turnRow->addStretch(1);
    turnRow->addWidget(lblTurnAll);
    turnRow->addWidget(down);
    turnRow->addWidget(up);
    layout->addLayout(turnRow);

    auto *buttons = new QHBoxLayout;
    QPushButton *random = named<QPushButton>(u"cmdRandom"_s, u"Ra&ndom Color"_s, body);
    QPushButton *dialog = named<QPushButton>(u"cmdColorDialog"_s, u"Use &Dialog Box"_s, body);
    QPushButton *clear = named<QPushButton>(u"cmdClear"_s, u"&Reset Values"_s, body);
    const auto [back, exit] = makeLeavingButtons(body);
    connect(random, &QPushButton::clicked, this, [this] { act([&] { m_mixer.randomColor(); }); });
    connect(dialog, &QPushButton::clicked, this, &frmColor::cmdColorDialog_Click);
    connect(clear, &QPushButton::clicked, this, &BuilderWindow::Clear);
    fillButtonRow(buttons, {random, dialog, clear}, {back, exit});
    layout->addLayout(buttons);

    // Tab order: the knobs, their boxes, then the rest top to bottom.
    QList<QWidget *> order;
    for (int i = 0; i < 3; ++i)
        order << m_knobs[i];
    for (int i = 0; i < 3; ++i)
        order << m_decimalBoxes[i];
    order << m_txtColorHex << copy << m_cmbColorByName << m_chkGray << down << up << random << dialog << clear
          << back << exit;
    // Each widget is linked to the next one in the list, which builds the whole chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    setScreenContent(body);
    resize(620, 470);
    m_knobs[0]->setFocus();

    // The port saves and restores under "COLOR". It reads the current form from the mixer and, on
    // loading, applies the form and redraws every widget.
    attachSettings(makeSettingsPort<ColorForm>(
        ctx.store, ctx.platform, u"COLOR"_s, colorSettings(), [this] { return m_mixer.form(); },
        [this](const ColorForm &f) {
            m_mixer.applyForm(f);
            showMixer();
        }));
}

frmColor::~frmColor()
{
    // Boxes losing focus while the window goes must not reach the mixer.
    for (QLineEdit *e : m_decimalBoxes)
        e->removeEventFilter(this);
    m_txtColorHex->removeEventFilter(this);
}

// Every widget is redrawn after each command, so the window never shows a state the mixer no
// longer holds.
template <class F>
void frmColor::act(F &&command)
{
    command();
    showMixer();
}

void frmColor::showMixer()
{
    // While m_showing is set, the knob handler ignores the valueChanged that setValue below emits.
    m_showing = true;
    for (Channel c : kChannels) {
        const int i = int(c);
        m_knobs[i]->setValue(m_mixer.knob(c));
        setTextIfChanged(m_decimalBoxes[i], m_mixer.decimalBox(c));
        setTextIfChanged(m_hexBoxes[i], m_mixer.hexBox(c));
    }
    setTextIfChanged(m_txtColorHex, m_mixer.colorHex());
    m_txtColorPick->setBackColor(m_mixer.swatch());
    // indexOf gives -1 when the mixer's name is not an entry, and setCurrentIndex(-1) leaves the
    // box with no item chosen.
    m_cmbColorByName->setCurrentIndex(int(colorNameEntries().indexOf(m_mixer.colorName())));
    m_chkGray->setChecked(m_mixer.gray());
    // Each increment item is ticked only when its step equals the mixer's.
    for (size_t i = 0; i < kIncrements.size(); ++i)
        m_incrementItems[i]->setChecked(kIncrements[i] == m_mixer.tickedIncrement());
    m_showing = false;
}

void frmColor::clearFields()
{
    // Every widget then shows the mixer's reset state.
    m_mixer.reset();
    showMixer();
}

void frmColor::decimalBoxLeft(Channel c)
{
    act([&] { m_mixer.decimalBoxLeft(c); });
}

void frmColor::colorHexLeft()
{
    act([&] { m_mixer.colorHexLeft(); });
}

bool frmColor::eventFilter(QObject *watched, QEvent *event)
{
    // qobject_cast yields null for anything that is not a QLineEdit, so other watched objects go
    // straight to the base filter.
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Another window or a menu taking the focus for a while is no move
        // into or out of the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return BuilderWindow::eventFilter(watched, event);
    }
    if (box && event->type() == QEvent::FocusIn) {
        // After the click that brought the focus has placed its cursor.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (box && event->type() == QEvent::FocusOut) {
        // A box the author leaves is committed: the hex box through colorHexLeft, and a decimal
        // box through decimalBoxLeft for its channel.
        if (box == m_txtColorHex) {
            colorHexLeft();
        } else {
            for (Channel c : kChannels) {
                if (box == m_decimalBoxes[int(c)])
                    decimalBoxLeft(c);
            }
        }
    }
    // The event is always passed on, never swallowed.
    return BuilderWindow::eventFilter(watched, event);
}

void frmColor::cmdCopyClip_Click()
{
    // Selecting all first makes selectedText the box's whole text, and the selection stays
    // visible.
    m_txtColorHex->selectAll();
    context().platform.setClipboardText(u"#"_s + m_txtColorHex->selectedText());
}

void frmColor::cmdColorDialog_Click()
{
    // act redraws the widgets, the swatch included, before the dialog opens. The chosen colour is
    // then read back from the swatch's backColor.
    act([&] { m_mixer.prepareDialog(); });
    // Cancel leaves the swatch, and so the colour, as it was.
    if (ShowColorDialog(context().platform, *m_txtColorPick))
        act([&] { m_mixer.dialogColorChosen(m_txtColorPick->backColor()); });
}

} // namespace mivo
