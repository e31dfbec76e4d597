#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the monitor manager.
class cMonitorManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMonitorManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMonitorManagerRemoteParameterLink>();
}
