#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links global direct output settings.
class cDirectOutputRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Global Direct Outputs", command, true))
            QueueLinkRange(command, 0x1000, 0x1003);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDirectOutputRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDirectOutputRemoteParameterLink>();
}
