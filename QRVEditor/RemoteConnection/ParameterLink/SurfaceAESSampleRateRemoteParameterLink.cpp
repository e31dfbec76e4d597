#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the surface's AES sample rate.
class cSurfaceAESSampleRateRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSurfaceAESSampleRateRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSurfaceAESSampleRateRemoteParameterLink>();
}
