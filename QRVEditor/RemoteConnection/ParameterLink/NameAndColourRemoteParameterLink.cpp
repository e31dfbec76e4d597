#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

#include "KVNet/Core/KVNetMethods.h"

#include <string>

namespace {

// Links the channel names and colours of every channel type. A manager of n channels carries the
// name of channel i on 0x1000 + i and its colour on 0x1000 + n + i; every manager holds its full
// count whatever the mixer configuration, so these links are made once.
class cNameAndColourRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        struct sManager
        {
            const char* mName;
            UBYTE mChannels;
        };
        static constexpr sManager kRackManagers[] = {
            {"Input Channel Name Colour Manager", 128},
            {"Mono Group Channel Name Colour Manager", 64},
            {"Stereo Group Channel Name Colour Manager", 32},
            {"Mono Aux Channel Name Colour Manager", 64},
            {"Stereo Aux Channel Name Colour Manager", 32},
            {"Mono FX Send Channel Name Colour Manager", 16},
            {"Stereo FX Send Channel Name Colour Manager", 16},
            {"Main Channel Name Colour Manager", 6},
            {"Mono Matrix Channel Name Colour Manager", 64},
            {"Stereo Matrix Channel Name Colour Manager", 32},
            {"FX Return Channel Name Colour Manager", 16},
            {"DCA Channel Name Colour Manager", 24},
            {"Monitor Channel Name Colour Manager", 2},
        };
        for (const sManager& manager : kRackManagers)
            CreateNameColourAssignments(manager.mName, manager.mChannels, true);
        if (HasLiveSurface())
            CreateNameColourAssignments("MIDI Strip Name Colour Manager", 32, false);
    }

private:
    // The names in ascending order, then the colours.
    void CreateNameColourAssignments(const std::string& managerName, UBYTE channels, bool onStageBox)
    {
        if (channels == 0)
            return;
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (!CreateSourceAndDestForLinkParam(managerName.c_str(), command, onStageBox))
            return;
        QueueLinkRange(command, PARAMETER_BASE, UWORD(PARAMETER_BASE + 2 * channels - 1));
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeNameAndColourRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cNameAndColourRemoteParameterLink>();
}
