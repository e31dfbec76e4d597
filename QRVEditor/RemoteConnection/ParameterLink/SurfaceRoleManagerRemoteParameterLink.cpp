#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the surface's role manager and role scene safe managers.
class cSurfaceRoleManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSurfaceRoleManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSurfaceRoleManagerRemoteParameterLink>();
}
