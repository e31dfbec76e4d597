#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links date and time.
class cDateTimeManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDateTimeManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDateTimeManagerRemoteParameterLink>();
}
