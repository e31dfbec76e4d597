#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the DCA levels and mutes: all 32 entries of the object, although the DCA name and colour
// manager names only 24, and the ten mute groups. 0x118A to 0x119D are not linked.
class cDCALevelsAndMutesRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr UWORD kNumberOfEntries = 32;
    static constexpr UWORD kNumberOfMuteGroups = 10;

    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (!CreateSourceAndDestForLinkParam("DCA Levels and Mutes", command, true))
            return;
        for (UWORD dca = 0; dca < kNumberOfEntries; ++dca) {
            QueueLinks(command, {UWORD(0x1000 + dca), UWORD(0x1020 + dca)});
            QueueLinkRange(command, UWORD(0x1040 + 10 * dca), UWORD(0x1049 + 10 * dca));
            QueueLink(command, UWORD(0x11B2 + dca));
        }
        for (UWORD group = 0; group < kNumberOfMuteGroups; ++group)
            QueueLinks(command, {UWORD(0x1180 + group), UWORD(0x119E + group), UWORD(0x11A8 + group)});
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeDCALevelsAndMutesRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cDCALevelsAndMutesRemoteParameterLink>();
}
