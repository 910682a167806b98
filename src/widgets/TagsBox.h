#pragma once

#include <QPlainTextEdit>

namespace mivo {

// The multi-line box that shows generated markup. It keeps the markup's
// CR LF line endings exactly, so what is copied is what was built.
class TagsBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TagsBox(QWidget *parent = nullptr);

    // Shows the text (lines ending in CR LF).
    void setTags(const QString &text);
    // The text with CR LF line endings, including any edits made in the box.
    QString tags() const;
    // Selects the whole text, as the copy commands do.
    void selectAllTags();

private:
    QString m_tags;
    bool m_edited = false;
    bool m_setting = false;
};

} // namespace mivo
