#include "Surface/Core/Audio/SurfaceQSnakeAnalogueInputDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Preamps/AnalogueInput.h"
#include "QRVCommon/Preamps/MicPreLookup.h"
#include "QRVCommon/Expanders/QSnakeDriverBase.h"
#include "QRVCommon/Expanders/QSnakePortMapping.h"
#include "Surface/Core/Audio/SurfaceChannelMapper.h"

#include <algorithm>
#include <cstdio>

cSurfaceQSnakeAnalogueInputDriver::cSurfaceQSnakeAnalogueInputDriver(cQSnakeDriverBase& linkDriver,
                                                                     cNonVolatileStorageManager& storage,
                                                                     cSurfaceChannelMapper& mapper,
                                                                     const char* nameFormat, UWORD numberOfInputs,
                                                                     bool portB, UBYTE slot)
    : mLinkDriver(linkDriver)
    , mMapper(mapper)
    , mNumberOfInputs(numberOfInputs)
    , mPortB(portB)
    , mSlot(slot)
    , mInputs(numberOfInputs)
{
    for (UWORD input = 0; input < mNumberOfInputs; ++input) {
        char name[96];
        std::snprintf(name, sizeof(name), nameFormat, input + 1);
        mInputs[input].mObject = std::make_unique<cAnalogueInput>(storage, this, input, name);
    }
}

cSurfaceQSnakeAnalogueInputDriver::~cSurfaceQSnakeAnalogueInputDriver()
{
    for (auto it = mInputs.rbegin(); it != mInputs.rend(); ++it)
        it->mObject.reset();
}

UBYTE cSurfaceQSnakeAnalogueInputDriver::LinkPort(UWORD input) const
{
    return QSnakePortMapping::LinkInput(input, mPortB);
}

void cSurfaceQSnakeAnalogueInputDriver::WriteCompensation(UWORD input, SWORD compensation)
{
    mMapper.SetQSnakeInputGain(UBYTE(input + kInputsPerSlot * mSlot), compensation, mPortB);
}

void cSurfaceQSnakeAnalogueInputDriver::SendCode(UWORD input)
{
    const sInput& state = mInputs[input];
    const sMicPreLookup* table = state.mDeluxe ? DELUXE_MIC_PRE_LOOKUP : MIC_PRE_LOOKUP;
    mLinkDriver.SetMicPreData(LinkPort(input), table[MicPreLookupIndex(state.mGain)].mCode);
}

void cSurfaceQSnakeAnalogueInputDriver::SetGain(UWORD input, SWORD gain)
{
    if (input >= mNumberOfInputs)
        return;
    sInput& state = mInputs[input];
    state.mGain = std::clamp<SWORD>(gain, 0, kHighestGain);
    state.mDeluxe = mLinkDriver.IsDeluxeMixPre(LinkPort(input));
    SendCode(input);
    state.mCompensation = MIC_PRE_LOOKUP[MicPreLookupIndex(state.mGain)].mTrim;
    WriteCompensation(input, state.mCompensation);
}

void cSurfaceQSnakeAnalogueInputDriver::SetPad(UWORD input, bool pad)
{
    if (input < mNumberOfInputs)
        mLinkDriver.SetPad(LinkPort(input), pad);
}

void cSurfaceQSnakeAnalogueInputDriver::SetPhPwr(UWORD input, bool phantomPower)
{
    if (input < mNumberOfInputs)
        mLinkDriver.SetPhPwr(LinkPort(input), phantomPower);
}

void cSurfaceQSnakeAnalogueInputDriver::MuteInput(UWORD input)
{
    if (input < mNumberOfInputs)
        WriteCompensation(input, GAIN_OFF);
}

void cSurfaceQSnakeAnalogueInputDriver::UnMuteInput(UWORD input)
{
    if (input < mNumberOfInputs)
        WriteCompensation(input, mInputs[input].mCompensation);
}

void cSurfaceQSnakeAnalogueInputDriver::SetHardwareOffline(bool offline)
{
    cAnalogueInputDriverBase::SetHardwareOffline(offline);
    for (sInput& input : mInputs)
        input.mObject->SetOffline(offline);
}

cAnalogueInput* cSurfaceQSnakeAnalogueInputDriver::GetAnalogueInput(UWORD input) const
{
    if (input >= mNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Invalid Port Number %d", int(input));
        return nullptr;
    }
    return mInputs[input].mObject.get();
}

void cSurfaceQSnakeAnalogueInputDriver::QSnakeDeviceStatusChanged()
{
    for (UWORD input = 0; input < mNumberOfInputs; ++input) {
        const bool deluxe = mLinkDriver.IsDeluxeMixPre(LinkPort(input));
        if (deluxe == mInputs[input].mDeluxe)
            continue;
        mInputs[input].mDeluxe = deluxe;
        SendCode(input);
    }
    for (UWORD input = 0; input < mNumberOfInputs; ++input)
        WriteCompensation(input, mInputs[input].mCompensation);
}
