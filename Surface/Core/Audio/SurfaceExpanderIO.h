#pragma once

#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalInputDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalOutputDriver.h"
#include "Surface/Core/Audio/SurfaceQSnakeAnalogueInputDriver.h"

#include <memory>

class cNonVolatileStorageManager;
class cQSnakeDriverBase;
class cSurfaceChannelMapper;

// The digital pairs of a surface link pass straight to its expanders, as the rack's do.
using cSurfaceQSnakeDigitalInputDriver = cStageBoxQSnakeDigitalInputDriver;
using cSurfaceQSnakeDigitalOutputDriver = cStageBoxQSnakeDigitalOutputDriver;

// The links of the surface that can carry expanders: its own expander link and the expanders
// behind I/O ports 4 and 5 (port B slots 0 and 1).
enum eSurfaceExpanderLink : UBYTE {
    SURFACE_EXPANDER_LINK = 0,
    SURFACE_PORT_B_SLOT_4 = 1,
    SURFACE_PORT_B_SLOT_5 = 2,
};

// The inputs and outputs of the expanders on one surface link: a preamp object per input and a
// digital input and output object per pair, named as the rack and the touch screens know them.
class cSurfaceExpanderIO
{
public:
    // The name formats and channel count of a link's banks.
    struct sBanks
    {
        const char* mAnalogueInputs;
        const char* mDigitalInputs;
        const char* mDigitalOutputs;
        UWORD mChannels;
        bool mPortB;
        UBYTE mSlot;
    };
    static const sBanks& BanksOf(eSurfaceExpanderLink link);

    // Builds the analogue inputs, then the digital inputs, then the digital outputs.
    cSurfaceExpanderIO(cQSnakeDriverBase& linkDriver, cNonVolatileStorageManager& storage,
                       cSurfaceChannelMapper& mapper, eSurfaceExpanderLink link);
    ~cSurfaceExpanderIO();

    cSurfaceExpanderIO(const cSurfaceExpanderIO&) = delete;
    cSurfaceExpanderIO& operator=(const cSurfaceExpanderIO&) = delete;

    // A recall filter entry of an input: its preamp and, for the first of a pair, the pair's
    // digital input. An input beyond the last is refused with a trace.
    void SetInputRecallFilter(UWORD input, bool filter);
    void SetDigitalOutputsRecallFilter(bool filter);

    cSurfaceQSnakeAnalogueInputDriver& GetAnalogueInputs() const { return *mAnalogueInputs; }
    cSurfaceQSnakeDigitalInputDriver& GetDigitalInputs() const { return *mDigitalInputs; }
    cSurfaceQSnakeDigitalOutputDriver& GetDigitalOutputs() const { return *mDigitalOutputs; }

private:
    UWORD mChannels;
    std::unique_ptr<cSurfaceQSnakeAnalogueInputDriver> mAnalogueInputs;
    std::unique_ptr<cSurfaceQSnakeDigitalInputDriver> mDigitalInputs;
    std::unique_ptr<cSurfaceQSnakeDigitalOutputDriver> mDigitalOutputs;
};
