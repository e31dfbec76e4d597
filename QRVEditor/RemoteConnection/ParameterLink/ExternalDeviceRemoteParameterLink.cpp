#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the external device manager.
class cExternalDeviceRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeExternalDeviceRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cExternalDeviceRemoteParameterLink>();
}
