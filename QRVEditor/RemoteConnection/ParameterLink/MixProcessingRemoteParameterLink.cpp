#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links processing of the mix channels.
class cMixProcessingRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMixProcessingRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMixProcessingRemoteParameterLink>();
}
