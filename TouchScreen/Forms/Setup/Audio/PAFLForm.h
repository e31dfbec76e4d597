#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/NameChangeListener.h"
#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QByteArray>
#include <QTimer>

#include <array>
#include <memory>
#include <vector>

class QHBoxLayout;
class QWidget;
class cAudioSendPoint;
class cBindingTable;
class cDelayUnitsForm;
class cFormContextMenu;
class cImageWidget;
class cInputSocketSourcePicker;
class cLabeledComponent;
class cListSelectionWidget;
class cMeterWidget;
class cSocketProxy;
class cSocketStatusWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;
struct sRepresentedData;

// The surface's PAFL settings, the "PAFL" tab of the surface set-up's "Audio" page: which of the
// rack's PAFL buses the surface listens to (its PAFL number, shown from 1), how the surface's
// strips follow PAFL, the bus's additive mode and AFL switches, the PFL trim and delay, the gains
// at which each main channel feeds the bus's two sides, and an external input talked into the
// bus, with its source picker and preamp.
//
// Every control is bound to a parameter of the rack or the surface; the form stores nothing. A
// typed PAFL number applies 2 s after the last change: the bus links are removed, the number is
// stored on the surface discovery object and the links are made again for the new bus. A number
// beyond the mixer configuration's buses is accepted and shown with a cross, with the bus's
// controls hidden and unlinked. Only buses 1 and 2 have a trim, a delay and an external input.
// The mains gains are rebuilt, fields, drivers and links, on every mixer configuration change.
class cPAFLForm : public cFormBase, public cNameChangeListener
{
    Q_OBJECT

public:
    static constexpr int kWidth = 780;
    static constexpr int kHeight = 510;
    static constexpr int kApplyDelayMs = 2000;
    static constexpr int kMostMainChannels = 6;
    // The rack's PAFL buses at most: the field's numbers 1 to 10.
    static constexpr UBYTE kMostPAFLBuses = 10;
    // The buses with a trim, a delay and an external input: PAFL numbers 0 and 1.
    static constexpr UBYTE kBusesWithTrim = 2;

    cPAFLForm(const cControlData& controlData, cFormBase* parent);
    ~cPAFLForm() override;

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool IsLinked() const { return mLinked; }
    const QTimer& GetApplyTimer() const { return mApplyTimer; }
    cUserControlDriverWrapper* GetNumberDriver() const;
    cUserControlDriverWrapper* GetTrimDriver() const;
    cUserControlDriverWrapper* GetDelayDriver() const;
    // Null for a channel the main mix mode does not have.
    cUserControlDriverWrapper* GetMainsDriver(bool right, int channel) const;
    QWidget* GetMainsHolder() const { return mMainsHolder; }
    cInputSocketSourcePicker* GetExtIpPicker() const { return mPicker.get(); }
    cDelayUnitsForm* GetDelayUnitsForm() const { return mDelayUnitsForm; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }

    // The external input's source, shown and edited through its picker.
    void UpdateExtIpSource(cAudioSendPoint* source);
    void ValidateExtIp();
    bool CalculateDirtyStatus() const;
    sChannelStripKey GetNameKey() const;
    std::vector<cSocketProxy*> GetInputSocketsBySourceSelectIndex(UBYTE index) const;
    const sRepresentedData* GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const;
    // Remove flag 0 makes the held socket's preamp (or scene safe) links, any other removes them.
    void CreateExtIpDynamicChannelAssignments(UBYTE remove);
    void CreateExtIpDynamicSocketAssignments(UBYTE remove);
    // The name of the bus chosen for the external input.
    void NameChanged(sChannelStripKey key, QString name) override;

public Q_SLOTS:
    void MixerConfigurationChanged();
    void ExtIpSocketTypeComboChanged(int index);
    void ExtIpSocketTextfieldChanged();
    void ExtIpApplyPressed();
    void ExtIpCancelPressed();
    void ExtIpSendPointHasChanged();
    void ExtIpHasPreampHasChanged();
    void TopologyChanged(eVeloxConnection VeloxConnection);
    void DelayUnitsChanged(UBYTE Index);
    void SetTemperature(float Temperature);
    void PAFLMixNumberChanged();
    void PAFLNumberApplyTimeout();
    void SurfacePAFLNumberChangedSlot(UBYTE NewPAFLNumber);

private:
    void CreateUI();
    void CreateSettingsPanel();
    void CreateTrimDelayPanel();
    void CreateExtIpToPAFLPanel();
    void CreateMainToPAFLPanel();
    void CreateSetupMenuPopup();
    // Every control's driver; the links that never change are made with them.
    void CreateDrivers();
    // Remove flag 0 makes the links of the current PAFL number, any other removes them.
    void CreateDynamicPAFLAssignments(UBYTE remove);
    void UpdateExtIpRecievePoint();
    // The field's number less one, as one byte.
    UBYTE FieldPAFLNumber() const;
    void ApplyCrossRule();

