#pragma once

#include "StageBox/Core/Hardware/DigitalOutputDriverBase.h"

class cNonVolatileStorageManager;
class cQSnakeDriverBase;

// The digital outputs of the devices on an expander link.
class cStageBoxQSnakeDigitalOutputDriver : public cDigitalOutputDriverBase
{
public:
    cStageBoxQSnakeDigitalOutputDriver(cQSnakeDriverBase& linkDriver, cNonVolatileStorageManager& storage,
                                       const char* nameFormat, UWORD numberOfOutputs, bool portB);
    ~cStageBoxQSnakeDigitalOutputDriver() override;

    cQSnakeDriverBase& GetLinkDriver() const { return mLinkDriver; }

private:
    cQSnakeDriverBase& mLinkDriver;
};
