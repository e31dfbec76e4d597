#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the source select controllers.
class cSourceSelectRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSourceSelectRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSourceSelectRemoteParameterLink>();
}
