#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the surface's role manager and its five role scene safe managers.
class cSurfaceRoleManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kNumberOfRoles = 5;

    void CreateStaticAssignments() override
    {
        if (!HasLiveSurface())
            return;
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Surface Role Manager", command, false))
            QueueLink(command, 0x1000);
        for (int role = 0; role < kNumberOfRoles; ++role) {
            if (CreateSourceAndDestForLinkParam("Surface Role Scene Safe Manager %d", command, role, false))
                QueueLink(command, 0x1148);
        }
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSurfaceRoleManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSurfaceRoleManagerRemoteParameterLink>();
}
