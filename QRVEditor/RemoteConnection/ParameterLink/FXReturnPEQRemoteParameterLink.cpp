#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the parametric EQs of the FX returns.
class cFXReturnPEQRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeFXReturnPEQRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cFXReturnPEQRemoteParameterLink>();
}
