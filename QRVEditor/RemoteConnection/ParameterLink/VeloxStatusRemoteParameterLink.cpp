#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links status of the high-capacity audio links.
class cVeloxStatusRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeVeloxStatusRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cVeloxStatusRemoteParameterLink>();
}
