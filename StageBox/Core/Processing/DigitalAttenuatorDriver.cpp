#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"

#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/Hardware/FPGAAudioProc.h"
#include "StageBox/Core/Processing/DigitalAttenuator.h"

#include <algorithm>

cDigitalAttenuatorDriver::cDigitalAttenuatorDriver(const char* name, cDSPM5637x* dsp, ULONG dspAddress,
                                                   cNonVolatileStorageManager& storage, cFPGAAudioProc* fpga,
                                                   UWORD fpgaAddress, bool loadDefaults)
    : mDSP(dsp)
    , mDSPAddress(dspAddress)
    , mFPGA(fpga)
    , mFPGAAddress(fpgaAddress)
{
    SetAudioObject(new cDigitalAttenuator(name, *this, storage, loadDefaults));
}

cDigitalAttenuatorDriver::~cDigitalAttenuatorDriver()
{
    DestroyAudioObject();
}

cDigitalAttenuator* cDigitalAttenuatorDriver::GetDigitalAttenuator() const
{
    return static_cast<cDigitalAttenuator*>(GetAudioObject());
}

void cDigitalAttenuatorDriver::Reset()
{
    if (GetDigitalAttenuator() != nullptr)
        GetDigitalAttenuator()->Reset();
}

void cDigitalAttenuatorDriver::SetRecallFilter(bool safe)
{
    if (GetDigitalAttenuator() != nullptr)
        GetDigitalAttenuator()->SetRecallFilter(safe);
}

void cDigitalAttenuatorDriver::Write(GAIN gain, bool polarity)
{
    if (mDSP != nullptr) {
        ULONG word = 0;
        if (gain != GAIN_OFF) {
            const GAIN shifted = GAIN(std::max(int(gain) - kDSPHeadroom, -32768));
            const SLONG coefficient = COEFF_LOOKUP.GetCoeffSd23(shifted, 0, 0);
            word = ULONG(polarity ? -coefficient : coefficient);
        }
        mDSP->WriteULONGYMem(mDSPAddress, word);
    }
    if (mFPGA != nullptr) {
        const ULONG coefficient = ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0)) >> 2;
        mFPGA->SetAttenuationCoefficient(mFPGAAddress, polarity ? ULONG(0) - coefficient : coefficient);
    }
}

void cDigitalAttenuatorDriver::ChangeDatt(GAIN gain, bool polarity)
{
    if (gain >= -kDeadBand && gain <= kDeadBand)
        gain = 0;
    if (mDSP != nullptr && gain < kLowestDSPGain)
        gain = GAIN_OFF;
    Write(gain, polarity);
}

void cDigitalAttenuatorDriver::Mute(GAIN gain)
{
    Write(gain, false);
}

void cDigitalAttenuatorDriver::UnMute()
{
    if (GetDigitalAttenuator() != nullptr)
        GetDigitalAttenuator()->Refresh();
}

void cDigitalAttenuatorDriver::TemporarilySetToZerodB()
{
    Write(0, false);
}
