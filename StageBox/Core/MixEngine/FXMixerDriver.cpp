#include "StageBox/Core/MixEngine/FXMixerDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/MixEngine/FXMixer.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

cFXMixerDriver::cFXMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dcaLevelsAndMutes,
                               const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                               const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFPGAMixer& fpgaMixer,
                               cFollowPanSettings* followPanSettings)
    : mFPGAMixer(fpgaMixer)
{
    for (bool& on : mShortReturnOn)
        on = true;
    if (gRKIdentification == nullptr) {
        DebugErrTrace(TRACE_HERE, "No rack identity: the FX return mixer is not built");
        return;
    }
    SetMixer(new cFXMixer(storage, this, gRKIdentification->GetMixerConfiguration(), dcaLevelsAndMutes, recallFilter,
                          updateFilter, followPanSettings));
}

cFXMixerDriver::~cFXMixerDriver()
{
    DestroyAudioObject();
}

cFXMixer* cFXMixerDriver::GetFXMixer() const
{
    return static_cast<cFXMixer*>(GetMixer());
}

void cFXMixerDriver::SetMatrixGain(UBYTE leg, UBYTE bus, GAIN gain, UBYTE)
{
    if (leg >= kNumberOfLegs || bus >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "FX return crosspoint out of range: leg %d, bus %d", int(leg), int(bus));
        return;
    }
    ULONG coefficient = 0;
    if (gain >= kLowestCoefficientGain && mShortReturnOn[leg / 2])
        coefficient = ULONG(COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0)) >> 4;
    mFPGAMixer.SetLongFXMixCoefficient(leg, bus, coefficient);
}

void cFXMixerDriver::TurnOnShortReturn(UBYTE fxReturn, bool on)
{
    if (fxReturn >= kNumberOfReturns) {
        DebugErrTrace(TRACE_HERE, "FX return %d out of range", int(fxReturn));
        return;
    }
    if (mShortReturnOn[fxReturn] == on)
        return;
    mShortReturnOn[fxReturn] = on;
    if (on) {
        if (GetFXMixer() != nullptr)
            GetFXMixer()->RefreshMixer();
        return;
    }
    for (UBYTE leg = UBYTE(2 * fxReturn); leg <= 2 * fxReturn + 1; ++leg) {
        for (UBYTE bus = 0; bus < kNumberOfMixes; ++bus)
            mFPGAMixer.SetLongFXMixCoefficient(leg, bus, 0);
    }
}

bool cFXMixerDriver::IsShortReturnOn(UBYTE fxReturn) const
{
    return fxReturn < kNumberOfReturns && mShortReturnOn[fxReturn];
}
