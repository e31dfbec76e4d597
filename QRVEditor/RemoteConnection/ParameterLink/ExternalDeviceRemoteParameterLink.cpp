#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the external device manager.
class cExternalDeviceRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        // The status record with the initial copy; the system switch and the commands without.
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (!CreateSourceAndDestForLinkParam("External Device Manager", command, true))
            return;
        QueueLink(command, 0x1004);
        command.mSync = 0;
        QueueLinks(command, {0x1007, 0x1000, 0x1001, 0x1002, 0x1003});
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeExternalDeviceRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cExternalDeviceRemoteParameterLink>();
}
