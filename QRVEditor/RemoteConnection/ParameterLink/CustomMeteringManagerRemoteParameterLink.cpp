#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links custom metering names.
class cCustomMeteringManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeCustomMeteringManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cCustomMeteringManagerRemoteParameterLink>();
}
