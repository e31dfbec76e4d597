#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The live surface's 32 MIDI strips: their set-up and controls, three of them linked without the
// initial copy.
class cMIDIStripRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kNumberOfMIDIStrips = 32;

    void CreateStaticAssignments() override
    {
        if (!HasLiveSurface())
            return;
        for (int index = 0; index < kNumberOfMIDIStrips; ++index) {
            sParameterLinkingCommand command = MakeLinkCommand(1, 0);
            if (CreateSourceAndDestForLinkParam("Surface Strip, MIDI %02d", command, index, false))
                LinkMIDIStrip(command);
        }
    }

    // The links of one strip, whose paths the request already holds.
    void LinkMIDIStrip(sParameterLinkingCommand& command)
    {
        for (UWORD method = 0x1038; method <= 0x1044; ++method)
            LinkParameter(command, method, 1);
        for (UWORD method = 0x104F; method <= 0x1056; ++method)
            LinkParameter(command, method, 1);
        LinkParameter(command, 0x1057, 0);
        LinkParameter(command, 0x1058, 1);
        LinkParameter(command, 0x1059, 0);
        LinkParameter(command, 0x105A, 1);
        LinkParameter(command, 0x105B, 0);
    }

private:
    void LinkParameter(sParameterLinkingCommand& command, UWORD parameterMethod, UBYTE sync)
    {
        command.mSync = sync;
        QueueLink(command, parameterMethod);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMIDIStripRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMIDIStripRemoteParameterLink>();
}
