#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the last show recalled.
class cLastShowRecalledManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override { CreateShowManagerAssignments(); }

private:
    void CreateShowManagerAssignments()
    {
        sParameterLinkingCommand command = MakeLinkCommand(0, 0);
        if (!CreateSourceAndDestForLinkParam("Last Show Recalled Manager", command, true))
            return;
        QueueLink(command, 0x1000);
        command.mSync = 1;
        QueueLink(command, 0x1001, false);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeLastShowRecalledManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cLastShowRecalledManagerRemoteParameterLink>();
}
