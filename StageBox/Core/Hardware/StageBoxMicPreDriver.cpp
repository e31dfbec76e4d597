#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/Preamps/AnalogueInput.h"
#include "QRVCommon/Preamps/MicPreLookup.h"

#include <atomic>
#include <cstdio>

namespace {

std::atomic<tStageBoxInputTrimWriter> gTrimWriter{nullptr};

} // namespace

void cStageBoxMicPreDriver::SetTrimWriter(tStageBoxInputTrimWriter writer)
{
    gTrimWriter = writer;
}

cStageBoxMicPreDriver::cStageBoxMicPreDriver(cUSBManager& usbManager, cNonVolatileStorageManager& storage,
                                             cChannelMapper* channelMapper)
    : cUSBDriverBase(usbManager)
    , mChannelMapper(channelMapper)
{
    mCodes.fill(MIC_PRE_LOOKUP[0].mCode);
    mTrims.fill(MIC_PRE_LOOKUP[0].mTrim);
    mSwitchBits.fill(kInitialSwitchBits);
    mBankChanged.fill(true);
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        char name[64];
        std::snprintf(name, sizeof(name), kNameFormat, input + 1);
        mInputs[input] = std::make_unique<cAnalogueInput>(storage, this, input, name);
    }
    AddDriver(kUSBAddress, 0);
    USBStart();
    usbManager.USBSetPortPin(kPreampsPowerPin, false);
}

cStageBoxMicPreDriver::~cStageBoxMicPreDriver()
{
    RemoveDriver();
    for (auto it = mInputs.rbegin(); it != mInputs.rend(); ++it)
        it->reset();
}

bool cStageBoxMicPreDriver::AcceptsChange(UWORD input) const
{
    if (input >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Invalid Port Number %d", int(input));
        return false;
    }
    return !GetUSBManager().IsHardwareOffline();
}

void cStageBoxMicPreDriver::MarkChanged(UWORD input)
{
    mBankChanged[input / kInputsPerBank] = true;
    mAnyChanged = true;
}

void cStageBoxMicPreDriver::WriteTrim(UWORD input, SWORD trim)
{
    if (tStageBoxInputTrimWriter writer = gTrimWriter.load())
        writer(mChannelMapper, UBYTE(input), trim);
}

void cStageBoxMicPreDriver::SetGain(UWORD input, SWORD gain)
{
    if (!AcceptsChange(input))
        return;
    const sMicPreLookup& entry = MIC_PRE_LOOKUP[MicPreLookupIndex(gain)];
    mCodes[input] = entry.mCode;
    mTrims[input] = entry.mTrim;
    WriteTrim(input, entry.mTrim);
    MarkChanged(input);
}

void cStageBoxMicPreDriver::SetSwitchBit(UWORD input, int bit, bool on)
{
    const UBYTE mask = UBYTE(1u << bit);
    UBYTE& bits = mSwitchBits[input / 4];
    bits = on ? UBYTE(bits | mask) : UBYTE(bits & ~mask);
    MarkChanged(input);
}

void cStageBoxMicPreDriver::SetPad(UWORD input, bool pad)
{
    if (AcceptsChange(input))
        SetSwitchBit(input, 2 * (input % 4) + 1, pad);
}

void cStageBoxMicPreDriver::SetPhPwr(UWORD input, bool phantomPower)
{
    if (AcceptsChange(input))
        SetSwitchBit(input, 2 * (input % 4), phantomPower);
}

void cStageBoxMicPreDriver::MuteInput(UWORD input)
{
    if (input < kNumberOfInputs)
        WriteTrim(input, kMutedTrim);
}

void cStageBoxMicPreDriver::UnMuteInput(UWORD input)
{
    if (input < kNumberOfInputs)
        WriteTrim(input, mTrims[input]);
}

void cStageBoxMicPreDriver::SetHardwareOffline(bool offline)
{
    cAnalogueInputDriverBase::SetHardwareOffline(offline);
    for (auto& input : mInputs)
        input->SetOffline(offline);
}

cAnalogueInput* cStageBoxMicPreDriver::GetAnalogueInput(UWORD input) const
{
    if (input >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Invalid Port Number %d", int(input));
        return nullptr;
    }
    return mInputs[input].get();
}

bool cStageBoxMicPreDriver::USBSetup()
{
    if (!mAnyChanged)
        return false;
    mAnyChanged = false;
    mBankChanged.fill(false);
    return true;
}
