#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links PAFL settings.
class cPAFLSettingsRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakePAFLSettingsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cPAFLSettingsRemoteParameterLink>();
}
