#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the rack's role manager and its five role scene safe managers.
class cRoleManagerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kNumberOfRoles = 5;

    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Role Manager", command, true))
            QueueLinkRange(command, 0x1000, 0x1004);
        // Numbered 1 to 5 without a leading zero.
        for (int role = 0; role < kNumberOfRoles; ++role) {
            if (CreateSourceAndDestForLinkParam("Role Scene Safe Manager %d", command, role, true))
                QueueLinkRange(command, 0x1001, 0x1007);
        }
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeRoleManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cRoleManagerRemoteParameterLink>();
}
