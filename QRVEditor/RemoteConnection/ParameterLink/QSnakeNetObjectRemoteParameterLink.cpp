#include "QRVEditor/RemoteConnection/ParameterLink/LiveSourceRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The expander link objects of the rack and the surface: the stereo-link flags of the twenty
// channel pairs follow the master flag; the status records of the ten device positions always
// come from the live link, since only the live hardware knows what is plugged in. The local
// status (0x1014) is not linked.
class cQSnakeNetObjectRemoteParameterLink final : public cLiveSourceRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand stereoLinks = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Stagebox QSnake NetObject", stereoLinks, true))
            QueueLinkRange(stereoLinks, 0x1000, 0x1013);
        LinkDeviceStatus("Stagebox QSnake NetObject", true);
        for (int index = 0; index < 3; ++index)
            LinkDeviceStatus("Stagebox Port B Plus QSnake Option Card, %d", index, true);
        if (!HasLiveSurface())
            return;
        LinkDeviceStatus("Surface QSnake NetObject", false);
        for (int index = 0; index < 2; ++index)
            LinkDeviceStatus("Surface Port B Plus QSnake Option Card, %d", index, false);
    }

private:
    void LinkDeviceStatus(const char* objectName, bool onStageBox)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateLiveSourceAndDestForLinkParam(objectName, command, onStageBox))
            QueueDeviceStatus(command);
    }
    void LinkDeviceStatus(const char* format, int index, bool onStageBox)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateLiveSourceAndDestForLinkParam(format, command, index, onStageBox))
            QueueDeviceStatus(command);
    }
    void QueueDeviceStatus(sParameterLinkingCommand& command)
    {
        for (UWORD method = 0x1015; method <= 0x101E; ++method)
            LinkParameter(command, method);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeQSnakeNetObjectRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cQSnakeNetObjectRemoteParameterLink>();
}
