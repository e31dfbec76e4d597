#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QRVEditor/RemoteConnection/ParameterLink/LiveSourceRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The status of the high-capacity audio links of the live rack and surface and of the link cards
// in their ports, shown in the editor as the live hardware reports it. Which ports carry such a
// card the touch screen's option card models know.
class cVeloxStatusRemoteParameterLink final : public cLiveSourceRemoteParameterLink
{
public:
    static constexpr UBYTE kFirstSurfaceSlot = 3;

    void CreateStaticAssignments() override
    {
        LinkLiveStatus("Korvo Velox Status", true, {0x1000, 0x1001});
        if (HasLiveSurface())
            LinkLiveStatus("Surface Velox Status", false, {0x1000, 0x1001, 0x1003, 0x1004});
        const cUIOptionCardManager* cards = cUIManagerHolder::Instance()->GetUIOptionCardManager();
        if (cards == nullptr)
            return;
        for (UBYTE slot = 0; slot < NUMBER_OF_IO_PORTS; ++slot) {
            const bool onStageBox = slot < kFirstSurfaceSlot;
            if (!onStageBox && !HasLiveSurface())
                break;
            const cOptionCard* card = cards->GetOptionCard(slot);
            if (card == nullptr || (card->GetType() != OPTION_CARD_VELOX && card->GetType() != OPTION_CARD_LUMVEL))
                continue;
            sParameterLinkingCommand command = MakeLinkCommand(1, 0);
            if (!CreateLiveSourceAndDestForLinkParam("Port B Velox Status - Port %d", command, slot, onStageBox))
                continue;
            LinkParameter(command, 0x1000);
            LinkParameter(command, 0x1001);
        }
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeVeloxStatusRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cVeloxStatusRemoteParameterLink>();
}
