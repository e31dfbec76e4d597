#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the scene safe managers of rack and surface.
class cSceneSafeManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Scene safe manager", command, true))
            QueueLinkRange(command, 0x1001, 0x1007);
        if (HasLiveSurface() && CreateSourceAndDestForLinkParam("Surface Scene Safe Manager", command, false))
            QueueLink(command, 0x1148);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSceneSafeManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSceneSafeManagerRemoteParameterLink>();
}
