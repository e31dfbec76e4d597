#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links power supply status of rack and surface.
class cPSUStatusMonitorRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakePSUStatusMonitorRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cPSUStatusMonitorRemoteParameterLink>();
}
