#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links channel ganging.
class cChannelGangingRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeChannelGangingRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cChannelGangingRemoteParameterLink>();
}
