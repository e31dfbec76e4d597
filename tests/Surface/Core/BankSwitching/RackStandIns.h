#pragma once

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/RecordingNetObject.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Stand-ins of the rack's objects the surface's strip model and audio link to, each a recording object
// with room for every parameter the surface uses, and the application's metering repeater: with
// them every link is made and none waits. An object of that name already registered is left to
// stand for itself.
class cRackStandIns
{
public:
    cRackStandIns()
    {
        for (const sStandIn& object : kObjects) {
            if (gRegistryRouter->FindObjectByName(object.mName) == nullptr)
                mObjects.push_back(std::make_unique<cRecordingNetObject>(object.mName, object.mParameters));
        }
    }

    cRecordingNetObject& Object(const std::string& name) const
    {
        for (const auto& object : mObjects) {
            if (name == object->GetName())
                return *object;
        }
        throw std::invalid_argument("no rack stand-in " + name);
    }

private:
    struct sStandIn
    {
        const char* mName;
        UWORD mParameters;
    };

    static constexpr sStandIn kObjects[] = {
        {"Channel Mapper", 0x150},
        {"DCA Levels and Mutes", 0x1D0},
        {"Input Mixer", 0x2200},
        {"Scene safe manager", 0x300},
        {"Follow Pan Settings", 2},
        {"Control Surface Channel Selector 01", 0x100},
        {"Metering Repeater", 0xE00},
        {"PreAmp Option Manager", 0x80},
        {"StageBox Scene Manager", 0x20},
        {"Input Channel Name Colour Manager", 0x100},
        {"Mono Group Channel Name Colour Manager", 0x80},
        {"Stereo Group Channel Name Colour Manager", 0x40},
        {"Mono Aux Channel Name Colour Manager", 0x80},
        {"Stereo Aux Channel Name Colour Manager", 0x40},
        {"Mono FX Send Channel Name Colour Manager", 0x20},
        {"Stereo FX Send Channel Name Colour Manager", 0x20},
        {"Main Channel Name Colour Manager", 0x0C},
        {"Mono Matrix Channel Name Colour Manager", 0x80},
        {"Stereo Matrix Channel Name Colour Manager", 0x40},
        {"FX Return Channel Name Colour Manager", 0x20},
        {"DCA Channel Name Colour Manager", 0x30},
        // The role profiles and the clocks the surface's audio follows.
        {"Role Manager", 0x20},
        {"Audio Clock Source", 0x20},
        {"Word Clock Out", 0x20},
    };

    std::vector<std::unique_ptr<cRecordingNetObject>> mObjects;
};
