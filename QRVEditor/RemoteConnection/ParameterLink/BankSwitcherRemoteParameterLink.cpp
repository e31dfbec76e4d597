#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the surface's bank switcher manager.
class cBankSwitcherRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeBankSwitcherRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cBankSwitcherRemoteParameterLink>();
}
