#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "KVNet/QT/UnitFinder.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrStatusManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QPointer>
#include <QString>

#include <memory>

class cIPCtlrAvailableUnitsForm;
class cIPCtlrMainBackgroundForm;
class cIPCtlrNetworkForm;
class cIPCtlrUIManager;
class cIPCtlrUINetworkSettingsManager;
class cIPCtlrUnitNameForm;
class cIPCtlrUnitNameNetObject;
class cListboxControlDriverWrapper;
class cQRVListboxWidget;
class cStyledPanel;
class cSwitchWidget;
class cTabWidget;

// One slot row of the device manager: "3)  Stage L  -  Ctl 4" and the slot's state icons.
class cIPCtlrManagerSlotListboxItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cIPCtlrManagerSlotListboxItem(QObject* parent, UBYTE slotIndex);

    void Reset();
    void NewSettings(const sIPStatus& status);
    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;

    UBYTE GetSlotIndex() const { return mSlotIndex; }
    const sIPStatus& GetStatus() const { return mStatus; }
    // The connection state as the holder reported it, also when it is none of the known states.
    int ConnectionState() const;
    // The resource key of the state icon, empty for none.
    QString StateIconName() const;

private:
    const UBYTE mSlotIndex;
    sIPStatus mStatus;
};

// The Device Manager tab of one side's remote controllers: the slots of each model with their
// units' states, assigning a found unit to a slot, removing it, and a connected unit's name and
// network settings.
class cIPCtlrSelectForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kModelCount = 4;

    cIPCtlrSelectForm(bool rackSide, const cControlData& controlData, QWidget* parent);
    ~cIPCtlrSelectForm() override;

    // True for the Korvo's controllers, false for the surface's.
    bool IsRackSide() const { return mRackSide; }

    void AboutToShowForm() override;
    void AboutToHideForm() override;

    // The list of a model; null for an unknown one.
    cQRVListboxWidget* GetSlotList(eIPControllerManagerType type) const;
    cIPCtlrAvailableUnitsForm* GetAvailableUnitsForm(eIPControllerManagerType type) const;
    cTabWidget* GetUnitsTabWidget() const { return mUnitsTabWidget; }
    cSwitchWidget* GetAssignUnitSwitch() const { return mAssignUnitSwitch; }
    cSwitchWidget* GetRemoveUnitSwitch() const { return mRemoveUnitSwitch; }
    cSwitchWidget* GetNameSwitch() const { return mNameSwitch; }
    cSwitchWidget* GetNetworkSettingsSwitch() const { return mNetworkSettingsSwitch; }
    cStyledPanel* GetUnitSettingsPanel() const { return mUnitSettingsPanel; }
    cIPCtlrUnitNameForm* GetUnitNameForm() const { return mUnitNameForm; }
    cIPCtlrNetworkForm* GetNetworkForm() const { return mNetworkForm; }
    cIPCtlrUnitNameNetObject* GetUnitNameClient() const { return mUnitNameClient.get(); }
    cIPCtlrUINetworkSettingsManager* GetNetworkSettingsClient() const { return mNetworkSettingsClient.get(); }

Q_SIGNALS:
    void UpdateNetworkSettingsForm(eIPControllerManagerType IPControllerManagerType, UBYTE Slot);
    void UpdateUnitNameForm(eIPControllerManagerType IPControllerManagerType, UBYTE Slot);

public Q_SLOTS:
    void PopulateUnitsList(const sUnit& unit);
    void RemkoListboxSelectedItemChanged();
    void RemtaListboxSelectedItemChanged();
    void RemvoListboxSelectedItemChanged();
    void RemgoListboxSelectedItemChanged();
    void AssignUnitSwitchPressed();
    void NetworkSettingsSwitchPressed();
    void UnitNameSwitchPressed();
    void RemoveUnitSwitchPressed();
    void TabChanged(UBYTE TabIndex);
    void IPCtlrStatusChanged(eIPControllerManagerType IPControllerManagerType, UWORD Slot);
    void SelectedUnitChangedSlot();

private:
    void CreateUI();
    void ConnectSignals();
    void InitListElements();
    void UpdateAvailableRemkoUnits();
    void UpdateAvailableRemtaUnits();
    void UpdateAvailableRemvoUnits();
    void UpdateAvailableRemgoUnits();
    void UpdateAvailableUnits(eIPControllerManagerType type);
    void UpdateSwitches();
    void UpdateUnitPanel();
    void ListSelectionChanged(eIPControllerManagerType type);
    // The UI manager's current kind; an unknown value when there is no UI manager.
    eIPControllerManagerType CurrentType() const;
    // The selected row of the current kind's list, or null.
    cIPCtlrManagerSlotListboxItem* SelectedItem() const;
    cIPCtlrManagerSlotListboxItem* ItemOf(eIPControllerManagerType type, int slot) const;

    const bool mRackSide;
    QPointer<cIPCtlrStatusManager> mStatusManager;
    QPointer<cIPCtlrUIManager> mUIManager;
    QByteArray mHolderPath;
    // Indexed by eIPControllerManagerType.
    cIPCtlrAvailableUnitsForm* mAvailableUnitsForms[kModelCount] = {};
    cQRVListboxWidget* mSlotLists[kModelCount] = {};
    std::unique_ptr<cIPCtlrUINetworkSettingsManager> mNetworkSettingsClient;
    std::unique_ptr<cIPCtlrUnitNameNetObject> mUnitNameClient;
    cTabWidget* mUnitsTabWidget = nullptr;
    cSwitchWidget* mAssignUnitSwitch = nullptr;
    cSwitchWidget* mRemoveUnitSwitch = nullptr;
    cStyledPanel* mUnitSettingsPanel = nullptr;
    cSwitchWidget* mNameSwitch = nullptr;
    cSwitchWidget* mNetworkSettingsSwitch = nullptr;
    cIPCtlrMainBackgroundForm* mBackgroundForm = nullptr;
    cIPCtlrNetworkForm* mNetworkForm = nullptr;
    cIPCtlrUnitNameForm* mUnitNameForm = nullptr;
    bool mShowing = false;
};
