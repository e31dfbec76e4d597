#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links follow pan settings.
class cFollowPanSettingsRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        // Only the settings record: 0x1000 is never linked.
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Follow Pan Settings", command, true))
            QueueLink(command, 0x1001);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeFollowPanSettingsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cFollowPanSettingsRemoteParameterLink>();
}
