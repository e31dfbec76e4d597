#include "QRVCommon/TouchScreen/FXUnits/FXTapMemory.h"

#include "QRVCommon/FXTapUtility.h"

int cFXTapMemory::Press(int64_t time, int minimum, int maximum)
{
    if (!mArmed) {
        mPreviousTime = time;
        mArmed = true;
        return kNoInterval;
    }
    int64_t interval = time - mPreviousTime;
    mPreviousTime = time;
    if (interval > maximum && double(interval) <= double(maximum) * 1.2)
        interval = maximum;
    // A zero or negative interval is never a tempo, whatever the limits say.
    if (interval <= 0 || interval < minimum || interval > maximum)
        return kNoInterval;
    return int(interval);
}

UWORD cFXTapMemory::MsToBPM(int milliseconds)
{
    if (milliseconds <= 0)
        return UWORD(cFXTapUtility::GetGlobalBPMMax());
    return cFXTapUtility::MsToBPMQuaterNote(double(milliseconds));
}
