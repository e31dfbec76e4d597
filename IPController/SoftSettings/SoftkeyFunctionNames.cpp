#include "IPController/SoftSettings/SoftkeyFunctionNames.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

// By function code; null where the function has no name of its own.
const char* const kFunctionNames[NUMBER_OF_SOFT_FUNCTIONS] = {
    "Unused",         "On",
    "Mute",           "Sel",
    "Mix",            "PAFL",
    "Sel Mix PAFL Scene", "Level Up",
    "Level Down",     "Send Level Up",
    "Send Level Down", "Talkback Assign",
    "Tap Tempo",      "Scene Controls",
    "Custom MIDI",    "PAFL Clear",
    "Scene Controls", "Scene Controls",
    nullptr,          "Layer Change",
    "LCD View",       "Mute Group",
    "Mute Group On",  "DCA Spill Active",
    "AMM Control",    "Fader On-Off",
    "Fader Start",    "Static Output",
};

} // namespace

const char* GetSoftkeyFunctionName(eSoftFunction function)
{
    if (function >= NUMBER_OF_SOFT_FUNCTIONS || kFunctionNames[function] == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unknown Softkey Function %d", int(function));
        return "";
    }
    return kFunctionNames[function];
}