    UBYTE mPAFLNumber = 0;
    bool mLinked = false;
    QTimer mApplyTimer;

    cStyledPanel* mSettingsPanel = nullptr;
    cTextDisplay* mPaflNumberLabel = nullptr;
    cValueWidget* mPaflNumberField = nullptr;
    cImageWidget* mPaflNumberLabelCross = nullptr;
    cTextDisplay* mMixFollowsMixPAFLLabel = nullptr;
    cSwitchWidget* mMixFollowsMixPAFLSwitch = nullptr;
    cTextDisplay* mMixFollowsInputPAFLLabel = nullptr;
    cSwitchWidget* mMixFollowsInputPAFLSwitch = nullptr;
    cTextDisplay* mSelFollowsPAFLLabel = nullptr;
    cSwitchWidget* mSelFollowsPAFLSwitch = nullptr;
    cTextDisplay* mAdditiveModeLabel = nullptr;
    cSwitchWidget* mAdditiveModeSwitch = nullptr;
    cStyledPanel* mAFLPanel = nullptr;
    cTextDisplay* mOutputAFLLabel = nullptr;
    cSwitchWidget* mOutputAFLSwitch = nullptr;
    cTextDisplay* mInputAFLLabel = nullptr;
    cSwitchWidget* mInputAFLSwitch = nullptr;

    cStyledPanel* mTrimDelayPanel = nullptr;
    cLabeledComponent* mDelay = nullptr;
    cLabeledComponent* mTrim = nullptr;
    cValueWidget* mDelayField = nullptr;
    cValueWidget* mTrimField = nullptr;

    cStyledPanel* mExtIpToPAFLPanel = nullptr;
    cTextDisplay* mExtIpToPAFLLabel = nullptr;
    cSwitchWidget* mExtIpToPAFLSwitch = nullptr;
    cStyledPanel* mExtIpSourcePanel = nullptr;
    cListSelectionWidget* mExtIpSourceSelect = nullptr;
    cTextDisplay* mExtIpSocketLabel = nullptr;
    cValueWidget* mExtIpSocket = nullptr;
    cSocketStatusWidget* mExtIpSocketStatus = nullptr;
    cTextDisplay* mChannelName = nullptr;
    cImageWidget* mExtIpCross = nullptr;
    cSwitchWidget* mExtIpApplyButton = nullptr;
    cSwitchWidget* mExtIpCancelButton = nullptr;
    cStyledPanel* mExtIpPreampPanel = nullptr;
    cSwitchWidget* mExtIP48VSwitch = nullptr;
    cValueWidget* mExtIpGainValue = nullptr;
    cSwitchWidget* mExtIpPadSwitch = nullptr;
    cValueWidget* mExtIpTrimValue = nullptr;
    cSwitchWidget* mExtIpSceneSafeSwitch = nullptr;
    cMeterWidget* mExtIpMeter = nullptr;

    cStyledPanel* mMainsToPAFLPanel = nullptr;
    QWidget* mMainsToPAFLPanelLayoutWidget = nullptr;
    QHBoxLayout* mMainsToPAFLHolder = nullptr;
    cTextDisplay* mMainsToPAFLLeftLabel = nullptr;
    cTextDisplay* mMainsToPAFLRightLabel = nullptr;
    // The widget holding the mains gain fields now, and the fields' drivers by main channel.
    QWidget* mMainsHolder = nullptr;
    std::array<cUserControlDriverWrapper*, kMostMainChannels> mLeftSlots{};
    std::array<cUserControlDriverWrapper*, kMostMainChannels> mRightSlots{};

    cFormContextMenu* mSetupMenu = nullptr;
    cDelayUnitsForm* mDelayUnitsForm = nullptr;

    std::unique_ptr<cInputSocketSourcePicker> mPicker;
    // The paths of the rack's and the surface's objects the tables link to, kept for the tables.
    QByteArray mRackPaths[6];
    // Made once; per bus; per bus with a trim; per mixer configuration.
    std::unique_ptr<cBindingTable> mStaticBindings;
    std::unique_ptr<cBindingTable> mBusBindings;
    std::unique_ptr<cBindingTable> mTrimBindings;
    std::unique_ptr<cBindingTable> mMainsBindings;
};
