#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The word clock output and the word clock connectors of the rack and the surface.
class cWordClockRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        Link("Word Clock Out", true);
        Link("StageBox Word Clock BNC controller", true);
        if (HasLiveSurface())
            Link("Surface Word Clock BNC controller", false);
    }

private:
    void Link(const char* objectName, bool onStageBox)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam(objectName, command, onStageBox))
            QueueLink(command, 0x1000);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeWordClockRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cWordClockRemoteParameterLink>();
}
