#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The surface's AES sample rate.
class cSurfaceAESSampleRateRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        if (!HasLiveSurface())
            return;
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Surface AES Sample Rate", command, false))
            QueueLink(command, 0x1000);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSurfaceAESSampleRateRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSurfaceAESSampleRateRemoteParameterLink>();
}
