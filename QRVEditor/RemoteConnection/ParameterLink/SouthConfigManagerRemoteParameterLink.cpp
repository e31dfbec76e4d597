#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// What the live surface's south panel shows for processing and for settings.
class cSouthConfigManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        if (!HasLiveSurface())
            return;
        for (const char* objectName : {"South Processing Config Manager", "South Settings Config Manager"}) {
            sParameterLinkingCommand command = MakeLinkCommand(1, 0);
            if (CreateSourceAndDestForLinkParam(objectName, command, false))
                QueueLink(command, 0x1000);
        }
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSouthConfigManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSouthConfigManagerRemoteParameterLink>();
}
