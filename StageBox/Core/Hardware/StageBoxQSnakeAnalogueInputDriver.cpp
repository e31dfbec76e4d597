#include "StageBox/Core/Hardware/StageBoxQSnakeAnalogueInputDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Preamps/AnalogueInput.h"
#include "QRVCommon/Preamps/MicPreLookup.h"
#include "QRVCommon/Expanders/QSnakeDriverBase.h"
#include "QRVCommon/Expanders/QSnakePortMapping.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

std::atomic<tQSnakeInputTrimWriter> gTrimWriter{nullptr};

} // namespace

void cStageBoxQSnakeAnalogueInputDriver::SetTrimWriter(tQSnakeInputTrimWriter writer)
{
    gTrimWriter = writer;
}

cStageBoxQSnakeAnalogueInputDriver::cStageBoxQSnakeAnalogueInputDriver(
    cQSnakeDriverBase& linkDriver, cNonVolatileStorageManager& storage, cChannelMapper* channelMapper,
    const char* nameFormat, UWORD numberOfInputs, bool portB, UBYTE slot)
    : mLinkDriver(linkDriver)
    , mChannelMapper(channelMapper)
    , mNumberOfInputs(numberOfInputs)
    , mPortB(portB)
    , mSlot(slot)
    , mInputs(numberOfInputs)
{
    // The kind of each preamp is known before its object applies its stored gain.
    for (UWORD input = 0; input < mNumberOfInputs; ++input)
        mInputs[input].mDeluxe = mLinkDriver.IsDeluxeMixPre(LinkPort(input));
    for (UWORD input = 0; input < mNumberOfInputs; ++input) {
        char name[80];
        std::snprintf(name, sizeof(name), nameFormat, input + 1);
        mInputs[input].mObject = std::make_unique<cAnalogueInput>(storage, this, input, name);
    }
}

cStageBoxQSnakeAnalogueInputDriver::~cStageBoxQSnakeAnalogueInputDriver()
{
    for (auto it = mInputs.rbegin(); it != mInputs.rend(); ++it)
        it->mObject.reset();
}

UBYTE cStageBoxQSnakeAnalogueInputDriver::LinkPort(UWORD input) const
{
    return QSnakePortMapping::LinkInput(input, mPortB);
}

void cStageBoxQSnakeAnalogueInputDriver::WriteTrim(UWORD input, SWORD trim) const
{
    if (tQSnakeInputTrimWriter writer = gTrimWriter.load())
        writer(mChannelMapper, UWORD(input + kInputsPerSlot * mSlot), trim, mPortB);
}

void cStageBoxQSnakeAnalogueInputDriver::ApplyGain(UWORD input)
{
    sInput& state = mInputs[input];
    // Code and trim come from the same table: a deluxe preamp's code holds one setting over
    // 0..8 dB, and only its own table's trims make those steps up.
    const sMicPreLookup* table = state.mDeluxe ? DELUXE_MIC_PRE_LOOKUP : MIC_PRE_LOOKUP;
    const sMicPreLookup& entry = table[MicPreLookupIndex(SWORD(state.mGain))];
    mLinkDriver.SetMicPreData(LinkPort(input), entry.mCode);
    state.mTrim = entry.mTrim;
}

void cStageBoxQSnakeAnalogueInputDriver::SetGain(UWORD input, SWORD gain)
{
    if (input >= mNumberOfInputs)
        return;
    mInputs[input].mGain = UWORD(std::clamp<SWORD>(gain, 0, kHighestGain));
    ApplyGain(input);
    WriteTrim(input, mInputs[input].mTrim);
}

void cStageBoxQSnakeAnalogueInputDriver::SetPad(UWORD input, bool pad)
{
    if (input < mNumberOfInputs)
        mLinkDriver.SetPad(LinkPort(input), pad);
}

void cStageBoxQSnakeAnalogueInputDriver::SetPhPwr(UWORD input, bool phantomPower)
{
    if (input < mNumberOfInputs)
        mLinkDriver.SetPhPwr(LinkPort(input), phantomPower);
}

void cStageBoxQSnakeAnalogueInputDriver::MuteInput(UWORD input)
{
    if (input < mNumberOfInputs)
        WriteTrim(input, kMutedTrim);
}

void cStageBoxQSnakeAnalogueInputDriver::UnMuteInput(UWORD input)
{
    if (input < mNumberOfInputs)
        WriteTrim(input, mInputs[input].mTrim);
}

void cStageBoxQSnakeAnalogueInputDriver::SetHardwareOffline(bool offline)
{
    cAnalogueInputDriverBase::SetHardwareOffline(offline);
    for (sInput& input : mInputs)
        input.mObject->SetOffline(offline);
}

cAnalogueInput* cStageBoxQSnakeAnalogueInputDriver::GetAnalogueInput(UWORD input) const
{
    if (input >= mNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Invalid Port Number %d", int(input));
        return nullptr;
    }
    return mInputs[input].mObject.get();
}

void cStageBoxQSnakeAnalogueInputDriver::QSnakeDeviceStatusChanged()
{
    for (UWORD input = 0; input < mNumberOfInputs; ++input) {
        const bool deluxe = mLinkDriver.IsDeluxeMixPre(LinkPort(input));
        if (deluxe == mInputs[input].mDeluxe)
            continue;
        mInputs[input].mDeluxe = deluxe;
        ApplyGain(input);
    }
    for (UWORD input = 0; input < mNumberOfInputs; ++input)
        WriteTrim(input, mInputs[input].mTrim);
}
