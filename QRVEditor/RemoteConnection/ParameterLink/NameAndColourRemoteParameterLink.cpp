#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links channel names and colours of every channel type.
class cNameAndColourRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeNameAndColourRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cNameAndColourRemoteParameterLink>();
}
