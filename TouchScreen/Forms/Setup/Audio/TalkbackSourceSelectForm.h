#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <memory>
#include <vector>

class QFrame;
class cAudioReceivePoint;
class cBindingTable;
class cInputSocketSourcePicker;
class cListSelectionWidget;
class cMeterWidget;
class cParametricWidget;
class cSocketProxy;
class cSocketStatusWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;
struct sRepresentedData;

// The widgets of the talkback settings tab, made by setupUi at the 1024 × 768 design size.
struct Ui_cTalkbackSourceSelectForm : public cControlData
{
    explicit Ui_cTalkbackSourceSelectForm(const cControlData& controlData)
        : cControlData(controlData)
    {
    }

    cStyledPanel* mSettingsPanel = nullptr;
    cTextDisplay* mEnableLatchingTalkbackLabel = nullptr;
    cSwitchWidget* mEnableLatchingTalkbackSwitch = nullptr;
    cTextDisplay* mDimPAFLonTalkLabel = nullptr;
    cSwitchWidget* mDimPAFLonTalkSwitch = nullptr;
    cStyledPanel* mSourceSelectPanel = nullptr;
    cListSelectionWidget* mSourceSelect = nullptr;
    QFrame* mSocketFrame = nullptr;
    cTextDisplay* mSocketLabel = nullptr;
    cValueWidget* mSocketField = nullptr;
    cSocketStatusWidget* mSocketStatus = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cStyledPanel* mPreampPanel = nullptr;
    cSwitchWidget* mSceneSafeSwitch = nullptr;
    cSwitchWidget* m48VSwitch = nullptr;
    cSwitchWidget* mPadSwitch = nullptr;
    cValueWidget* mGainValue = nullptr;
    cValueWidget* mTrimValue = nullptr;
    cStyledPanel* mHPFPanel = nullptr;
    cParametricWidget* mHPFGraph = nullptr;
    cMeterWidget* mTrimMeter = nullptr;
    cSwitchWidget* mHPFInSwitch = nullptr;
    cValueWidget* mHPFValue = nullptr;

    void setupUi(cFormBase* form);
};

namespace Ui {
struct cTalkbackSourceSelectForm : public Ui_cTalkbackSourceSelectForm
{
    using Ui_cTalkbackSourceSelectForm::Ui_cTalkbackSourceSelectForm;
};
} // namespace Ui

// The Korvo's talkback settings: which input socket or rack FX output feeds the talkback
// microphone input, that socket's preamp and scene safe switch, the talkback trim and high-pass
// filter, whether the talk key latches and whether PAFL is dimmed while talking. The source is
// chosen with the input socket source picker, without the bus kinds, and applied like a patch.
class cTalkbackSourceSelectForm : public cFormBase
{
    Q_OBJECT

public:
    cTalkbackSourceSelectForm(const cControlData& controlData, cFormBase* parent);
    ~cTalkbackSourceSelectForm() override;

    const Ui::cTalkbackSourceSelectForm& Widgets() const { return *mUi; }
    cInputSocketSourcePicker* Picker() const { return mPicker; }
    cAudioReceivePoint* GetTarget() const;

    std::vector<cSocketProxy*> GetInputSocketsBySourceSelectIndex(UBYTE index) const;
    const sRepresentedData* GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const;

public Q_SLOTS:
    void SocketTypeComboChanged();
    void SocketTextfieldChanged();
    void ApplyPressed();
    void CancelPressed();
    void SendPointHasChanged();
    void HasPreampHasChanged();
    void TopologyChanged(eVeloxConnection VeloxConnection);

private:
    void CreateUI();
    void CreateStaticAssignments();

    std::unique_ptr<Ui::cTalkbackSourceSelectForm> mUi;
    cInputSocketSourcePicker* mPicker = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
};
