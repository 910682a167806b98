/*
 * Presents a SchemeManager as a window-modal dialog over the Body builder: a list of scheme names,
 * five captioned colour swatches and five buttons. The manager holds the names, the selected index
 * and the colours shown; the dialog keeps no scheme state of its own. Each button hands its action
 * to the manager, then calls showManager to copy the manager's state back into the widgets.
 * Picking a row in the list goes the other way and tells the manager which scheme is chosen.
 * Return lets the manager pass its result to the builder before the dialog is accepted.
 */
#include "builders/body/frmBodySchemes.h"

#include "builders/body/frmBody.h"
#include "widgets/ColorSwatch.h"
#include "widgets/GradientTitle.h"
#include "widgets/NamedControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

namespace {

struct SwatchNames
{
    const char16_t *name;
    const char16_t *caption;
};

// showManager gives swatch i the manager's shown colour i, so this order has to match the order of
// the manager's colours.
const SwatchNames kSwatches[] = {
    {u"picBack", u"Body:"}, {u"picText", u"Text:"}, {u"picLink", u"Link:"},
    {u"picALink", u"ALink:"}, {u"picVLink", u"VLink:"},
};

} // namespace

frmBodySchemes::frmBodySchemes(frmBody &builder, SettingsStore &store, Platform &platform)
    : QDialog(&builder), m_manager(store, platform, builder)
{
    setObjectName(u"frmBodySchemes"_s);
    setWindowTitle(u"Color Schemes"_s);
    setWindowModality(Qt::WindowModal);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *bar = new GradientTitle(u"Color Schemes"_s, this);
    bar->setObjectName(u"graTitle1"_s);
    outer->addWidget(bar);
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(14, 12, 14, 12);
    // Its own spacing, for it and the rows inside it: the title bar's layout has none to hand down.
    layout->setSpacing(6);
    outer->addLayout(layout, 1);

    m_lstSchemes = named<QListWidget>(u"lstSchemes"_s, this);
    m_lstSchemes->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstSchemes->setMinimumWidth(150);
    layout->addWidget(m_lstSchemes, 1);
    // The guard matters because showManager's own clear and setCurrentRow emit this signal;
    // without it, redrawing would feed rows back into the manager mid-display, for instance a
    // clear reporting row -1.
    connect(m_lstSchemes, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_showing)
            return;
        m_manager.select(row);
        showManager();
    });

    auto *colours = new QGridLayout;
    for (size_t i = 0; i < std::size(kSwatches); ++i) {
        auto *swatch = new ColorSwatch(this);
        swatch->setObjectName(QString::fromUtf16(kSwatches[i].name));
        swatch->setMinimumSize(64, 22);
        auto *caption = new QLabel(QString::fromUtf16(kSwatches[i].caption), this);
        // The caption's name is taken from the swatch's name, so "picLink" gives "lblLink".
        caption->setObjectName(QString::fromUtf16(kSwatches[i].name).replace(u"pic"_s, u"lbl"_s));
        colours->addWidget(caption, int(i), 0);
        colours->addWidget(swatch, int(i), 1);
        m_swatches[i] = swatch;
    }
    // An empty stretching row below the five swatch rows keeps them packed at the top.
    colours->setRowStretch(int(std::size(kSwatches)), 1);
    layout->addLayout(colours);

    auto *buttons = new QVBoxLayout;
    QPushButton *add = named<QPushButton>(u"cmdAdd"_s, u"Add"_s, this);
    QPushButton *edit = named<QPushButton>(u"cmdEdit"_s, u"Edit"_s, this);
    QPushButton *remove = named<QPushButton>(u"cmdDelete"_s, u"Delete"_s, this);
    QPushButton *reset = named<QPushButton>(u"cmdSetDefault"_s, u"Reset Defaults"_s, this);
    QPushButton *back = named<QPushButton>(u"cmdReturn"_s, u"Return"_s, this);
    back->setDefault(true);
    connect(add, &QPushButton::clicked, this, &frmBodySchemes::cmdAdd_Click);
    connect(edit, &QPushButton::clicked, this, &frmBodySchemes::cmdEdit_Click);
    connect(remove, &QPushButton::clicked, this, &frmBodySchemes::cmdDelete_Click);
    connect(reset, &QPushButton::clicked, this, &frmBodySchemes::cmdSetDefault_Click);
    connect(back, &QPushButton::clicked, this, &frmBodySchemes::cmdReturn_Click);
    fillButtonRow(buttons, {add, edit, remove, reset}, {back});
    layout->addLayout(buttons);

    // The manager is activated before the first showManager, so the list starts out filled.
    m_manager.activate();
    showManager();
    resize(460, 260);
}

void frmBodySchemes::showManager()
{
    m_showing = true;
    // The list is rebuilt only when the names differ in count or in any text. Because the count is
    // compared first, the loop calls at(i) only when both lists are the same length.
    if (m_lstSchemes->count() != m_manager.names().size()
        || [this] {
               for (int i = 0; i < m_lstSchemes->count(); ++i) {
                   if (m_lstSchemes->item(i)->text() != m_manager.names().at(i))
                       return true;
               }
               return false;
           }()) {
        m_lstSchemes->clear();
        m_lstSchemes->addItems(m_manager.names());
    }
    m_lstSchemes->setCurrentRow(m_manager.selected());
    // A selection of -1 leaves no current row; clearSelection also drops any highlighted item left
    // over.
    if (m_manager.selected() < 0)
        m_lstSchemes->clearSelection();
    for (size_t i = 0; i < m_swatches.size(); ++i)
        m_swatches[i]->setBackColor(m_manager.shownColours()[i]);
    m_showing = false;
}

void frmBodySchemes::cmdAdd_Click()
{
    m_manager.add();
    showManager();
}

void frmBodySchemes::cmdEdit_Click()
{
    m_manager.edit();
    showManager();
}

void frmBodySchemes::cmdDelete_Click()
{
    m_manager.remove();
    showManager();
}

void frmBodySchemes::cmdSetDefault_Click()
{
    m_manager.resetDefaults();
    showManager();
}

void frmBodySchemes::cmdReturn_Click()
{
    // The manager hands its result to the builder before accept closes the dialog.
    m_manager.returnToBuilder();
    accept();
}

} // namespace mivo
