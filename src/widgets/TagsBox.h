#pragma once

#include <QPlainTextEdit>

#include <vector>

namespace mivo {

// The multi-line box that shows generated markup. It gives back the markup
// exactly as it was built, line endings included, so what is copied is what
// was built; the box's own document is the only copy of the text it holds.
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
    // A line break of the markup that was not CR LF (a lone CR or LF, or a
    // character the box takes as a paragraph end): where it stands in the
    // box's text, and what it was.
    struct OtherBreak
    {
        qsizetype at;
        char16_t was;
    };
    std::vector<OtherBreak> m_otherBreaks;
    bool m_edited = false;
    bool m_setting = false;
};

} // namespace mivo
