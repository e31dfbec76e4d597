#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the signal generator.
class cSignalGenRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSignalGenRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSignalGenRemoteParameterLink>();
}
