#pragma once

#include "QRVCommon/Expanders/DigitalInputDriverBase.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalPairs.h"

class cLinxaDigitalInput;
class cNonVolatileStorageManager;
class cSurfaceMicPreDriver;

// The surface's two AES inputs: one object each, whose converter bypass the mic preamp driver
// keeps in its SRC byte.
class cSurfaceDigitalInputDriver : public cDigitalInputDriverBase
{
public:
    static constexpr UWORD kNumberOfInputs = 2;
    static constexpr const char* kNameFormat = "Surface Digital Input, Number %02d";

    cSurfaceDigitalInputDriver(cNonVolatileStorageManager& storage, cSurfaceMicPreDriver& micPreDriver);
    ~cSurfaceDigitalInputDriver() override;

    void SetSRCBypass(UWORD input, bool bypass) override;
    // Takes the port numbers 0 and 1 of the AES connector, both of the first input's pair.
    cLinxaDigitalInput* GetLinxaDigitalInput(UWORD port) const override;
    // The object of each input, by input.
    cLinxaDigitalInput* GetInput(UWORD input) const { return mInputs.Get(input); }

private:
    cSurfaceMicPreDriver& mMicPreDriver;
    cStageBoxQSnakeDigitalPairs<cLinxaDigitalInput> mInputs;
};
