#include "QRVEditor/RemoteConnection/ParameterLink/FixedDirectionRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the scene managers. Without a live surface the editor's own surface scene manager
// follows the live rack's in place of one, and its request to the rack always goes to the live
// rack.
class cSceneManagerRemoteParameterLink final : public cFixedDirectionRemoteParameterLink
{
public:
    static constexpr const char* kStageBoxSceneManager = "StageBox Scene Manager";
    static constexpr const char* kSurfaceSceneManager = "Surface Scene Manager";
    // The rack's 0x1000 to 0x1004 feed the surface's 0x1018 to 0x101C.
    static constexpr UWORD kNumberOfFollowedRecalls = 5;
    static constexpr UWORD kFollowedRecallOffset = 0x18;
    static constexpr UWORD kSurfaceRequest = 0x101D;

    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam(kStageBoxSceneManager, command, true))
            QueueLinks(command, {0x1013, 0x1011, 0x1015, 0x1016, 0x1017, 0x100D});
        if (HasLiveSurface()) {
            if (CreateSourceAndDestForLinkParam(kSurfaceSceneManager, command, false))
                QueueLinks(command, {0x1013, 0x1015, 0x1016, 0x1017, 0x100D});
        } else {
            sParameterLinkingCommand follow = MakeLinkCommand(0, 0);
            if (CreateLiveToLocalPaths(mStageBoxPrefix + kStageBoxSceneManager, kSurfaceSceneManager, follow)) {
                for (UWORD recall = 0; recall < kNumberOfFollowedRecalls; ++recall) {
                    follow.mSourceParam = UWORD(0x1000 + recall);
                    follow.mDestParam = UWORD(0x1000 + kFollowedRecallOffset + recall);
                    QueueLinkCommand(follow, false);
                }
            }
        }
        sParameterLinkingCommand request = MakeLinkCommand(0, 0);
        if (CreateLocalToLivePaths(kSurfaceSceneManager, mStageBoxPrefix + kStageBoxSceneManager, request))
            QueueLink(request, kSurfaceRequest, false);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeSceneManagerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cSceneManagerRemoteParameterLink>();
}
