#pragma once

#include "QRVCommon/USBDriverBase.h"
#include "QRVCommon/Preamps/AnalogueInputDriverBase.h"

#include <memory>

class cAnalogueInput;
class cNonVolatileStorageManager;
class cSurfaceChannelMapper;
class cSurfaceDigitalSampleRateController;

// The eight local mic preamps and the AES sample-rate converters of the surface's digital audio
// board. A gain becomes the preamp's switch code and, for the part the switches cannot reach, a
// compensation in the router; muting replaces only the compensation.
class cSurfaceMicPreDriver : public cUSBDriverBase, public cAnalogueInputDriverBase
{
public:
    static constexpr UWORD kNumberOfInputs = 8;
    static constexpr UBYTE kOrderKey = 21;
    static constexpr UBYTE kPowerPin = 13;
    static constexpr const char* kNameFormat = "Surface Analogue Input, Number %02d";
    // SRC byte bits: set bypasses the converter.
    static constexpr UBYTE kAESInABypass = 0x01;
    static constexpr UBYTE kAESInBBypass = 0x02;
    static constexpr UBYTE kAESOutBypass = 0x04;

    cSurfaceMicPreDriver(cUSBManager& usbManager, cNonVolatileStorageManager& storage, cSurfaceChannelMapper& mapper);
    ~cSurfaceMicPreDriver() override;

    void SetGain(UWORD input, SWORD gain) override;
    void SetPad(UWORD input, bool pad) override;
    void SetPhPwr(UWORD input, bool phantomPower) override;
    void MuteInput(UWORD input) override;
    void UnMuteInput(UWORD input) override;
    void SetHardwareOffline(bool offline) override;
    cAnalogueInput* GetAnalogueInput(UWORD input) const override;
    virtual void EnableAESInASRC(bool enable);
    virtual void EnableAESInBSRC(bool enable);
    virtual void EnableAESOutSRC(bool enable);

    bool USBSetup() override;
    void USBReturn() override {}

    UBYTE GetSRCByte() const { return mSRCByte; }
    UBYTE GetGainCode(UWORD input) const { return input < kNumberOfInputs ? mGainCodes[input] : 0; }
    SWORD GetCompensation(UWORD input) const { return input < kNumberOfInputs ? mCompensation[input] : 0; }
    // Pad and phantom power bits of inputs 0-3 and 4-7.
    UBYTE GetPadPhantomByte(UBYTE index) const { return index < 2 ? mPadPhantom[index] : 0; }
    bool IsPending() const { return mPending; }
    cSurfaceDigitalSampleRateController& GetSRCBypass() const { return *mSRCBypass; }

private:
    void SetBit(UWORD input, UBYTE bit, bool on);
    void SetSRCBit(UBYTE bit, bool bypass);

    cSurfaceChannelMapper& mMapper;
    UBYTE mSRCByte = 0;
    UBYTE mGainCodes[kNumberOfInputs];
    UBYTE mPadPhantom[2] = {0xAA, 0xAA};
    SWORD mCompensation[kNumberOfInputs];
    bool mPending = false;
    std::unique_ptr<cAnalogueInput> mInputs[kNumberOfInputs];
    std::unique_ptr<cSurfaceDigitalSampleRateController> mSRCBypass;
};
