#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the library file manager.
class cLibraryManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeLibraryManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cLibraryManagerRemoteParameterLink>();
}
