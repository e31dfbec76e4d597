#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the scene safe managers.
class cSceneSafeManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSceneSafeManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSceneSafeManagerRemoteParameterLink>();
}
