#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The assignments of the live surface's soft keys.
class cSoftkeyRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        if (!HasLiveSurface())
            return;
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Surface Soft Controls", command, false))
            QueueLinkRange(command, 0x1034, 0x1067);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSoftkeyRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSoftkeyRemoteParameterLink>();
}
