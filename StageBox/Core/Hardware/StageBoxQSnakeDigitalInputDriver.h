#pragma once

#include "StageBox/Core/Hardware/DigitalInputDriverBase.h"

class cNonVolatileStorageManager;
class cQSnakeDriverBase;

// The digital inputs of the devices on an expander link.
class cStageBoxQSnakeDigitalInputDriver : public cDigitalInputDriverBase
{
public:
    cStageBoxQSnakeDigitalInputDriver(cQSnakeDriverBase& linkDriver, cNonVolatileStorageManager& storage,
                                      const char* nameFormat, UWORD numberOfInputs, bool portB);
    ~cStageBoxQSnakeDigitalInputDriver() override;

    cQSnakeDriverBase& GetLinkDriver() const { return mLinkDriver; }

private:
    cQSnakeDriverBase& mLinkDriver;
};
