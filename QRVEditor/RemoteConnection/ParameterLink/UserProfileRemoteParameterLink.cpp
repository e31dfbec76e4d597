#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the user profiles.
class cUserProfileRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        // The live system's ten profiles always replace the editor's; changes made in the editor
        // still reach the live rack over the two-way links.
        mLocalIsMaster = false;
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("User Profile Manager", command, true))
            QueueLinkRange(command, 0x1000, 0x1009);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeUserProfileRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cUserProfileRemoteParameterLink>();
}
