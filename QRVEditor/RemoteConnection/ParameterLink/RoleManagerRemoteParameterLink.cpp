#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the rack's role manager and role scene safe managers.
class cRoleManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeRoleManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cRoleManagerRemoteParameterLink>();
}
