#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The names of the live surface's custom meter views.
class cCustomMeteringManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        if (!HasLiveSurface())
            return;
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Custom Metering Manager Name", command, false))
            QueueLinkRange(command, 0x1000, 0x1003);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeCustomMeteringManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cCustomMeteringManagerRemoteParameterLink>();
}
