#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links global metering sources.
class cMeteringSourcesGlobalRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMeteringSourcesGlobalRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMeteringSourcesGlobalRemoteParameterLink>();
}
