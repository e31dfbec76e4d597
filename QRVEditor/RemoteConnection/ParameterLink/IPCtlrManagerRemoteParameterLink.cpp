#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links IP remote controller and GPIO unit managers of rack and surface.
class cIPCtlrManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeIPCtlrManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cIPCtlrManagerRemoteParameterLink>();
}
