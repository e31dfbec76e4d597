#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the rack's channel mapper.
class cChannelMapperRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeChannelMapperRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cChannelMapperRemoteParameterLink>();
}
