#pragma once

#include "IPController/Common/LCDView.h"
#include "QRVCommon/RGBLEDColours.h"

#include <QString>

class cSoftControl;
class cSoftSetting;

// The labels a remote controller's screen shows on its key buttons and what the key acts on.
class cIPCtlrLCDScreenManagerUtility
{
public:
    // Magenta, cyan and white keys have no image of their own: they show the green one.
    static eLCDButtonImages LEDColourToButtonImage(eRGBLEDColours colour);
    // At most 5 characters: "Mute", "P Cmb", "Tap T".
    static QString SoftSettingShortText(const cSoftSetting* setting);
    // At most 8 characters: "PL Combo", "T Tempo".
    static QString SoftSettingLongText(const cSoftSetting* setting);
    // A second line naming what the key acts on: "Grp 3", "No. 12", "FX 2", "LEDOn".
    static QString GetSoftFunctionDataText(const cSoftControl* control);
};
