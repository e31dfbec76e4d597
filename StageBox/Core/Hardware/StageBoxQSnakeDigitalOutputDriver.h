#pragma once

#include "QRVCommon/Expanders/DigitalOutputDriverBase.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalPairs.h"

class cLinxaDigitalOutput;
class cNonVolatileStorageManager;
class cQSnakeDriverBase;

// The digital output pairs of the devices on an expander link, one object per pair, named from
// a printf form with the pair number counting from 1.
class cStageBoxQSnakeDigitalOutputDriver : public cDigitalOutputDriverBase
{
public:
    cStageBoxQSnakeDigitalOutputDriver(cQSnakeDriverBase& linkDriver, cNonVolatileStorageManager& storage,
                                       const char* nameFormat, UWORD numberOfChannels, bool portB);
    ~cStageBoxQSnakeDigitalOutputDriver() override;

    // A pair beyond the last is ignored.
    void SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate) override;
    cLinxaDigitalOutput* GetLinxaDigitalOutput(UWORD pair) const override;

    UWORD GetNumberOfPairs() const { return mPairs.Count(); }
    cQSnakeDriverBase& GetLinkDriver() const { return mLinkDriver; }

private:
    cQSnakeDriverBase& mLinkDriver;
    bool mPortB;
    cStageBoxQSnakeDigitalPairs<cLinxaDigitalOutput> mPairs;
};
