#include "Surface/Core/Audio/SurfaceMicPreDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/Preamps/AnalogueInput.h"
#include "QRVCommon/Preamps/MicPreLookup.h"
#include "Surface/Core/Audio/SurfaceChannelMapper.h"
#include "Surface/Core/Audio/SurfaceClockDrivers.h"

#include <cstdio>

cSurfaceMicPreDriver::cSurfaceMicPreDriver(cUSBManager& usbManager, cNonVolatileStorageManager& storage,
                                           cSurfaceChannelMapper& mapper)
    : cUSBDriverBase(usbManager)
    , mMapper(mapper)
{
    for (UWORD input = 0; input < kNumberOfInputs; ++input) {
        mGainCodes[input] = 0x88;
        mCompensation[input] = -256;
    }
    AddDriver(kOrderKey, 0);
    USBStart();
    usbManager.USBSetPortPin(kPowerPin, false);
    for (UWORD input = 0; input < kNumberOfInputs; ++input) {
        char name[64];
        std::snprintf(name, sizeof(name), kNameFormat, input + 1);
        mInputs[input] = std::make_unique<cAnalogueInput>(storage, this, input, name);
    }
    mSRCBypass = std::make_unique<cSurfaceDigitalSampleRateController>(*this);
}

cSurfaceMicPreDriver::~cSurfaceMicPreDriver()
{
    mSRCBypass.reset();
    for (std::unique_ptr<cAnalogueInput>& input : mInputs)
        input.reset();
    GetUSBManager().USBSetPortPin(kPowerPin, true);
    RemoveDriver();
}

void cSurfaceMicPreDriver::SetGain(UWORD input, SWORD gain)
{
    if (input >= kNumberOfInputs || IsHardwareOffline())
        return;
    const sMicPreLookup& entry = MIC_PRE_LOOKUP[MicPreLookupIndex(gain)];
    mGainCodes[input] = entry.mCode;
    mCompensation[input] = entry.mTrim;
    mMapper.SetSurfaceInputGain(UBYTE(input), entry.mTrim);
    mPending = true;
}

void cSurfaceMicPreDriver::SetBit(UWORD input, UBYTE bit, bool on)
{
    if (input >= kNumberOfInputs || IsHardwareOffline())
        return;
    const UBYTE mask = UBYTE(1u << (2 * (input % 4) + bit));
    UBYTE& byte = mPadPhantom[input / 4];
    byte = on ? UBYTE(byte | mask) : UBYTE(byte & ~mask);
    mPending = true;
}

void cSurfaceMicPreDriver::SetPad(UWORD input, bool pad)
{
    SetBit(input, 1, pad);
}

void cSurfaceMicPreDriver::SetPhPwr(UWORD input, bool phantomPower)
{
    SetBit(input, 0, phantomPower);
}

void cSurfaceMicPreDriver::MuteInput(UWORD input)
{
    if (input < kNumberOfInputs)
        mMapper.SetSurfaceInputGain(UBYTE(input), GAIN_OFF);
}

void cSurfaceMicPreDriver::UnMuteInput(UWORD input)
{
    if (input < kNumberOfInputs)
        mMapper.SetSurfaceInputGain(UBYTE(input), mCompensation[input]);
}

void cSurfaceMicPreDriver::SetHardwareOffline(bool offline)
{
    cAnalogueInputDriverBase::SetHardwareOffline(offline);
    for (std::unique_ptr<cAnalogueInput>& input : mInputs)
        input->SetOffline(offline);
}

cAnalogueInput* cSurfaceMicPreDriver::GetAnalogueInput(UWORD input) const
{
    if (input >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Invalid Port Number %d", int(input));
        return nullptr;
    }
    return mInputs[input].get();
}

void cSurfaceMicPreDriver::SetSRCBit(UBYTE bit, bool bypass)
{
    mSRCByte = bypass ? UBYTE(mSRCByte | bit) : UBYTE(mSRCByte & ~bit);
    mPending = true;
}

void cSurfaceMicPreDriver::EnableAESInASRC(bool enable)
{
    SetSRCBit(kAESInABypass, !enable);
}

void cSurfaceMicPreDriver::EnableAESInBSRC(bool enable)
{
    SetSRCBit(kAESInBBypass, !enable);
}

void cSurfaceMicPreDriver::EnableAESOutSRC(bool enable)
{
    SetSRCBit(kAESOutBypass, !enable);
}

bool cSurfaceMicPreDriver::USBSetup()
{
    if (!mPending)
        return false;
    mPending = false;
    return true;
}
