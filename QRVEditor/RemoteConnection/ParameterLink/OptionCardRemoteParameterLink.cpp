#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links option card set-up and status objects per slot.
class cOptionCardRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeOptionCardRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cOptionCardRemoteParameterLink>();
}
