#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links output socket polarity of rack and surface.
class cOutputPolarityRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeOutputPolarityRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cOutputPolarityRemoteParameterLink>();
}
