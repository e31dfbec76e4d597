#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"

namespace {

constexpr const char* kBankSwitcherManagerName = "Bank Switcher Manager";

// The live surface's fader banks and their manager: what each bank shows and the manager's
// layers, view and rotary modes. The banks are those of the editor's own surface model, which
// the connection has made the live surface's model before it links.
class cBankSwitcherRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override
    {
        if (!HasLiveSurface())
            return;
        // The editor's own manager holds a switcher for every bank number, those of banks its
        // model lacks without strips; every model's bank list runs from left to right, the
        // order of the banks' numbers.
        const cRegistryRouter* registry = gRegistryRouter.Load();
        const auto* manager = dynamic_cast<const cBankSwitcherManager*>(
            registry != nullptr ? registry->FindObjectByName(kBankSwitcherManagerName) : nullptr);
        if (manager != nullptr) {
            for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank) {
                const cBankSwitcher* switcher = manager->GetBankSwitcher(eBank(bank));
                if (switcher != nullptr && switcher->GetNumberOfStrips() > 0)
                    CreateBankSwitcherAssignments(switcher->GetName());
            }
        }
        CreateBankSwitcherManagerAssignments();
    }

    // What the bank shows.
    void CreateBankSwitcherAssignments(const char* bankSwitcherName)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam(bankSwitcherName, command, false))
            QueueLink(command, 0x1001);
    }

    void CreateBankSwitcherManagerAssignments()
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        if (!CreateSourceAndDestForLinkParam(kBankSwitcherManagerName, command, false))
            return;
        QueueLinkRange(command, 0x1001, 0x1003);
        QueueLinkRange(command, 0x100D, 0x1013);
        QueueLinkRange(command, 0x1018, 0x101D);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeBankSwitcherRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cBankSwitcherRemoteParameterLink>();
}
