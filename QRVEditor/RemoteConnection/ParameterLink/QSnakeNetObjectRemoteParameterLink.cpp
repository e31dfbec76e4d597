#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the expander link objects of rack and surface.
class cQSnakeNetObjectRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeQSnakeNetObjectRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cQSnakeNetObjectRemoteParameterLink>();
}
