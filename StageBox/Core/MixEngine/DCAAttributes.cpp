#include "StageBox/Core/MixEngine/DCAAttributes.h"

sDCAAttributes::sDCAAttributes()
{
    Reset();
}

void sDCAAttributes::Reset()
{
    mGain.current = 0;
    mGain.target = 0;
    mGain.delta = 0;
    mMute = false;
    for (bool& listen : mPAFLState)
        listen = false;
    mForceToZerodB = false;
}
