#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>
#include <memory>

class cAudioSendReceivePointManager;
class cDynamicsUnitClient;

// The touch screen's model of the rack's 64 Tessa units, made by the UI manager holder once the
// rack has answered: one client per unit, paired odd with even, each linked to its rack unit.
class cDynamicsRack
{
public:
    // Without a point manager the rack has no units.
    explicit cDynamicsRack(cAudioSendReceivePointManager* pointManager);
    virtual ~cDynamicsRack();

    cDynamicsRack(const cDynamicsRack&) = delete;
    cDynamicsRack& operator=(const cDynamicsRack&) = delete;

    void SetTargetHostName(const char* rackHostName);
    void MixerConfigurationChanged(bool showRestore);
    void InputConfigurationChanged();

    // The unit an insert should be offered first: for single the first of the 64 units whose
    // input the unassigned source feeds; otherwise the first even unit whose input and the next
    // unit's are both fed by it. 0 when none is free, as when the rack has no point manager.
    UBYTE FindFirstFreeUnit(bool single) const;
    // Unit 0 to 63; a number out of range is traced and gives null.
    cDynamicsUnitClient* GetDynamicsUnitClient(UBYTE unit) const;
    cDynamicsUnitClient* GetDynamicsUnit(UBYTE unit) const { return GetDynamicsUnitClient(unit); }

private:
    cAudioSendReceivePointManager* mPointManager;
    std::array<std::unique_ptr<cDynamicsUnitClient>, 64> mUnits;
};
