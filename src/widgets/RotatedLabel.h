#pragma once

#include <QWidget>

namespace mivo {

// A caption that reads from the bottom up, for a label down the side of a
// table.
class RotatedLabel : public QWidget
{
    Q_OBJECT
public:
    explicit RotatedLabel(const QString &text = {}, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace mivo
