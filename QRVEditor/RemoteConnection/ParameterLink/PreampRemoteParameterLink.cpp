#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links analogue input preamps of rack, surface and expanders.
class cPreampRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakePreampRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cPreampRemoteParameterLink>();
}
