#pragma once

#include "KVNet/Core/KVTypes.h"

#include <vector>

class cFXControlUnitBase;
class cFXListenSwitchWidgetDriver;
class cSwitchControl;

// The listen switches of a dynamics panel: each switch sends the PAFL monitor of the surface to
// one source point of the panel's unit (12 + n, n the band or channel) and lights while that
// monitor listens there. The drivers are net objects: they are made and deleted here under the
// messages-poll lock, and the panel deletes them in its destructor through Clear.
class cFXListenSwitches
{
public:
    cFXListenSwitches() = default;
    cFXListenSwitches(const cFXListenSwitches&) = delete;
    cFXListenSwitches& operator=(const cFXListenSwitches&) = delete;
    ~cFXListenSwitches();

    // A driver "<prefix> <unit> Listen Switch <point>" for the switch and source point.
    cFXListenSwitchWidgetDriver* Add(cFXControlUnitBase* panel, cSwitchControl* control, UBYTE point);
    void Clear();

    const std::vector<cFXListenSwitchWidgetDriver*>& Drivers() const { return mDrivers; }

private:
    std::vector<cFXListenSwitchWidgetDriver*> mDrivers;
};
