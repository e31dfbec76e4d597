#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the rack's mix mixer.
class cMixMixerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMixMixerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMixMixerRemoteParameterLink>();
}
