#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace mivo {

// "Anchor Values": the link target of an image used as an anchor. OK makes
// AnchorString from the chosen prefix and the address; Cancel (also Escape
// and closing the window) empties it and tells the builder to uncheck its
// anchor box.
class frmImageAnchor : public QDialog
{
    Q_OBJECT
public:
    explicit frmImageAnchor(QWidget *parent = nullptr);

    // The complete link target: prefix + address.
    QString AnchorString;

    // The prefix of the selected option: "http://", "ftp://", "mailto:" or "".
    QString selectedPrefix() const;
    // The prefix in use, as OK confirmed it or the saved settings gave it.
    QString urlPrefix() const;
    QString url() const;

    // Saved values: the prefix box takes the prefix, and a known prefix
    // selects its option; the address box takes the address.
    void setValues(const QString &prefix, const QString &url);
    // The cleared form: "HTTP://" selected, no address.
    void clearValues();

    // Shows the dialog modally without blocking the caller.
    void ask();

public Q_SLOTS:
    void cmdOK_Click();
    void cmdCancel_Click();

Q_SIGNALS:
    void cancelled();

protected:
    void reject() override;

private:
    QRadioButton *m_optHTTP;
    QRadioButton *m_optFTP;
    QRadioButton *m_optMAILTO;
    QRadioButton *m_optNone;
    QLineEdit *m_txtURLPrefix;
    QLineEdit *m_txtURL;
};

} // namespace mivo
