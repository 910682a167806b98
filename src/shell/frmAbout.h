#pragma once

// The About box: version, links to the home page and the mail address, a
// credit line, over a vertical gradient in one of six colours drawn at random
// each time it opens.

#include "shell/AppContext.h"

#include <QDialog>

namespace mivo {

// Which colour channels a gradient band lights.
struct FadeChannels
{
    bool red = false;
    bool green = false;
    bool blue = false;

    friend bool operator==(const FadeChannels &, const FadeChannels &) = default;
};

// The six colours, by the number drawn: 0 blue, 1 green, 2 red, 3 cyan,
// 4 magenta, 5 yellow.
FadeChannels fadeChannelsFor(int n);

// One band of the gradient: fill from (x0, y0) to (x1, y1) with `value` in
// the lit channels.
struct FadeBand
{
    int y0;
    int y1;
    int value;
};

// The bands for a screen of the given height in pixels: about 64 bands,
// from 240 at the top darkening to black near the bottom.
QList<FadeBand> fadeBands(int screenHeight);

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    frmAbout(AppContext &ctx, const QString &version, QWidget *parent = nullptr);

    FadeChannels channels() const { return m_channels; }

    static QString homePage();
    static QString mailAddress();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AppContext &m_ctx;
    FadeChannels m_channels;
};

} // namespace mivo
