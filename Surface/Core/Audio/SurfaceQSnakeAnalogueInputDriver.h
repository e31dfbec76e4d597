#pragma once

#include "QRVCommon/Preamps/AnalogueInputDriverBase.h"

#include <memory>
#include <vector>

class cAnalogueInput;
class cNonVolatileStorageManager;
class cQSnakeDriverBase;
class cSurfaceChannelMapper;

// The preamps of the expanders on one of the surface's links (its own link, or port B slot 4 or
// 5). A gain becomes a code for the device, from the deluxe or standard table as its card is,
// and a compensation in the surface router, always from the standard table.
class cSurfaceQSnakeAnalogueInputDriver : public cAnalogueInputDriverBase
{
public:
    static constexpr UWORD kInputsPerSlot = 128;
    static constexpr SWORD kHighestGain = 15360;

    cSurfaceQSnakeAnalogueInputDriver(cQSnakeDriverBase& linkDriver, cNonVolatileStorageManager& storage,
                                      cSurfaceChannelMapper& mapper, const char* nameFormat, UWORD numberOfInputs,
                                      bool portB, UBYTE slot);
    ~cSurfaceQSnakeAnalogueInputDriver() override;

    void SetGain(UWORD input, SWORD gain) override;
    void SetPad(UWORD input, bool pad) override;
    void SetPhPwr(UWORD input, bool phantomPower) override;
    void MuteInput(UWORD input) override;
    void UnMuteInput(UWORD input) override;
    void SetHardwareOffline(bool offline) override;
    cAnalogueInput* GetAnalogueInput(UWORD input) const override;

    // A preamp whose card turned deluxe or standard gets the code of its kind again; every
    // compensation goes to the router again.
    void QSnakeDeviceStatusChanged();

    SWORD GetCompensation(UWORD input) const { return input < mNumberOfInputs ? mInputs[input].mCompensation : 0; }

private:
    struct sInput
    {
        std::unique_ptr<cAnalogueInput> mObject;
        SWORD mGain = 0;
        SWORD mCompensation = -256;
        bool mDeluxe = false;
    };

    UBYTE LinkPort(UWORD input) const;
    void SendCode(UWORD input);
    void WriteCompensation(UWORD input, SWORD compensation);

    cQSnakeDriverBase& mLinkDriver;
    cSurfaceChannelMapper& mMapper;
    UWORD mNumberOfInputs;
    bool mPortB;
    UBYTE mSlot;
    std::vector<sInput> mInputs;
};
