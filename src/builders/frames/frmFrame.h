#pragma once

#include "builders/frames/Frameset.h"
#include "shell/BuilderWindow.h"

#include <QPointer>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace mivo {

class frmFrameAttribs;

// The frameset builder: the numbers of frame rows and columns, the page
// title and the NOFRAMES text. Its two orientation buttons hide it and open
// the attribute grid, which builds the markup from these fields.
class frmFrame : public BuilderWindow
{
    Q_OBJECT
public:
    explicit frmFrame(AppContext &ctx, QWidget *parent = nullptr);
    ~frmFrame() override;

    // True: rows first ("Rows By Columns"); false: columns first.
    bool RowColSwitch = true;

    FrameForm readForm() const;
    void showForm(const FrameForm &form);

    // The attribute grid while it is open.
    frmFrameAttribs *attributeScreen() const;
    void unloadSubScreens() override;

public Q_SLOTS:
    void cmdRows_Click();
    void cmdColumns_Click();

protected:
    void clearFields() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void orientationChosen(bool rowsFirst);
    void countChanged(QLineEdit *box);

    QLineEdit *m_txtPageTitle;
    QLineEdit *m_txtNumRows;
    QLineEdit *m_txtNumColumns;
    QCheckBox *m_chkNoFrames;
    QPlainTextEdit *m_txtNoFrames;
    QPointer<frmFrameAttribs> m_attribs;
};

} // namespace mivo
