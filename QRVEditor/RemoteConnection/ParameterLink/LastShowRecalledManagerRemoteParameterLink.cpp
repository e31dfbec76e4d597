#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the last show recalled.
class cLastShowRecalledManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeLastShowRecalledManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cLastShowRecalledManagerRemoteParameterLink>();
}
