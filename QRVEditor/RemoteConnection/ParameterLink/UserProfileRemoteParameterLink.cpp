#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the user profiles.
class cUserProfileRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeUserProfileRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cUserProfileRemoteParameterLink>();
}
