#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links word clock output and word clock connectors.
class cWordClockRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeWordClockRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cWordClockRemoteParameterLink>();
}
