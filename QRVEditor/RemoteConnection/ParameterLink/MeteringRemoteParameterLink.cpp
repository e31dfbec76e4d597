#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links metering sources, as datagrams through the metering repeater.
class cMeteringRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMeteringRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMeteringRemoteParameterLink>();
}
