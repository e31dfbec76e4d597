#include "StageBox/Core/MixEngine/FXSendAttributes.h"

sFXSendAttributes::sFXSendAttributes()
{
    mGain.delta = 0;
    Reset();
}

void sFXSendAttributes::Reset()
{
    mGain.current = GAIN_OFF;
    mGain.target = GAIN_OFF;
    mMute = false;
    for (bool& listen : mPAFLOn)
        listen = false;
    for (bool& member : mInDCAGroup)
        member = false;
    mWedgeOn = false;
    mIEMOn = false;
    mPadding = 0;
}
