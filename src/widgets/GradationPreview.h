#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <vector>

namespace mivo {

// The colour gradation preview: the letters of a text side by side on one
// line, each in its own colour, on the area's back colour. Letters are not
// wrapped; the widget is as wide as they are, so a scroll area shows them
// all. Only the letters in view are painted, so long texts stay quick.
class GradationPreview : public QWidget
{
    Q_OBJECT
public:
    explicit GradationPreview(QWidget *parent = nullptr);

    // The back colour (a colour number) the letters stand on.
    quint32 backColor() const { return m_back; }
    void setBackColor(quint32 colour);

    // Shows the letters text[bounds[k], bounds[k+1]) in colours[k] and
    // `font`, each placed right after the one before.
    void showLetters(const QString &text, std::vector<qsizetype> bounds, std::vector<quint32> colours,
                     const QFont &font);
    // Removes the letters; the back colour stays.
    void clearLetters();

    qsizetype letterCount() const { return qsizetype(m_colours.size()); }
    QString letter(qsizetype k) const;
    quint32 letterColor(qsizetype k) const { return m_colours[size_t(k)]; }
    // Where letter k stands, in widget coordinates.
    QRectF letterRect(qsizetype k) const;
    const QFont &letterFont() const { return m_font; }

    // The height letters of `font` need, margins included.
    static int heightFor(const QFont &font);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    std::vector<qsizetype> m_bounds;
    std::vector<quint32> m_colours;
    std::vector<qreal> m_left; // left edge of every letter, then the right edge of the last
    QFont m_font;
    qreal m_ascent = 0;
    qreal m_height = 0;
    quint32 m_back = 0;
};

} // namespace mivo
