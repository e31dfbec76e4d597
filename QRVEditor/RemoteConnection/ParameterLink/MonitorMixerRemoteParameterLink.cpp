#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the monitor mixer.
class cMonitorMixerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Monitor Mixer", command, true))
            QueueLinkRange(command, 0x1000, 0x1006);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMonitorMixerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMonitorMixerRemoteParameterLink>();
}
