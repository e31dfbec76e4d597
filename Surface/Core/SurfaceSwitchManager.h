#pragma once

#include "KVNet/Core/NetObject.h"

#include <vector>

// "Surface Switch Manager": the surface's seven function keys (setup, listen, copy, paste,
// reset, safes, freeze in layers), of which it keeps at most one held: a message on any of them
// first releases every key it holds, informing 0 for each. Parameter 0x1000 + (type - 1) carries
// a key's state, 1 held and 0 released.
class cSurfaceSwitchManager : public cNetObject
{
public:
    enum eSurfaceSwitchType : UBYTE {
        SWITCH_SETUP = 1,
        SWITCH_LISTEN = 2,
        SWITCH_COPY = 3,
        SWITCH_PASTE = 4,
        SWITCH_RESET = 5,
        SWITCH_SAFES = 6,
        SWITCH_FREEZE_IN_LAYERS = 7,
    };
    static constexpr const char* kObjectName = "Surface Switch Manager";
    static constexpr UBYTE kNumberOfSwitches = 7;

    cSurfaceSwitchManager();
    ~cSurfaceSwitchManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool SwitchIsAllowedWithCurrenlyPressedSwitches(eSurfaceSwitchType type) const;
    bool CurrentlyPressedSwitchesContains(eSurfaceSwitchType type) const;

private:
    void CreateAssignments();
    void ReleaseCurrentSwitches();
    void HandleEntrypointMessage(const cKVNetMessage& message, eSurfaceSwitchType type);
    static UWORD ParameterOf(UBYTE type) { return UWORD(PARAMETER_BASE + type - 1); }

    // In the order they were pressed.
    std::vector<UBYTE> mPressed;
};
