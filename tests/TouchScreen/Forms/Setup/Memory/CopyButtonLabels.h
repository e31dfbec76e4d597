#pragma once

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QFontMetrics>
#include <QString>

#include <gtest/gtest.h>

// How wide the switch's label text is in the font it is drawn in.
inline int LabelTextWidth(const cSwitchWidget& button)
{
    const cTextDisplay* label = button.Label();
    return QFontMetrics(label->FontStyle().mFont->mFont).horizontalAdvance(label->GetText());
}

// A copy button of the show and library managers shows its long label whole, on one line inside
// its label, where a button as designed (140 wide, the style's own label fonts) would not.
inline void ExpectCopyLabelWhole(const cSwitchWidget& copy)
{
    SCOPED_TRACE(copy.GetLabelText().toStdString());
    EXPECT_LE(LabelTextWidth(copy), copy.Label()->width());

    cSwitchWidget designed;
    designed.resize(140, 30);
    SetSwitchStyleAndFonts(&designed, QStringLiteral("MOMENTARY_DEFAULT"));
    designed.SetLabelText(copy.GetLabelText());
    EXPECT_GT(LabelTextWidth(designed), designed.Label()->width()) << "the designed button fits it now";
}
