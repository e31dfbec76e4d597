#pragma once

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/RecordingNetObject.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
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
        for (const sStandIn& object : kObjects)
            Add(object.mName, object.mParameters);
        // The processing the input strips link to, one object of each kind per channel.
        char name[64];
        for (int channel = 1; channel <= 128; ++channel) {
            const std::pair<const char*, UWORD> perInput[] = {
                {"Compressor, Input Channel %02d - Intermediate", 9}, {"Gate, Input Channel %02d - Intermediate", 7},
                {"Highpass Filter Input Channel %02d - Intermediate", 3}, {"Direct Output, Input Channel %02d", 2},
                {"Digital Attenuator Input Channel %02d", 1}};
            for (const auto& kind : perInput) {
                std::snprintf(name, sizeof(name), kind.first, channel);
                Add(name, kind.second);
            }
        }
        for (int number = 1; number <= 64; ++number) {
            std::snprintf(name, sizeof(name), "Compressor, Mix Channel %02d - Intermediate", number);
            Add(name, 9);
            std::snprintf(name, sizeof(name), "StageBox Analogue Input, Number %02d", number);
            Add(name, 6);
        }
        // The mixes' trims, by the names of every kind of mix a configuration may have.
        const char* const kinds[] = {"Mono Group", "Stereo Group", "Mono Aux", "Stereo Aux", "Main",
                                     "Mono Matrix", "Stereo Matrix"};
        for (const char* kind : kinds) {
            for (int number = 1; number <= 32; ++number) {
                for (const char* side : {"", "Left"}) {
                    std::snprintf(name, sizeof(name), "Digital Attenuator, %s Channel %02d %s", kind, number, side);
                    Add(name, 1);
                }
            }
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
    void Add(const std::string& name, UWORD parameters)
    {
        if (gRegistryRouter->FindObjectByName(name.c_str()) == nullptr)
            mObjects.push_back(std::make_unique<cRecordingNetObject>(name.c_str(), parameters));
    }

    struct sStandIn
    {
        const char* mName;
        UWORD mParameters;
    };

    static constexpr sStandIn kObjects[] = {
        {"Channel Mapper", 0x150},
        {"DCA Levels and Mutes", 0x1D0},
        {"Input Mixer", 0xDB80},
        {"Input to Matrix Proxy", 0x8000},
        {"Mix Mixer", 0x9F78},
        {"FX Return Mixer", 0x57A0},
        {"FX Send Mixer", 0x2F0},
        {"Monitor Mixer", 4},
        {"Global Metering Sources", 3},
        {"AutoMicMixer", 0x107},
        {"Scene safe manager", 0x300},
        {"Follow Pan Settings", 2},
        {"Control Surface Channel Selector 01", 0x5200},
        {"MIDI Manager", 4},
        {"Metering Repeater", 0xE00},
        {"PreAmp Option Manager", 0x80},
        {"StageBox Scene Manager", 0x20},
        {"Stagebox QSnake NetObject", 0x20},
        {"Stagebox Port B Plus QSnake Option Card, 1", 0x20},
        {"Stagebox Port B Plus QSnake Option Card, 2", 0x20},
        {"Stagebox Port B Plus QSnake Option Card, 3", 0x20},
        {"Zero dB Mic-Pre", 0x10},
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
        {"Monitor Channel Name Colour Manager", 4},
        // The role profiles and the clocks the surface's audio follows.
        {"Role Manager", 0x20},
        {"Audio Clock Source", 0x20},
        {"Word Clock Out", 0x20},
    };

    std::vector<std::unique_ptr<cRecordingNetObject>> mObjects;
};
