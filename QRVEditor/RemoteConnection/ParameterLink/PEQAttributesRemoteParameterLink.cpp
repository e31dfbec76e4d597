#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links parametric EQ attributes of input-type and mix-type channels.
class cPEQAttributesRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakePEQAttributesRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cPEQAttributesRemoteParameterLink>();
}
