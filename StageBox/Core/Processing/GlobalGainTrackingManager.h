#pragma once

#include "KVNet/Core/NetObject.h"

// "Global Gain Tracking Manager": switches the follow-preamp switch of the trims of a range of
// input channels in one command (parameter 0: strip type, first input, last input, state),
// widened to whole stereo pairs. Parameter 1 + i is linked to input i's trim.
class cGlobalGainTrackingManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Global Gain Tracking Manager";
    static constexpr UWORD kNumberOfParameters = 129;
    static constexpr UWORD kCommandMethod = PARAMETER_BASE + 0;
    static constexpr UBYTE kInputStripType = 1;
    static constexpr UBYTE kLastInput = 127;

    cGlobalGainTrackingManager();
    ~cGlobalGainTrackingManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void CreateAssignments();
    void SetGainTrackingState(const cKVNetMessage& message);
    // Informs parameters first to last with the state.
    void SendGainTrackingState(UWORD firstParameter, UWORD lastParameter, UBYTE state);
};
