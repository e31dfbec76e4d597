#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>
#include <QString>

#include <memory>

class cChannel;
class cDragAndDropFramework;
class cFormContextMenu;
class cIPCtlrMainBackgroundForm;
class cIPCtlrQuickSetupOptionsForm;
class cIPCtlrReceiverWidget;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cRadioButtonContainer;
class cStripSourcePalette;
class cSwitchWidget;
class cTabWidget;
class cTextDisplay;

// The remote controllers' "Quick Setup" tab of one side: the channels of the mixer and input
// configuration as strips to drag, by kind on five source tabs (inputs and mixes 32 a tab), over
// the strips of the unit selected on that side, one layer at a time. A drop goes to the side's
// UI manager, which reports every changed rotary setting back; the strips show what it reports.
// Beside them the unit's number of layers and the layer shown; the options menu holds the side's
// quick setup defaults. GUI thread; the manager's signals from the syscall thread arrive queued.
class cIPCtlrStripAssignForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr UBYTE kNumberOfLayers = 6;

    cIPCtlrStripAssignForm(bool rackSide, const cControlData& controlData, QWidget* parent);
    ~cIPCtlrStripAssignForm() override;

    void SetFormHolder(cFormHolder* holder) override;

    // True for the Korvo's controllers, false for the surface's.
    bool IsRackSide() const { return mRackSide; }
    // The strips of a layer of each model; 0 for a model the form does not know.
    static UBYTE StripsPerLayer(int managerType);
    // What the mix name display shows for a channel: its name, or its type and number when the
    // name is only a number; empty without a channel.
    static QString MixNameText(const cChannel* channel);

    // For the tests.
    cDragAndDropFramework* GetFramework() const { return mFramework; }
    cIPCtlrMainBackgroundForm* GetBackground() const { return mBackground; }
    cTabWidget* GetSourceTabWidget() const { return mSourceTabWidget; }
    // The source tabs' ranges, frames and strips.
    const cStripSourcePalette& GetPalette() const;
    cSwitchWidget* GetBlockSelectSwitch() const { return mBlockSelectSwitch; }
    cSwitchWidget* GetLayerButton(UBYTE layer) const;
    cRadioButtonContainer* GetLayerRadio() const { return mLayerRadio; }
    cListSelectionWidget* GetLayersList() const { return mLayersList; }
    cLabeledComponent* GetLayersComponent() const;
    cTextDisplay* GetMixNameDisplay() const { return mMixNameDisplay; }
    // Null until the first unit is selected.
    cIPCtlrReceiverWidget* GetReceiverWidget() const { return mReceiverWidget; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }
    cIPCtlrQuickSetupOptionsForm* GetOptionsForm() const { return mOptionsForm; }
    UBYTE GetStripsPerLayer() const { return mStripsPerLayer; }
    sChannelStripKey GetMixKey() const { return mMixKey; }

public Q_SLOTS:
    void SelectionChangedSlot();
    void NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers);
    void StripSettingChangedSlot(UBYTE Layer, UWORD Strip);
    void UILayerChangedSlot(UBYTE LayerIndex);
    void MixChannelChangedSlot(sChannelStripKey MixKey);
    void MixChannelNameChangedSlot(QString NewName, cChannel* Channel);
    void LayerButtonPressed(UBYTE Layer);
    void NumberOfLayersComboSelectionChanged(int Index);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

private:
    struct sUi;

    void CreateUI();
    void ConnectSignals();
    void CreateSetupMenuPopup();
    void CreateReceiverFrame();
    void RemoveAllStrips();
    void UpdateAllStrips();
    void ShowLayer(UBYTE layer);

    const bool mRackSide;
    QPointer<cIPCtlrUIManager> mUIManager;
    QPointer<cIPCtlrStatusManager> mStatusManager;
    std::unique_ptr<sUi> mUi;
    cIPCtlrMainBackgroundForm* mBackground = nullptr;
    cDragAndDropFramework* mFramework = nullptr;
    cSwitchWidget* mBlockSelectSwitch = nullptr;
    cTextDisplay* mMixNameDisplay = nullptr;
    cListSelectionWidget* mLayersList = nullptr;
    cListboxControlDriverWrapper* mLayersListDriver = nullptr;
    cRadioButtonContainer* mLayerRadio = nullptr;
    cTabWidget* mSourceTabWidget = nullptr;
    std::unique_ptr<cStripSourcePalette> mPalette;

    cIPCtlrReceiverWidget* mReceiverWidget = nullptr;
    UBYTE mStripsPerLayer = 0;
    eIPControllerManagerType mManagerType = IP_CONTROLLER_REMTA;

    sChannelStripKey mMixKey;
    QPointer<cChannel> mMixChannel;

    cFormContextMenu* mSetupMenu = nullptr;
    cIPCtlrQuickSetupOptionsForm* mOptionsForm = nullptr;
};
