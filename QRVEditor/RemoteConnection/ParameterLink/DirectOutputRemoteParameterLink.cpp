#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links global direct output settings.
class cDirectOutputRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDirectOutputRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDirectOutputRemoteParameterLink>();
}
