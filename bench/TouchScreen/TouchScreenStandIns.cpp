#include "bench/TouchScreen/TouchScreenStandIns.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"

#include <cstdio>

cBenchStandIn::cBenchStandIn(const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, false, false)
{
}

cBenchStandIn::~cBenchStandIn()
{
    Unregister();
}

void cBenchStandIn::EntrypointMessage(cKVNetMessage& message)
{
    // Links and the rest of the library; a parameter or a service's own request is taken unanswered.
    if (message.mMethod < NON_PARAMETER_BASE)
        cNetObject::EntrypointMessage(message);
}

void cBenchStandIn::UpdateNewObject(UWORD, UWORD, UWORD, UWORD)
{
}

namespace {

struct sStandIn
{
    const char* mName;
    UWORD mParameters;
};

// One object each, with room for every parameter the forms link to.
const sStandIn kObjects[] = {
    {"Input Mixer", 0xDB80},
    {"Mix Mixer", 0x9F78},
    {"FX Return Mixer", 0x57A0},
    {"FX Send Mixer", 0x2F0},
    {"DCA Levels and Mutes", 0x1D0},
    {"Monitor Mixer", 0x40},
    {"Channel Mapper", 0x150},
    {"Metering Repeater", 0xE00},
    {"Stagebox QSnake NetObject", 0x40},
    {"Output Socket Polarity", 0x200},
    {"Surface Output Socket Polarity", 0x200},
    {"PreAmp Option Manager", 0x80},
    {"Scene Import Manager", 0x200},
    {"Global Direct Outputs", 0x40},
    {"Delay Settings", 0x40},
    {"Mix Type PEQ Attributes", 0x100},
    {"Input Type PEQ Attributes", 0x100},
    {"Follow Pan Settings", 0x10},
    {"Role Manager", 0x40},
    {"Control Surface Channel Selector Lite", 0x5200},
    {"Control Surface GEQ Fader Flip Switch", 0x10},
    {"Control Surface Insert In Switch", 0x10},
    {"Control Surface Insert In Switch LED", 0x10},
    {"Control Surface Insert Assigned LED", 0x10},
    {"Control Surface Home Switch", 0x10},
    {"Control Surface Settings View Switch", 0x10},
    {"Channel Left Bank Switcher", 0x600},
    {"Channel Middle Bank Switcher", 0x600},
    {"Channel Right Bank Switcher", 0x600},
    {"Soft Rotaries Control Manager", 0x100},
    {"Bank Switcher Manager", 0x100},
    {"Channel Mapper Discovery", 0x100},
    {"South Processing Config Manager", 0x100},
    // The copy/paste/reset and listen clients' sources.
    {"Copy Paste Reset Switch Interpreter", 0x40},
    {"Copy Paste Reset Manager", 0x40},
    {"Surface Switch Manager", 0x40},
    {"Monitor Manager", 0x40},
    // The PAFL form's.
    {"Main PAFL Gains", 0x100},
    // The scenes, shows, libraries, users and preferences, and the units' states.
    {"Scene Manager Intermediate", 0x100},
    {"StageBox Scene Manager", 0x40},
    {"StageBox Scene Manager Intermediate Data", 0x100},
    {"Surface Scene Manager", 0x40},
    {"Embedded Scene Recall", 0x100},
    {"Show File Manager", 0x40},
    {"Show Recall Activation Manager", 0x40},
    {"Library File Manager", 0x40},
    {"Quick Name Manager", 0x100},
    {"Preferences Manager", 0x100},
    {"User Profile Manager", 0x40},
    {"Surface User Identification", 0x40},
    {"Surface Role Manager", 0x40},
    {"System Busy Status Manager", 0x40},
    {"Date Time Manager", 0x40},
    {"Korvo Velox Status", 0x40},
    {"Surface Velox Status", 0x40},
    {"Korvo PSU Status", 0x40},
    {"Surface PSU Status", 0x40},
    {"PLL Locked Source", 0x40},
    {"Surface PLL Locked", 0x40},
};

// Objects one per channel, unit or socket: the name's format, taking the number from 1, and how
// many there are.
struct sNumberedStandIns
{
    const char* mFormat;
    int mCount;
    UWORD mParameters;
};

const sNumberedStandIns kNumberedObjects[] = {
    {"Virtual Sound Check Input Channel %02d - Intermediate", 128, 0x10},
    {"Processing Ordering Select, Input Channel %02d", 128, 0x10},
    {"Delay, Input Channel %02d - Intermediate", 128, 0x10},
    {"Source Select Controller %02d", 20, 0x40},
    {"Dynamics Unit %02d", 64, 0x100},
    {"FX Manager %02d", 16, 0x100},
    {"PFL %02d Delay Left", 4, 0x10},
    {"External Talk To PAFL Digital Attenuator %02d", 4, 0x10},
    {"StageBox Analogue Input, Number %02d", 64, 0x10},
    {"Surface Analogue Input, Number %02d", 8, 0x10},
};

} // namespace

cTouchScreenStandIns::cTouchScreenStandIns()
{
    for (const sStandIn& object : kObjects)
        Add(object.mName, object.mParameters);
    char name[80];
    for (const sNumberedStandIns& objects : kNumberedObjects) {
        for (int number = 1; number <= objects.mCount; ++number) {
            std::snprintf(name, sizeof(name), objects.mFormat, number);
            Add(name, objects.mParameters);
        }
    }
}

cTouchScreenStandIns::~cTouchScreenStandIns()
{
    // Under the messages-poll lock, as the rack side is taken down; what their going leaves queued
    // for them is dropped.
    gRegistryRouter->MessagesPollLock();
    mObjects.clear();
    gRegistryRouter->MessagesPollUnLock();
}

void cTouchScreenStandIns::Add(const char* name, UWORD numberOfParameters)
{
    if (gRegistryRouter->FindObjectByName(name) == nullptr)
        mObjects.push_back(std::make_unique<cBenchStandIn>(name, numberOfParameters));
}
