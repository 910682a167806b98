/*
 * Builds the Anchor Values dialog from the shared prefix options, a read-only prefix box and an
 * address box. The radio selection is read only when OK is pressed; the prefix box shows the
 * prefix that OK last confirmed or that setValues gave. Cancel, Escape and the close button reset
 * the form, empty AnchorString and emit cancelled.
 */
#include "builders/images/frmImageAnchor.h"

#include "widgets/LineBox.h"
#include "widgets/NamedControls.h"
#include "widgets/PrefixOptions.h"
#include "widgets/SelectAllOnFocus.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace mivo {

frmImageAnchor::frmImageAnchor(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmImageAnchor"_s);
    setWindowTitle(u"Anchor Values"_s);
    // ask() uses show(), not exec(), so the caller keeps running and learns the outcome from
    // AnchorString or the cancelled signal.
    setWindowModality(Qt::ApplicationModal);

    auto *layout = new QVBoxLayout(this);
    const PrefixOptions options = makePrefixOptions(this);
    m_optHTTP = options.optHTTP;
    m_optFTP = options.optFTP;
    m_optMAILTO = options.optMAILTO;
    m_optNone = options.optNone;
    layout->addWidget(options.frame);

    auto *disclaimer = named<QLabel>(u"lblDisclaimer"_s,
                                     u"Only input URL or e-mail address, prefix will automatically be supplied."_s,
                                     this);
    disclaimer->setWordWrap(true);
    layout->addWidget(disclaimer);

    auto *row = new QHBoxLayout;
    m_txtURLPrefix = named<LineBox>(u"txtURLPrefix"_s, this);
    // Read-only and outside the tab order: only OK and setValues write it.
    m_txtURLPrefix->setReadOnly(true);
    m_txtURLPrefix->setFocusPolicy(Qt::NoFocus);
    m_txtURLPrefix->setMaximumWidth(80);
    m_txtURLPrefix->setAccessibleName(u"Prefix in use"_s);
    m_txtURL = named<LineBox>(u"txtURL"_s, this);
    selectAllOnFocus(m_txtURL);
    row->addWidget(buddyLabel(u"lblURL"_s, u"&URL:"_s, m_txtURL, this));
    row->addWidget(m_txtURLPrefix);
    row->addWidget(m_txtURL, 1);
    layout->addLayout(row);

    auto *buttons = new QHBoxLayout;
    QPushButton *ok = named<QPushButton>(u"cmdOK"_s, u"&OK"_s, this);
    QPushButton *cancel = named<QPushButton>(u"cmdCancel"_s, u"&Cancel"_s, this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmImageAnchor::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmImageAnchor::cmdCancel_Click);
    fillButtonRow(buttons, {}, {ok, cancel});
    layout->addLayout(buttons);

    // The prefix box stays empty until OK or setValues writes it.
    clearValues();
    resize(460, sizeHint().height());
}

QString frmImageAnchor::selectedPrefix() const
{
    if (m_optHTTP->isChecked())
        return u"http://"_s;
    if (m_optFTP->isChecked())
        return u"ftp://"_s;
    if (m_optMAILTO->isChecked())
        return u"mailto:"_s;
    // "None", or no option checked, gives an empty prefix, so AnchorString becomes the address
    // alone.
    return {};
}

QString frmImageAnchor::urlPrefix() const
{
    return m_txtURLPrefix->text();
}

QString frmImageAnchor::url() const
{
    return m_txtURL->text();
}

void frmImageAnchor::setValues(const QString &prefix, const QString &url)
{
    m_txtURLPrefix->setText(prefix);
    // A non-empty unknown prefix still fills the prefix box but leaves the option selection as it
    // was; OK then replaces it with that option's prefix.
    if (prefix == u"http://"_s)
        m_optHTTP->setChecked(true);
    else if (prefix == u"ftp://"_s)
        m_optFTP->setChecked(true);
    else if (prefix == u"mailto:"_s)
        m_optMAILTO->setChecked(true);
    else if (prefix.isEmpty())
        m_optNone->setChecked(true);
    m_txtURL->setText(url);
}

void frmImageAnchor::clearValues()
{
    // The prefix box and AnchorString are left as they are.
    m_optHTTP->setChecked(true);
    m_txtURL->clear();
}

void frmImageAnchor::ask()
{
    show();
    raise();
    activateWindow();
    m_txtURL->setFocus(Qt::OtherFocusReason);
}

void frmImageAnchor::cmdOK_Click()
{
    m_txtURLPrefix->setText(selectedPrefix());
    AnchorString = m_txtURLPrefix->text() + m_txtURL->text();
    hide();
}

void frmImageAnchor::cmdCancel_Click()
{
    // The dialog is hidden and reset before cancelled is emitted, so a receiver finds AnchorString
    // already empty.
    hide();
    m_optHTTP->setChecked(true);
    m_txtURL->clear();
    AnchorString.clear();
    Q_EMIT cancelled();
}

void frmImageAnchor::reject()
{
    // Escape and the window's close button count as Cancel.
    cmdCancel_Click();
}

} // namespace mivo
