#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <array>
#include <memory>

class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
struct Ui_cSpillsSetupForm;

// The surface set-up page's "DCA Spills" tab: whether spill mode is on, the order of the spilled
// channels, the layout and, in manual layout, which banks take part. Every control is bound to
// its parameter of the surface's bank switcher, so a change takes effect at once and a change
// made elsewhere shows here; the form keeps nothing of its own. GUI thread.
class cSpillsSetupForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kMaximumBanks = 3;
    static constexpr UWORD P_SPILL_ACTIVE = 0x1018;
    static constexpr UWORD P_SPILL_ORDER = 0x1019;
    static constexpr UWORD P_SPILL_LAYOUT = 0x101A;
    // Plus the bank's identifier: the bank switcher takes 0x101B to 0x101D only.
    static constexpr UWORD P_BANK_IN_SPILL = 0x101B;

    cSpillsSetupForm(const cControlData& controlData, QWidget* parent);
    ~cSpillsSetupForm() override;

    cListSelectionWidget* GetOrderList() const { return mOrderList; }
    cListSelectionWidget* GetLayoutList() const { return mLayoutList; }
    cSwitchWidget* GetActiveSwitch() const;
    // Null beyond the third.
    cSwitchWidget* GetBankSwitch(int index) const;
    int GetNumberOfBanks() const { return mNumberOfBanks; }

public Q_SLOTS:
    void UpdateBankSwitchVisibility();

private:
    void CreateAssignments();

    std::unique_ptr<Ui_cSpillsSetupForm> mUi;
    cListSelectionWidget* mLayoutList = nullptr;
    cListSelectionWidget* mOrderList = nullptr;
    cListboxControlDriverWrapper* mLayoutDriver = nullptr;
    cListboxControlDriverWrapper* mOrderDriver = nullptr;
    cSwitchControlDriverWrapper* mActiveDriver = nullptr;
    std::array<cSwitchControlDriverWrapper*, kMaximumBanks> mBankDrivers{};
    int mNumberOfBanks = 0;
};
