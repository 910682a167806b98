#pragma once

#include <QFrame>
#include <QPushButton>

namespace mivo {

// Anything whose back colour the colour dialog sets: swatches, and buttons
// that show their colour.
class BackColorTarget
{
public:
    virtual ~BackColorTarget() = default;
    // A colour number: red + green*256 + blue*65536.
    virtual quint32 backColor() const = 0;
    virtual void setBackColor(quint32 colour) = 0;
};

// A box that shows one colour.
class ColorSwatch : public QFrame, public BackColorTarget
{
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget *parent = nullptr);
    quint32 backColor() const override { return m_colour; }
    void setBackColor(quint32 colour) override;
    QSize sizeHint() const override { return {48, 24}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    quint32 m_colour = 0;
};

// A push button that shows its colour as a patch beside its text.
class ColorButton : public QPushButton, public BackColorTarget
{
    Q_OBJECT
public:
    explicit ColorButton(const QString &text = {}, QWidget *parent = nullptr);
    quint32 backColor() const override { return m_colour; }
    void setBackColor(quint32 colour) override;

private:
    void refreshIcon();
    quint32 m_colour = 0;
};

// The colour of a colour number, and back.
QColor colorFromNumber(quint32 colour);
quint32 numberFromColor(const QColor &colour);

} // namespace mivo
