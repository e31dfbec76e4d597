#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the surface's library file manager.
class cLibraryManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        if (!HasLiveSurface())
            return;
        sParameterLinkingCommand command = MakeLinkCommand(0, 0);
        if (!CreateSourceAndDestForLinkParam("Library File Manager", command, false))
            return;
        QueueLinkRange(command, 0x1000, 0x1003);
        command.mSync = 1;
        QueueLink(command, 0x1004, false);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeLibraryManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cLibraryManagerRemoteParameterLink>();
}
