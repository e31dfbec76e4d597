#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The live surface's soft rotaries: each rotary's assignment before its value.
class cSoftRotariesControlManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        if (!HasLiveSurface())
            return;
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Soft Rotaries Control Manager", command, false))
            QueueLinks(command, {0x1000, 0x1003, 0x1001, 0x1004, 0x1002, 0x1005});
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSoftRotariesControlManagerRemoteParameterLink(
    const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSoftRotariesControlManagerRemoteParameterLink>();
}
