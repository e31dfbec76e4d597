#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links digital outputs of the expander links.
class cDigitalOutputsRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDigitalOutputsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDigitalOutputsRemoteParameterLink>();
}
