#include "QRVEditor/RemoteConnection/ParameterLink/LiveSourceRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The rack's clock source selection, which follows the master flag, and the lock state of the
// rack and the surface, which is always the live hardware's.
class cAudioClockSourceRemoteParameterLink final : public cLiveSourceRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand source = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Audio Clock Source", source, true))
            QueueLink(source, 0x1000);
        LinkLockState("PLL Locked Source", true);
        if (HasLiveSurface())
            LinkLockState("Surface PLL Locked", false);
    }

private:
    void LinkLockState(const char* objectName, bool onStageBox)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateLiveSourceAndDestForLinkParam(objectName, command, onStageBox))
            QueueLink(command, 0x1000);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeAudioClockSourceRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cAudioClockSourceRemoteParameterLink>();
}
