#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the monitor manager.
class cMonitorManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Monitor Manager", command, true))
            QueueLinks(command, {0x1000, 0x1001});
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMonitorManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMonitorManagerRemoteParameterLink>();
}
