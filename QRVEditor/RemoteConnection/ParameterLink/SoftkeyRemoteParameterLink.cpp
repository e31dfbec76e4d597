#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the surface's soft controls.
class cSoftkeyRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSoftkeyRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSoftkeyRemoteParameterLink>();
}
