#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the monitor mixer.
class cMonitorMixerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMonitorMixerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMonitorMixerRemoteParameterLink>();
}
