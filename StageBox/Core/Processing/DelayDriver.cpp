#include "StageBox/Core/Processing/DelayDriver.h"

#include "StageBox/Core/Hardware/FPGADelayUnit.h"
#include "StageBox/Core/Processing/Delay.h"

cDelayDriver::cDelayDriver(const char* name, ULONG channel, UBYTE line, cNonVolatileStorageManager& storage,
                           bool loadDefaults)
    : mChannel(channel)
    , mLine(line)
{
    SetAudioObject(new cDelay(name, *this, storage, loadDefaults));
}

cDelayDriver::~cDelayDriver()
{
    DestroyAudioObject();
}

cDelay* cDelayDriver::GetDelay() const
{
    return static_cast<cDelay*>(GetAudioObject());
}

void cDelayDriver::Reset()
{
    if (GetDelay() != nullptr)
        GetDelay()->LoadDefaults();
}

void cDelayDriver::SetRecallFilter(bool safe)
{
    if (GetDelay() != nullptr)
        GetDelay()->SetRecallFilter(safe);
}

cInputDelayDriver::cInputDelayDriver(const char* name, UBYTE input, cNonVolatileStorageManager& storage,
                                     cFPGADelayUnit* delayUnit, bool loadDefaults)
    : cDelayDriver(name, input, 0, storage, loadDefaults)
    , mDelayUnit(delayUnit)
{
}

cInputDelayDriver::~cInputDelayDriver()
{
    DestroyAudioObject();
}

void cInputDelayDriver::MuteDelay(GAIN)
{
}

void cInputDelayDriver::UnMuteDelay()
{
}

void cInputDelayDriver::SetDelay(UWORD samples)
{
    if (mDelayUnit != nullptr)
        mDelayUnit->WriteDelayAmount(UWORD(GetChannel()), samples);
}

cMixDelayDriver::cMixDelayDriver(const char* name, UBYTE mix, cNonVolatileStorageManager& storage,
                                 cFPGADelayUnit* delayUnit, bool loadDefaults)
    : cDelayDriver(name, mix, 0, storage, loadDefaults)
    , mDelayUnit(delayUnit)
{
}

cMixDelayDriver::~cMixDelayDriver()
{
    DestroyAudioObject();
}

void cMixDelayDriver::MuteDelay(GAIN)
{
}

void cMixDelayDriver::UnMuteDelay()
{
}

void cMixDelayDriver::SetDelay(UWORD samples)
{
    if (mDelayUnit != nullptr)
        mDelayUnit->WriteDelayAmount(UWORD(GetChannel() + cFPGADelayUnit::kFirstMixLine), samples);
}
