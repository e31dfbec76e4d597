#include "QRVEditor/RemoteConnection/ParameterLink/OptionCardRemoteParameterLink.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVEditor/RemoteConnection/ParameterLink/LiveSourceRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

#include <utility>

namespace {

tOptionCardIdReader& OptionCardIdReader()
{
    static tOptionCardIdReader reader;
    return reader;
}

// The set-up and status objects of the card in each option card slot of the live rack and
// surface, chosen by the card id the live unit reported when the connection began. The cards'
// own receive state is the live hardware's and flows into the editor only.
class cOptionCardRemoteParameterLink final : public cLiveSourceRemoteParameterLink
{
public:
    static constexpr int kFirstSurfaceSlot = 3;

    explicit cOptionCardRemoteParameterLink(const tOptionCardIds& optionCardIds)
        : mOptionCardIds(optionCardIds)
    {
    }

    void CreateStaticAssignments() override
    {
        const bool localIsMaster = mLocalIsMaster;
        for (int slot = 0; slot < int(mOptionCardIds.size()); ++slot) {
            mLocalIsMaster = localIsMaster;
            const bool onStageBox = slot < kFirstSurfaceSlot;
            if (!onStageBox && !HasLiveSurface())
                break;
            LinkCard(mOptionCardIds[slot], slot, onStageBox);
        }
        mLocalIsMaster = localIsMaster;
    }

private:
    void LinkCard(UBYTE cardId, int slot, bool onStageBox)
    {
        switch (cardId) {
        case 3:
            Link("Vela Option Card Status. Option Card, %02d", slot, onStageBox, {0x1003, 0x1004});
            break;
        case 4:
            Link("MADI Set-up Option Card, %02d", slot, onStageBox, {0x1002, 0x1003, 0x1005, 0x1006});
            LinkReceiveState("MADI Set-up Option Card, %02d", slot, onStageBox);
            break;
        case 17:
        case 25:
            Link("Port B Velox Status - Port %d", slot, onStageBox, {0x1004});
            break;
        case 26:
            Link("Port B MADI Mk2 Status - Port %d", slot, onStageBox, {0x1001, 0x1002});
            LinkReceiveState("Port B MADI Mk2 Status - Port %d", slot, onStageBox);
            break;
        case 27:
            Link("Port B Plus Linx Link Option Card, %02d", slot, onStageBox, {0x1001});
            break;
        case 28:
        case 29:
        case 30:
        case 31:
            Link("Port B Plus AES Option Card, %02d", slot, onStageBox, {0x1000, 0x1001, 0x1002, 0x1003});
            break;
        default:
            break;
        }
    }

    void Link(const char* format, int slot, bool onStageBox, std::initializer_list<UWORD> methods)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam(format, command, slot, onStageBox))
            QueueLinks(command, methods);
    }

    // Method 0x1000, one-way from the live card and not copied at once.
    void LinkReceiveState(const char* format, int slot, bool onStageBox)
    {
        sParameterLinkingCommand command = MakeLinkCommand(0, 0);
        if (CreateLiveSourceAndDestForLinkParam(format, command, slot, onStageBox))
            LinkParameter(command, 0x1000);
    }

    tOptionCardIds mOptionCardIds;
};

} // namespace

void SetOptionCardIdReader(tOptionCardIdReader reader)
{
    OptionCardIdReader() = std::move(reader);
}

std::unique_ptr<cRemoteParameterLink> MakeOptionCardRemoteParameterLink(const tOptionCardIds& optionCardIds)
{
    return std::make_unique<cOptionCardRemoteParameterLink>(optionCardIds);
}

std::unique_ptr<cRemoteParameterLink> MakeOptionCardRemoteParameterLink(const sRemoteParameterLinkContext& context)
{
    tOptionCardIds ids{};
    if (context.mOptionCardManager == nullptr) {
        DebugErrTrace(TRACE_HERE, "Null RemoteOptionCardManager");
    } else if (!OptionCardIdReader()) {
        DebugErrTrace(TRACE_HERE, "No reader of the option card ids: no option card links");
    } else {
        ids = OptionCardIdReader()(*context.mOptionCardManager);
    }
    return MakeOptionCardRemoteParameterLink(ids);
}
