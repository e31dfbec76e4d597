#include "QRVEditor/RemoteConnection/ParameterLink/LiveSourceRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The power supply status of the live rack and surface, shown in the editor as the live
// hardware reports it.
class cPSUStatusMonitorRemoteParameterLink final : public cLiveSourceRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        LinkLiveStatus("Korvo PSU Status", true, {0x1000, 0x1001});
        if (HasLiveSurface())
            LinkLiveStatus("Surface PSU Status", false, {0x1000, 0x1001});
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakePSUStatusMonitorRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cPSUStatusMonitorRemoteParameterLink>();
}
