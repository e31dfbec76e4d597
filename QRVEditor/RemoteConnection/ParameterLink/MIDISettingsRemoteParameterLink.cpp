#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The live rack's MIDI channel and its MIDI machine control mediator, whose parameters are linked
// without the initial copy.
class cMIDISettingsRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        CreateMIDIChannelAssignment();
        CreateMIDIMMCMediatorAssignment();
    }

    void CreateMIDIChannelAssignment()
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("MIDI Manager", command, true))
            QueueLink(command, 0x1000);
    }

    void CreateMIDIMMCMediatorAssignment()
    {
        sParameterLinkingCommand command = MakeLinkCommand(0, 0);
        if (CreateSourceAndDestForLinkParam("MIDI MMC Mediator", command, true))
            QueueLinkRange(command, 0x1000, 0x1005);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMIDISettingsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMIDISettingsRemoteParameterLink>();
}
