#pragma once

#include "QtGUIComponents/Widgets/TextDisplay.h"

// A text display whose text is a glyph outline: a black stroke around text filled in the font
// colour, readable on any background. It never draws a background or border.
class cOutlinedTextDisplay : public cTextDisplay
{
    Q_OBJECT

public:
    using cTextDisplay::cTextDisplay;

    QPixmap CreatePixmap() override;
};
