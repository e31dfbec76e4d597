#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The polarity of every output socket of the rack and of the surface, with the expanders' sockets
// behind their ports.
class cOutputPolarityRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand rack = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Output Socket Polarity", rack, true)) {
            QueueLinkRange(rack, 0x1000, 0x101F);
            for (UWORD i = 0; i < 32; ++i)
                QueueLinks(rack, {UWORD(0x1020 + i), UWORD(0x1040 + i)});
            for (UWORD i = 0; i < 128; ++i)
                QueueLinks(rack, {UWORD(0x1060 + i), UWORD(0x10E0 + i), UWORD(0x1160 + i)});
        }
        if (!HasLiveSurface())
            return;
        sParameterLinkingCommand surface = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Surface Output Socket Polarity", surface, false)) {
            QueueLinkRange(surface, 0x1000, 0x100D);
            QueueLinkRange(surface, 0x100E, 0x102D);
            for (UWORD i = 0; i < 128; ++i)
                QueueLinks(surface, {UWORD(0x102E + i), UWORD(0x10AE + i)});
        }
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeOutputPolarityRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cOutputPolarityRemoteParameterLink>();
}
