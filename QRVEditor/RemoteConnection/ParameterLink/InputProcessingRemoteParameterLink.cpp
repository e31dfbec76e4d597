#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links processing of the input channels.
class cInputProcessingRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeInputProcessingRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cInputProcessingRemoteParameterLink>();
}
