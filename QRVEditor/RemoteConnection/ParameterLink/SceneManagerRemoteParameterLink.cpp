#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the scene managers.
class cSceneManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSceneManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSceneManagerRemoteParameterLink>();
}
