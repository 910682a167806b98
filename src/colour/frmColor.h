#pragma once

#include "colour/ColorBuilder.h"
#include "shell/BuilderWindow.h"

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace mivo {

class ColorSwatch;
class Knob;

// The colour builder: a colour mixed on three knobs, typed as channel
// numbers or six hex digits, picked by name, drawn at random or chosen in
// the colour dialog, and copied as "#" and six hex digits.
class frmColor : public BuilderWindow
{
    Q_OBJECT
public:
    explicit frmColor(AppContext &ctx, QWidget *parent = nullptr);
    ~frmColor() override;

    const ColorMixer &mixer() const { return m_mixer; }

public Q_SLOTS:
    void cmdCopyClip_Click();
    void cmdColorDialog_Click();

protected:
    void clearFields() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the mixer's state into the widgets.
    void showMixer();
    // Runs a command of the mixer and shows the result.
    template <class F>
    void act(F &&command);

    void decimalBoxLeft(Channel c);
    void colorHexLeft();

    ColorMixer m_mixer;
    std::array<Knob *, 3> m_knobs{};
    std::array<QLineEdit *, 3> m_decimalBoxes{};
    std::array<QLineEdit *, 3> m_hexBoxes{};
    QLineEdit *m_txtColorHex = nullptr;
    ColorSwatch *m_txtColorPick = nullptr;
    QComboBox *m_cmbColorByName = nullptr;
    QCheckBox *m_chkGray = nullptr;
    std::array<QAction *, 4> m_incrementItems{};
    bool m_showing = false;
};

} // namespace mivo
