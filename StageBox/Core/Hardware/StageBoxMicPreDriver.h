#pragma once

#include "QRVCommon/USBDriverBase.h"
#include "QRVCommon/Preamps/AnalogueInputDriverBase.h"

#include <array>
#include <memory>

class cChannelMapper;
class cNonVolatileStorageManager;
class cUSBManager;

// Where the local preamps' digital trims go. The channel mapper sits above the hardware, so the
// layer that builds both installs the writer (the rack root does); without one no trim leaves
// the bank.
using tStageBoxInputTrimWriter = void (*)(cChannelMapper* mapper, UBYTE input, SWORD trim);

// The rack's 64 local mic preamps: one cAnalogueInput each, named "StageBox Analogue Input,
// Number 01" to "64". Each gain becomes a preamp code and a digital trim; the trim goes to the
// channel mapper, the codes and the pad and phantom power bits wait, bank by bank, for the
// next transfer to the preamps.
class cStageBoxMicPreDriver : public cAnalogueInputDriverBase, public cUSBDriverBase
{
public:
    static constexpr UBYTE kNumberOfInputs = 64;
    static constexpr UBYTE kInputsPerBank = 8;
    static constexpr UBYTE kNumberOfBanks = kNumberOfInputs / kInputsPerBank;
    static constexpr UBYTE kUSBAddress = 21;
    static constexpr UBYTE kPreampsPowerPin = 11;
    static constexpr SWORD kMutedTrim = SWORD(0x8001);
    static constexpr UBYTE kInitialSwitchBits = 0xAA;
    static constexpr const char* kNameFormat = "StageBox Analogue Input, Number %02d";

    cStageBoxMicPreDriver(cUSBManager& usbManager, cNonVolatileStorageManager& storage, cChannelMapper* channelMapper);
    ~cStageBoxMicPreDriver() override;

    static void SetTrimWriter(tStageBoxInputTrimWriter writer);

    void SetGain(UWORD input, SWORD gain) override;
    void SetPad(UWORD input, bool pad) override;
    void SetPhPwr(UWORD input, bool phantomPower) override;
    void MuteInput(UWORD input) override;
    void UnMuteInput(UWORD input) override;
    void SetHardwareOffline(bool offline) override;
    cAnalogueInput* GetAnalogueInput(UWORD input) const override;

    // Clears the change flags; a transfer is due when any was set.
    bool USBSetup() override;
    void USBReturn() override {}

    // What the next transfer would carry; out-of-range inputs read 0.
    UBYTE GetPreampCode(UWORD input) const { return input < kNumberOfInputs ? mCodes[input] : 0; }
    SWORD GetTrim(UWORD input) const { return input < kNumberOfInputs ? mTrims[input] : 0; }
    UBYTE GetSwitchBits(UWORD byte) const { return byte < mSwitchBits.size() ? mSwitchBits[byte] : 0; }
    bool IsBankChanged(UBYTE bank) const { return bank < kNumberOfBanks && mBankChanged[bank]; }
    bool IsAnyChanged() const { return mAnyChanged; }

private:
    // False, traced for a bad input, when the change must not reach the bank.
    bool AcceptsChange(UWORD input) const;
    void MarkChanged(UWORD input);
    void SetSwitchBit(UWORD input, int bit, bool on);
    void WriteTrim(UWORD input, SWORD trim);

    cChannelMapper* mChannelMapper;
    std::array<UBYTE, kNumberOfInputs> mCodes;
    std::array<UBYTE, kNumberOfInputs / 4> mSwitchBits;
    std::array<SWORD, kNumberOfInputs> mTrims;
    std::array<bool, kNumberOfBanks> mBankChanged;
    bool mAnyChanged = true;
    std::array<std::unique_ptr<cAnalogueInput>, kNumberOfInputs> mInputs;
};
