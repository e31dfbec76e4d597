#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the south panel's processing and settings configuration.
class cSouthConfigManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSouthConfigManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSouthConfigManagerRemoteParameterLink>();
}
