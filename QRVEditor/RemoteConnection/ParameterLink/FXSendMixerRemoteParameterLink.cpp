#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the FX send mixer.
class cFXSendMixerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeFXSendMixerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cFXSendMixerRemoteParameterLink>();
}
