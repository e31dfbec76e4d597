#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links global metering sources.
class cMeteringSourcesGlobalRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Global Metering Sources", command, true))
            QueueLinkRange(command, 0x1000, 0x1002);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMeteringSourcesGlobalRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMeteringSourcesGlobalRemoteParameterLink>();
}
