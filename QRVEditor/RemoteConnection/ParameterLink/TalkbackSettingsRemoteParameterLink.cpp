#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the talkback trim, the surface's latching setting and the talkback high-pass filter.
class cTalkbackSettingsRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        CreateTrimAssignment();
        if (HasLiveSurface())
            CreateLatchingAssignment();
        CreateHPFAssignment();
    }

private:
    void CreateTrimAssignment()
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Talkback Digital Attenuator", command, true))
            QueueLink(command, 0x1000);
    }

    void CreateLatchingAssignment()
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Talkback Settings", command, false))
            QueueLink(command, 0x1000);
    }

    // The first parameter without the initial copy.
    void CreateHPFAssignment()
    {
        sParameterLinkingCommand command = MakeLinkCommand(0, 0);
        if (!CreateSourceAndDestForLinkParam("Talkback Highpass Filter", command, true))
            return;
        QueueLink(command, 0x1000);
        command.mSync = 1;
        QueueLinks(command, {0x1001, 0x1002});
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeTalkbackSettingsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cTalkbackSettingsRemoteParameterLink>();
}
