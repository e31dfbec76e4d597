#pragma once

#include "QRVCommon/Expanders/DigitalInputDriverBase.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalPairs.h"

class cLinxaDigitalInput;
class cNonVolatileStorageManager;
class cQSnakeDriverBase;

// The digital input pairs of the devices on an expander link, one object per pair, named from
// a printf form with the pair number counting from 1.
class cStageBoxQSnakeDigitalInputDriver : public cDigitalInputDriverBase
{
public:
    cStageBoxQSnakeDigitalInputDriver(cQSnakeDriverBase& linkDriver, cNonVolatileStorageManager& storage,
                                      const char* nameFormat, UWORD numberOfChannels, bool portB);
    ~cStageBoxQSnakeDigitalInputDriver() override;

    // A pair beyond the last is ignored.
    void SetSRCBypass(UWORD pair, bool bypass) override;
    cLinxaDigitalInput* GetLinxaDigitalInput(UWORD pair) const override;

    UWORD GetNumberOfPairs() const { return mPairs.Count(); }
    cQSnakeDriverBase& GetLinkDriver() const { return mLinkDriver; }

private:
    cQSnakeDriverBase& mLinkDriver;
    bool mPortB;
    cStageBoxQSnakeDigitalPairs<cLinxaDigitalInput> mPairs;
};
