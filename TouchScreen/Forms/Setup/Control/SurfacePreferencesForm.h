#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>

#include <array>
#include <memory>

class cCustomRotarySelectWidget;
class cPermissionBlockingWidget;
class cRolesPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
struct Ui_cSurfacePreferencesForm;

// The surface setup page's "Surface Prefs" tab: the four custom rotaries, two preferences of the
// surface's bank switcher ("Display Parameter Values On LCD", "No Sends On Faders", linked both
// ways), the layer link of each fader bank the surface model has, and the current role with its
// scene range and an "Edit" button that opens the roles popup.
class cSurfacePreferencesForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfCustomRotaries = 4;
    static constexpr int kNumberOfBanks = 3;
    static constexpr UWORD kDisplayParameterValuesParameter = 0x1011;
    static constexpr UWORD kNoSendsOnFadersParameter = 0x1013;

    // How one surface model shows its layer links: per switch (left, middle, right) the bank
    // number its label reads, 0 for no label, -1 for a hidden switch.
    struct sBankLinkLayout
    {
        std::array<int, kNumberOfBanks> mLabels;
        bool mPanelShown;
        bool mKnownUnit;
    };
    static sBankLinkLayout BankLinkLayoutFor(eUnitType unitType);

    cSurfacePreferencesForm(const cControlData& controlData, QWidget* parent);
    ~cSurfacePreferencesForm() override;

    cCustomRotarySelectWidget* CustomRotary(int rotary) const;
    cSwitchWidget* BankLinkSwitch(int bank) const;
    cSwitchWidget* ParameterOnLCDSwitch() const;
    cSwitchWidget* NoSendsOnFadersSwitch() const;
    cSwitchWidget* RolesEditButton() const;
    QWidget* LayerLinkPanel() const;
    cTextDisplay* RoleText(const char* objectName) const;
    cRolesPanel* RolesPanel() const { return mRolesPanel; }
    cPermissionBlockingWidget* PermissionBlocker() const { return mPermissionBlocker; }
    cPermissionBlockingWidget* RolesEditBlocker() const { return mRolesEditBlocker; }

public Q_SLOTS:
    void LeftBankLinkSwitchStateChanged(UBYTE State);
    void MiddleBankLinkSwitchStateChanged(UBYTE State);
    void RightBankLinkSwitchStateChanged(UBYTE State);
    void LayerLinkChanged(UBYTE BankIndex, bool Linked);
    void CurrentRoleIDChanged(UBYTE RoleID);
    void RoleProfileChanged(UBYTE RoleID);
    void RolesEditButtonPressed();
    void SceneHeaderChanged(UWORD SceneNumber);

private:
    void CreateUI();
    void CreateAssignments();
    void ConnectSignalSlots();
    void UpdateRoleDetails();
    void LabelBankSwitches();
    void BankLinkSwitchStateChanged(UBYTE bank, UBYTE state);

    cRolesPanel* mRolesPanel = nullptr;
    std::unique_ptr<Ui_cSurfacePreferencesForm> mUi;
    cSwitchControlDriverWrapper* mParameterOnLCDDriver = nullptr;
    cSwitchControlDriverWrapper* mNoSendsOnFadersDriver = nullptr;
    cPermissionBlockingWidget* mPermissionBlocker = nullptr;
    cPermissionBlockingWidget* mRolesEditBlocker = nullptr;
};
