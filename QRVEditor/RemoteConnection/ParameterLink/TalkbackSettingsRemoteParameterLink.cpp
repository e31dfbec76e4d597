#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links talkback trim, latching and high-pass filter.
class cTalkbackSettingsRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeTalkbackSettingsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cTalkbackSettingsRemoteParameterLink>();
}
