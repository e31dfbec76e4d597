#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// Links channel ganging; while connected the editor's rack makes no gang links of its own, so
// the gangs travel on these links alone.
class cChannelGangingRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("Channel Ganging", command, true))
            QueueLinkRange(command, 0x1000, 0x100F);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeChannelGangingRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cChannelGangingRemoteParameterLink>();
}
