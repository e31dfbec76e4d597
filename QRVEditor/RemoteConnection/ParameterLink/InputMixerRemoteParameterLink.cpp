#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the rack's input mixer.
class cInputMixerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeInputMixerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cInputMixerRemoteParameterLink>();
}
