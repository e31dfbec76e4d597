#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links follow pan settings.
class cFollowPanSettingsRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeFollowPanSettingsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cFollowPanSettingsRemoteParameterLink>();
}
