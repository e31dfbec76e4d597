#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the automatic mic mixer.
class cAutoMicMixerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeAutoMicMixerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cAutoMicMixerRemoteParameterLink>();
}
