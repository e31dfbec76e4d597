#pragma once

#include "QRVCommon/Preamps/AnalogueInputDriverBase.h"

#include <memory>
#include <vector>

class cAnalogueInput;
class cChannelMapper;
class cNonVolatileStorageManager;
class cQSnakeDriverBase;

// Where the expander preamps' digital trims go: the channel mapper's input gain of the rack's
// expander input (input + 128 x slot), on the port B inputs when portB is set. The channel
// mapper sits above the hardware, so the layer that builds both installs the writer; without
// one no trim leaves the bank.
using tQSnakeInputTrimWriter = void (*)(cChannelMapper* mapper, UWORD input, SWORD trim, bool portB);

// The analogue inputs of the devices on an expander link, one cAnalogueInput per input. A gain
// becomes a preamp code for the device, through the link driver, and a digital trim for the
// channel mapper. A deluxe preamp switches in other steps than a standard one, so it takes both
// its code and its trim from the deluxe table.
class cStageBoxQSnakeAnalogueInputDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr UWORD kInputsPerSlot = 128;
    static constexpr SWORD kMutedTrim = SWORD(0x8001);
    static constexpr SWORD kHighestGain = 15360;

    cStageBoxQSnakeAnalogueInputDriver(cQSnakeDriverBase& linkDriver, cNonVolatileStorageManager& storage,
                                       cChannelMapper* channelMapper, const char* nameFormat, UWORD numberOfInputs,
                                       bool portB, UBYTE slot);
    ~cStageBoxQSnakeAnalogueInputDriver() override;

    static void SetTrimWriter(tQSnakeInputTrimWriter writer);

    // Inputs beyond the last are ignored.
    void SetGain(UWORD input, SWORD gain) override;
    void SetPad(UWORD input, bool pad) override;
    void SetPhPwr(UWORD input, bool phantomPower) override;
    void MuteInput(UWORD input) override;
    void UnMuteInput(UWORD input) override;
    void SetHardwareOffline(bool offline) override;
    cAnalogueInput* GetAnalogueInput(UWORD input) const override;

    // A device on the link came or went: a preamp that became deluxe or standard gets the code
    // and trim of its kind, and every trim goes to the channel mapper again.
    void QSnakeDeviceStatusChanged();

    UWORD GetNumberOfInputs() const { return mNumberOfInputs; }
    UBYTE GetSlot() const { return mSlot; }
    bool IsPortB() const { return mPortB; }
    // The trim last sent for an input; 0 beyond the last.
    SWORD GetTrim(UWORD input) const { return input < mNumberOfInputs ? mInputs[input].mTrim : 0; }
    cQSnakeDriverBase& GetLinkDriver() const { return mLinkDriver; }

private:
    struct sInput
    {
        std::unique_ptr<cAnalogueInput> mObject;
        UWORD mGain = 0;
        SWORD mTrim = -256;
        bool mDeluxe = false;
    };

    UBYTE LinkPort(UWORD input) const;
    // Sends the stored gain's code to the device and keeps the trim that pairs with it.
    void ApplyGain(UWORD input);
    void WriteTrim(UWORD input, SWORD trim) const;

    cQSnakeDriverBase& mLinkDriver;
    cChannelMapper* mChannelMapper;
    UWORD mNumberOfInputs;
    bool mPortB;
    UBYTE mSlot;
    std::vector<sInput> mInputs;
};
