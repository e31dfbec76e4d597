#pragma once

// What the audio core's source files share; not part of its interface.

#include "QRVCommon/LCDBacklightColours.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

#include <array>

struct sNameStoreSettings
{
    const char* mName;
    UBYTE mChannels;
    eLCDBacklightColours mColour;
};

// In creation order, which is also the order of the stores' blocks in the rack's storage.
inline constexpr sNameStoreSettings kAudioCoreNameStores[cAudioCoreDM::NUMBER_OF_NAME_STORES] = {
    {"Input Channel Name Colour Manager", 128, LCD_BACKLIGHT_GREEN},
    {"Mono Group Channel Name Colour Manager", 64, LCD_BACKLIGHT_BLUE},
    {"Stereo Group Channel Name Colour Manager", 32, LCD_BACKLIGHT_BLUE},
    {"Mono Aux Channel Name Colour Manager", 64, LCD_BACKLIGHT_LIGHT_BLUE},
    {"Stereo Aux Channel Name Colour Manager", 32, LCD_BACKLIGHT_LIGHT_BLUE},
    {"Mono FX Send Channel Name Colour Manager", 16, LCD_BACKLIGHT_LIGHT_BLUE},
    {"Stereo FX Send Channel Name Colour Manager", 16, LCD_BACKLIGHT_LIGHT_BLUE},
    {"Main Channel Name Colour Manager", 6, LCD_BACKLIGHT_YELLOW},
    {"Mono Matrix Channel Name Colour Manager", 64, LCD_BACKLIGHT_PURPLE},
    {"Stereo Matrix Channel Name Colour Manager", 32, LCD_BACKLIGHT_PURPLE},
    {"FX Return Channel Name Colour Manager", 16, LCD_BACKLIGHT_GREEN},
    {"DCA Channel Name Colour Manager", 24, LCD_BACKLIGHT_RED},
    {"Monitor Channel Name Colour Manager", 2, LCD_BACKLIGHT_RED},
};

inline const sMixerConfigurationSettings& CurrentMixerConfiguration()
{
    return gRKIdentification->GetMixerConfiguration();
}

// What the audio core creates for one mix bus: its channel's type name, number within the type,
// side and name store (NUMBER_OF_NAME_STORES for none), and the send source select it owns (none
// when mSelectTypeName is null), created before the channel for an FX send and after it otherwise.
struct sMixBusLayout
{
    const char* mTypeName = "Unused";
    UBYTE mTypeNumber = 0;
    const char* mSide = "";
    int mNameStore = cAudioCoreDM::NUMBER_OF_NAME_STORES;
    const char* mSelectTypeName = nullptr;
    int mSelectNumber = 0;
    const char* mSelectSide = "";
    bool mSelectFirst = false;

    bool HasSelect() const { return mSelectTypeName != nullptr; }
    bool operator==(const sMixBusLayout& other) const;
    bool operator!=(const sMixBusLayout& other) const { return !(*this == other); }
};

// Every bus of a configuration in creation order. A record that would run past the last bus is
// cut off with a trace; the buses it does not fill are "Unused".
void MixBusLayoutOf(const sMixerConfigurationSettings& configuration,
                    std::array<sMixBusLayout, cAudioCoreDM::kNumberOfMixes>& layout);

template <typename T>
void DestroyAll(T& pointers)
{
    for (auto& pointer : pointers)
        pointer.reset();
}
