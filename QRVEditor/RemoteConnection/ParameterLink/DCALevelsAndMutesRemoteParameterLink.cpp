#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links DCA levels and mutes.
class cDCALevelsAndMutesRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDCALevelsAndMutesRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDCALevelsAndMutesRemoteParameterLink>();
}
