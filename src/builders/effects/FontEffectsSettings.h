#pragma once

// The FONTSPEC section of the special font effects screen: the values of
// its four pages, each page's in a row, pages in order.

#include "builders/effects/FontEffects.h"
#include "settings/SettingsTable.h"

namespace mivo {

// The whole screen: its four pages.
struct FontSpecForm
{
    GradationForm gradation;
    WaveformForm waveform;
    RandomColorsForm randomColors;
    RollercoasterForm rollercoaster;
};

// FONT0, FONTSIZE0, FONTTAG0, ALTFONT0, STARTCOLOR0, ENDCOLOR0, BACKCOLOR0, INPUTTEXT0
const SettingsTable<GradationForm> &gradationSettings();
// FONT1, FONTSIZE1, FONTTAG1, FONTCOLOR1, ALTFONT1, RANDOM1, WAVETYPE1, INPUTTEXT1, FONTINCLUDE1
const SettingsTable<WaveformForm> &waveformSettings();
// FONT2, FONTSIZE2, FONTTAG2, ALTFONT2, INPUTTEXT2
const SettingsTable<RandomColorsForm> &randomColorsSettings();
// FONT3, FONTTAG3, FONTCOLOR3, ALTFONT3, RANDOM3, COASTERTYPE3, INPUTTEXT3
const SettingsTable<RollercoasterForm> &rollercoasterSettings();

// The four pages' values in page order (SAVEEXIT comes before them).
const SettingsTable<FontSpecForm> &fontSpecSettings();

} // namespace mivo
