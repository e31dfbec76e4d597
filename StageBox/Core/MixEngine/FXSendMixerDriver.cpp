#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/MixEngine/FXSendMixer.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

namespace {

// The effects units take their input gain 9246 (about 36.1 dB) below the send level, and the
// listen feeds 6164 (about 24.1 dB) below; levels under these floors are written as silence.
constexpr SWORD kFXSendDriverGainOffset = 9246;
constexpr GAIN kFXSendDriverGainFloor = -23521;
constexpr SWORD kFXSendDriverPAFLOffset = 6164;
constexpr GAIN kFXSendDriverPAFLFloor = -26603;

const sMixerConfigurationSettings& FXSendDriverMixerConfiguration()
{
    static const sMixerConfigurationSettings kFXSendDriverNoConfiguration{};
    if (gRKIdentification != nullptr)
        return gRKIdentification->GetMixerConfiguration();
    DebugErrTrace(TRACE_HERE, "No rack identity: the FX send mixer works without listen buses");
    return kFXSendDriverNoConfiguration;
}

} // namespace

cFXSendMixerDriver::cFXSendMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dcaLevelsAndMutes,
                                       const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                                       const cStageBoxSceneSafesOrRecallFilter& updateFilter, cDSPManager* dspManager)
    : mDSPManager(dspManager)
{
    for (bool& on : mShortSend)
        on = true;
    mMixer = new cFXSendMixer(storage, this, dcaLevelsAndMutes, recallFilter, updateFilter,
                              FXSendDriverMixerConfiguration());
    SetAudioObject(mMixer);
}

cFXSendMixerDriver::~cFXSendMixerDriver()
{
    DestroyAudioObject();
    mMixer = nullptr;
}

bool cFXSendMixerDriver::IsSendValid(UBYTE send) const
{
    if (send < kNumberOfFXSends)
        return true;
    DebugErrTrace(TRACE_HERE, "FX send %d out of range", int(send));
    return false;
}

void cFXSendMixerDriver::WriteCoefficient(UBYTE send, ULONG baseAddress, SLONG coefficient)
{
    cDSPM5637x* dsp = mDSPManager != nullptr ? mDSPManager->GetFxDSP(UBYTE(send / 2)) : nullptr;
    if (dsp == nullptr)
        return;
    const ULONG address = baseAddress + 2 * (send % 2);
    dsp->WriteULONGYMem(address, ULONG(coefficient));
    dsp->WriteULONGYMem(address + 1, ULONG(coefficient));
}

void cFXSendMixerDriver::SetFXSendGain(UBYTE send, GAIN gain, UBYTE invert)
{
    if (!IsSendValid(send))
        return;
    SLONG coefficient = 0;
    if (!mShortSend[send])
        coefficient = COEFF_LOOKUP.GetCoeffSd23(SWORD(-kFXSendDriverGainOffset), invert, 0);
    else if (gain >= kFXSendDriverGainFloor)
        coefficient = COEFF_LOOKUP.GetCoeffSd23(SWORD(gain - kFXSendDriverGainOffset), invert, 0);
    WriteCoefficient(send, kYMemoryBase, coefficient);
}

void cFXSendMixerDriver::SetFXSendPAFL(UBYTE send, UBYTE paflBus, GAIN gain, UBYTE invert)
{
    if (!IsSendValid(send))
        return;
    if (paflBus >= cFXSendMixer::kNumberOfDrivenPAFLBuses) {
        DebugErrTrace(TRACE_HERE, "Invalid PAFLNumber(%d) for FX sends", int(paflBus));
        return;
    }
    SLONG coefficient = 0;
    if (mShortSend[send] && gain >= kFXSendDriverPAFLFloor)
        coefficient = COEFF_LOOKUP.GetCoeffSd23(SWORD(gain - kFXSendDriverPAFLOffset), invert, 0);
    WriteCoefficient(send, paflBus == 0 ? kPAFL0FeedAddress : kPAFL1FeedAddress, coefficient);
}

void cFXSendMixerDriver::TurnOnShortSend(UBYTE send, bool on)
{
    if (!IsSendValid(send) || mShortSend[send] == on)
        return;
    mShortSend[send] = on;
    if (mMixer == nullptr)
        return;
    if (on)
        mMixer->SetSendLevel(send);
    else
        WriteCoefficient(send, kYMemoryBase, COEFF_LOOKUP.GetCoeffSd23(SWORD(-kFXSendDriverGainOffset), 0, 0));
    mMixer->SetPAFLLevel(send, 0);
    mMixer->SetPAFLLevel(send, 1);
}

bool cFXSendMixerDriver::IsShortSendOn(UBYTE send) const
{
    return IsSendValid(send) && mShortSend[send];
}

void cFXSendMixerDriver::SetSuppressEditorLocalDependencies(bool suppress)
{
    if (mMixer != nullptr)
        mMixer->SetSuppressEditorLocalDependencies(suppress);
}

void cFXSendMixerDriver::NewMixerConfiguration()
{
    if (mMixer == nullptr) {
        DebugErrTrace(TRACE_HERE, "FX send mixer driver has no mixer");
        return;
    }
    mMixer->NewMixerConfiguration();
}
