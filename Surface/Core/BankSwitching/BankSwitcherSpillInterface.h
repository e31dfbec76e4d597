#pragma once

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Strips/StripTypes.h"

#include <vector>

// The view of a bank switcher that the spill holds: its strips, its assignment table, and the
// spill configuration it shows.
class cBankSwitcherSpillInterface
{
public:
    virtual ~cBankSwitcherSpillInterface() = default;
    virtual UBYTE GetNumberOfStrips() const = 0;
    // The assignment table, layer by layer, never the spill.
    virtual std::vector<sStripConfig> GetStripConfigs() const = 0;
    virtual void RemoveSpillConfig() = 0;
    // Layers × strips entries; an empty one removes the spill.
    virtual void UseSpillConfig(const std::vector<sStripConfig>& config) = 0;
    // The spill layer while a spill is shown, else the current layer.
    virtual void SetCurrentLayer(UBYTE layer) = 0;
};
