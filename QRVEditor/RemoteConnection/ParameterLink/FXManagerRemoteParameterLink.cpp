#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the sixteen FX units and the global tap tempo.
class cFXManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeFXManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cFXManagerRemoteParameterLink>();
}
