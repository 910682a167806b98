#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace mivo {

class frmBody;

// The area the preview paints: the background colour, or the background
// image tiled from the top left corner.
class BodyPreviewArea : public QWidget
{
    Q_OBJECT
public:
    explicit BodyPreviewArea(QWidget *parent = nullptr);

    QColor backColor() const { return m_back; }
    void setBackColor(const QColor &colour);
    // The tile; a null picture shows the plain background.
    void setTile(const QPixmap &tile);
    const QPixmap &tile() const { return m_tile; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_back = Qt::white;
    QPixmap m_tile;
};

// The preview window: how a page with the Body builder's colours and
// background looks, with four sample lines of text.
class frmBodyDisplay : public QWidget
{
    Q_OBJECT
public:
    explicit frmBodyDisplay(frmBody &builder, QWidget *parent = nullptr);

    // Shows the tiled background image instead of the plain background.
    bool bImage = false;

    // Takes size, colours and image from the builder.
    void Update();
    void TileImage();

    BodyPreviewArea *previewArea() const { return m_picPreBack; }

    // Twips and pixels at this window's resolution.
    int twipsToPixels(int twips) const;
    int pixelsToTwips(int pixels) const;

public Q_SLOTS:
    void cmdClose_Click();

protected:
    bool event(QEvent *event) override;
    // Escape does what "&Close" does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    frmBody &m_builder;
    BodyPreviewArea *m_picPreBack;
    QLabel *m_lblPreText;
    QLabel *m_lblPreLink;
    QLabel *m_lblPreVLink;
    QLabel *m_lblPreALink;
};

} // namespace mivo
