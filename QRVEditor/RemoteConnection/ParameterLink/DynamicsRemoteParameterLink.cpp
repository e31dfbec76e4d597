#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the insertable dynamics units.
class cDynamicsRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDynamicsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDynamicsRemoteParameterLink>();
}
