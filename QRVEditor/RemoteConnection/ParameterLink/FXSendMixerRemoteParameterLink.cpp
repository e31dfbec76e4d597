#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The rack's "FX Send Mixer": level, mute, PAFL states, DCA assignments and monitor switches of
// each of the 16 FX sends, made once per connection.
class cFXSendMixerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kNumberOfFXSends = 16;

    void CreateStaticAssignments() override { CreateFXSendMixerAssignments(); }

private:
    void CreateFXSendMixerAssignments()
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (!CreateSourceAndDestForLinkParam("FX Send Mixer", command, true))
            return;
        for (int f = 0; f < kNumberOfFXSends; ++f) {
            QueueLinks(command, {static_cast<UWORD>(0x1000 + f), static_cast<UWORD>(0x1010 + f)});
            QueueLinkRange(command, static_cast<UWORD>(0x1020 + 10 * f), static_cast<UWORD>(0x1020 + 10 * f + 9));
            for (int d = 0; d < 32; ++d)
                QueueLink(command, static_cast<UWORD>(0x10C0 + 16 * d + f));
            QueueLinks(command, {static_cast<UWORD>(0x12D0 + f), static_cast<UWORD>(0x12E0 + f)});
        }
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeFXSendMixerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cFXSendMixerRemoteParameterLink>();
}
