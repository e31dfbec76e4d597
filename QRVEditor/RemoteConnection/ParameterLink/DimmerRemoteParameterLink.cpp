#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The brightness of the live surface's LEDs and displays.
class cDimmerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        if (!HasLiveSurface())
            return;
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("LED Brightness", command, false))
            QueueLinkRange(command, 0x1000, 0x1005);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDimmerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDimmerRemoteParameterLink>();
}
