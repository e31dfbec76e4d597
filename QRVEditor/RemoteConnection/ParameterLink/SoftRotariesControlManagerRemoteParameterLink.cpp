#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the soft rotaries.
class cSoftRotariesControlManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSoftRotariesControlManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSoftRotariesControlManagerRemoteParameterLink>();
}
