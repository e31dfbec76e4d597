#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the FX return mixer.
class cFXReturnMixerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeFXReturnMixerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cFXReturnMixerRemoteParameterLink>();
}
