#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links LED brightness.
class cDimmerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDimmerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDimmerRemoteParameterLink>();
}
