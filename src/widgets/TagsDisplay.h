#pragma once

#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QPushButton;

namespace mivo {

class Platform;
class TagsBox;

// A window that shows generated tags for copying and builds them anew every
// time it becomes the active window: a title bar without caption, "Your
// generated Tags:", the tags box, the two copy hints, "Copy To Clipboard"
// and "&Return". The page skeleton and the table display are such windows.
class TagsDisplay : public QWidget
{
    Q_OBJECT
public:
    TagsDisplay(const QString &objectName, Platform &platform, QWidget *parent = nullptr);

    // The screen that is in front again after "&Return".
    void setReturnTo(QWidget *screen) { m_returnTo = screen; }

    // Builds the text anew and shows it (run on every activation).
    virtual void rebuild() = 0;

    // The text shown, with any edits made in the box.
    QString tags() const;

public Q_SLOTS:
    void cmdCopyClip_Click();
    void cmdReturn_Click();

protected:
    bool event(QEvent *event) override;
    // Escape does what "&Return" does.
    void keyPressEvent(QKeyEvent *event) override;

    TagsBox *tagsBox() const { return m_txtTags; }
    Platform &platform() const { return m_platform; }
    // Shows the text and selects it whole.
    void showTags(const QString &text);
    // Puts a further button after "Copy To Clipboard".
    void addButton(QPushButton *button);

private:
    Platform &m_platform;
    TagsBox *m_txtTags;
    QHBoxLayout *m_buttons;
    QPointer<QWidget> m_returnTo;
};

} // namespace mivo
