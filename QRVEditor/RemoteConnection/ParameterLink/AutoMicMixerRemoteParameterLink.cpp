#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links the automatic mic mixer. 0x120E to 0x128D and 0x1294 to 0x1493 are not linked.
class cAutoMicMixerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr const char* kObjectName = "AutoMicMixer";
    static constexpr UWORD kNumberOfChannels = 128;
    static constexpr UWORD kNumberOfGroups = 4;

    void CreateStaticAssignments() override
    {
        // The settings and the per-channel and per-group records, without the initial copy.
        sParameterLinkingCommand command = MakeLinkCommand(0, 0);
        if (CreateSourceAndDestForLinkParam(kObjectName, command, true)) {
            QueueLinkRange(command, 0x1081, 0x1085);
            QueueLinks(command, {0x1106, 0x1107, 0x1108, 0x1209, 0x128E, 0x1293});
            for (UWORD channel = 0; channel < kNumberOfChannels; ++channel)
                QueueLinks(command, {UWORD(0x1001 + channel), UWORD(0x1086 + channel), UWORD(0x1109 + channel),
                                     UWORD(0x1189 + channel)});
            for (UWORD group = 0; group < kNumberOfGroups; ++group)
                QueueLinks(command, {UWORD(0x120A + group), UWORD(0x128F + group)});
        }
        command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam(kObjectName, command, true))
            QueueLinks(command, {0x1494, 0x1495});
        // The live rack's state record always replaces the editor's and nothing flows back.
        mLocalIsMaster = false;
        command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam(kObjectName, command, true))
            QueueLink(command, 0x1000, false);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeAutoMicMixerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cAutoMicMixerRemoteParameterLink>();
}
