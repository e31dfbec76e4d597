#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <memory>

class cAMMListSelectionWidget;
class cBindingTable;
class cAMMValueWidget;
class cImageWidget;
class cListSelectionWidgetParent;
class cOrbitalValueWidget;
class cParametricWidget;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchWidget;

// The settings every automatic mic mixer of the rack shares, shown by the AMM screen in place of
// its channel strips: NOM or Vintra mode (two buttons, always exactly one lit), follow fader, the
// side-chain filter on a graph and in two fields, and, in NOM mode only, the NOM and chair
// settings. Every value is a parameter of the mixers' manager, linked both ways.
class cAMMSetupForm : public cFormBase
{
    Q_OBJECT

public:
    cAMMSetupForm(const cControlData& controlData, cListSelectionWidgetParent* listParent, cFormBase* parentForm,
                  QWidget* parent);
    ~cAMMSetupForm() override;

    cSwitchWidget* NOMButton() const { return mNOMButton; }
    cSwitchWidget* VintraButton() const { return mVintraButton; }
    cSwitchWidget* FollowFaderButton() const { return mFollowFaderButton; }
    cParametricWidget* Graph() const { return mGraph; }
    cAMMValueWidget* HPFField() const { return mHPF; }
    cAMMValueWidget* LPFField() const { return mLPF; }
    cAMMValueWidget* HoldField() const { return mHold; }
    cOrbitalValueWidget* OffAttenuationKnob() const { return mOffAttenuation; }
    cOrbitalValueWidget* ChairSensitivityKnob() const { return mChairSensitivity; }
    cOrbitalValueWidget* ChairDuckLevelKnob() const { return mChairDuckLevel; }
    cAMMListSelectionWidget* NOMAttenuationList() const { return mNOMAttenuation; }
    cStyledPanel* NOMSettingsPanel() const { return mNOMSettingsPanel; }
    cStyledPanel* ChairPanel() const { return mChairPanel; }
    cPermissionBlockingWidget* PermissionBlock() const { return mPermissionBlock; }

Q_SIGNALS:
    void RequestGraphBandSelection(UBYTE Band);

public Q_SLOTS:
    void NOMModeChanged();
    void GainSharingChanged();
    void GraphBandSelected(SBYTE Band);
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);

private:
    void CreateUI();
    void ConnectSignalSlots();
    void CreateAssignments();

    cListSelectionWidgetParent* mListParent = nullptr;
    cImageWidget* mBackground = nullptr;
    cSwitchWidget* mNOMButton = nullptr;
    cSwitchWidget* mVintraButton = nullptr;
    cSwitchWidget* mFollowFaderButton = nullptr;
    cParametricWidget* mGraph = nullptr;
    cAMMValueWidget* mHPF = nullptr;
    cAMMValueWidget* mLPF = nullptr;
    cStyledPanel* mNOMSettingsPanel = nullptr;
    cOrbitalValueWidget* mOffAttenuation = nullptr;
    cAMMValueWidget* mHold = nullptr;
    cAMMListSelectionWidget* mNOMAttenuation = nullptr;
    cStyledPanel* mChairPanel = nullptr;
    cOrbitalValueWidget* mChairSensitivity = nullptr;
    cOrbitalValueWidget* mChairDuckLevel = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
};
