#pragma once

#include <QColor>
#include <QDial>

namespace mivo {

// A rotary knob for one colour channel, 0 to 255. It turns by mouse drag,
// wheel, arrow keys (one step), Page Up/Down (sixteen steps) and Home/End.
// It reports every change of its value, also a change the program makes,
// and keeps any value it is given within its range.
class Knob : public QDial
{
    Q_OBJECT
public:
    explicit Knob(QWidget *parent = nullptr);

    // The colour of the arc that shows how far the knob is turned.
    QColor accent() const { return m_accent; }
    void setAccent(const QColor &colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // A knob is round: as tall as it is wide.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_accent{0x40, 0x40, 0x40};
};

} // namespace mivo
