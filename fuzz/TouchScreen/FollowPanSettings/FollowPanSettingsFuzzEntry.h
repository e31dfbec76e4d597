#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

class cUIFollowPanSettings;

// A routing screen's mirror of the rack's follow-pan list as the rack, or anything linked to it,
// drives it. Needs the messaging run time (the registry) for its whole life; its link to the rack
// is not made, so what it would pass on goes nowhere.
class cFollowPanSettingsFuzzUnit
{
public:
    cFollowPanSettingsFuzzUnit();
    ~cFollowPanSettingsFuzzUnit();

    cFollowPanSettingsFuzzUnit(const cFollowPanSettingsFuzzUnit&) = delete;
    cFollowPanSettingsFuzzUnit& operator=(const cFollowPanSettingsFuzzUnit&) = delete;

    cUIFollowPanSettings& Settings() { return *mSettings; }

private:
    std::unique_ptr<cUIFollowPanSettings> mSettings;
};

// Input: records of a method byte (0x1000 + the byte modulo 3), a length byte (cut to what is
// left) and the payload, each sent to the mirror. False when the mirror's list is not what the
// last list of a whole number of entries gave it: its entries in order, less those of strip type
// 0 and of types past the last.
bool RunFollowPanSettingsFuzzInput(cFollowPanSettingsFuzzUnit& unit, const UBYTE* data, size_t size);
