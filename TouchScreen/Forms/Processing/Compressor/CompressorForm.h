#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphWidget.h"
#include "QtGUIComponents/Widgets/GraphFieldLinks.h"
#include "TouchScreen/Forms/Processing/ProcessingTabForm.h"
#include "TouchScreen/Forms/Processing/ProcessingTabWidgets.h"

#include <QList>

#include <memory>
#include <vector>

class cCPRHighlightWidget;
class cChannel;
class cCompressorTypeWatcher;
class cHistogramWidget;
class cImageWidget;
class cLabeledComponent;
class cLibraryForm;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cSideChainSelectPopup;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cSwitchableColouredPanel;
class cTextDisplay;
class cUserControl;
class cValueWidget;
struct sBindingRow;

// The "Comp" tab: the compressor of the channel selected on the surface, in any of its nine
// models. The form holds the controls of every model at once and shows the set of the current one:
// the classic curve panel for the manual and ducker models, a skinned front panel for the others,
// with the side-chain filter, parallel path and in/out panels around them. Every control is linked
// once, at construction, to the surface's channel selector, which follows the selected channel,
// and every meter to the local metering repeater; a channel change only moves the history, the
// side-chain popup, the meters' stereo flag and the permission block. GUI thread only.
class cCompressorForm : public cProcessingTabForm
{
    Q_OBJECT

public:
    // The compressor models, as the channel's type parameter carries them.
    enum eModel : int
    {
        MODEL_MANUAL_PEAK = 0,
        MODEL_MANUAL_RMS = 1,
        MODEL_GLINT = 2,
        MODEL_FERRIN = 3,
        MODEL_FERRIN_VU = 4,
        MODEL_DUCKER = 5,
        MODEL_BRISK_LIMITER = 6,
        MODEL_PEDALO = 7,
        MODEL_EVENOR = 8,
        NUMBER_OF_MODELS = 9,
    };

    explicit cCompressorForm(const cControlData& controlData, QWidget* parent = nullptr);
    ~cCompressorForm() override;

    void AboutToShowForm() override;

    int GetCurrentType() const { return mCurrentType; }
    bool IsSideChainPanelShown() const { return mSideChainPanelShown; }
    cCompressorTypeWatcher* GetTypeWatcher() const { return mTypeWatcher; }
    cCompressorGraphWidget* GetGraph() const { return mGraph; }
    cParametricWidget* GetSideChainGraph() const { return mSideChain.mGraph; }
    cSideChainSelectPopup* GetSideChainPopup() const { return mSideChain.mPopup; }
    cLibraryForm* GetLibrary() const { return mLibrary; }
    cSwitchWidget* GetLibraryButton() const { return mLibraryButton; }
    cStyledPanel* GetSideChainPanel() const { return mSideChainPanel; }
    cStyledPanel* GetClassicPanel() const { return mClassicPanel; }
    QWidget* GetSideChainInPanel() const;
    cSwitchWidget* GetSCFSwitch() const { return mSCFSwitch; }
    cSwitchWidget* GetKneeSwitch() const { return mKneeSwitch; }
    cSwitchWidget* GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchWidget* GetParallelSwitch() const { return mParallelSwitch; }
    cTextDisplay* GetInOutLabel() const { return mInOutLabel; }
    cStereoReadyMeterDriverWrapper* GetOutputMeterDriver() const { return mOutputMeterDriver; }
    cMeterWidgetDriverWrapper* GetGainReductionDriver() const { return mGainReductionDriver; }
    // The field of a curve-graph drag point (cCompressorGraphWidget::eCompDragPoint), or null.
    cValueWidget* GetField(int dragPoint) const;
    // The graph's drag points and the fields that edit them.
    std::vector<GraphFieldLinks::sField> GraphFields() const;
    cValueWidget* GetThresholdField() const { return mThreshold; }
    cValueWidget* GetRatioField() const { return mRatio; }
    cValueWidget* GetHPFField() const { return mSideChain.mHPF; }
    cValueWidget* GetLPFField() const { return mSideChain.mLPF; }
    cValueWidget* GetDryField() const { return mDry; }
    cValueWidget* GetWetField() const { return mWet; }
    cValueWidget* GetDisabledDryField() const { return mDisabledDry; }
    cValueWidget* GetDisabledWetField() const { return mDisabledWet; }
    // The background panel shown for a model (the classic panel for the manual and ducker models),
    // or null for a value past the models.
    QWidget* GetModelPanel(int model) const;

Q_SIGNALS:
    void RequestGraphDragPointSelection(cCompressorGraphWidget::eCompDragPoint DragPoint);
    void RequestSideChainGraphBandSelection(UBYTE Band);

public Q_SLOTS:
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void CompressorTypeChanged();
    void CompressorIn();
    void ParallelPathMode(UBYTE Mode);
    void SCFButtonPressed();
    void GraphDragPointSelected(int DragPoint);
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);
    void SideChainGraphBandSelected(SBYTE Band);
    void SideChainGraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);
    void SetToCompressorType();

    // The model panels' own (CompressorModelPanels.cpp).
    void CompFerrinInputStateChanged(UBYTE State);
    void CompFerrinThresholdChanged();
    void CompFerrinVUThresholdChanged();
    void CompFerrinVUInputPressed();
    void CompFerrinVUOutputPressed();
    void CompFerrinVUGainPressed();
    void CompGlintVUMeterStateChanged(UBYTE State);
    void CompGlintAttackStateChanged();
    void CompGlintRecoveryStateChanged();
    void CompGlintBurnStateChanged();
    void CompGlintTransientStateChanged();
    void SetEvenorVUMode();

public:
    // The model panels' widgets (CompressorModelPanels.h).
    struct sModelPanels;
    sModelPanels* GetModelPanels() const;

protected:
    bool TakesChannel(const cChannel* channel) const override;
    void ChannelChanged(cChannel* previous) override;

private:

    void CreateUI();
    void CreateClassicPanel();
    void CreateSideChainPanel();
    void CreateParallelPathPanel();
    void CreateInOutPanel();
    void CreateModelBackgrounds();
    void CreateGraphsAndMeters();
    void CreateOverlays();
    void CreateStaticAssignments();
    void ApplyTypeIfShown();
    void ShowSideChainPanel();
    void HideSideChainPanel();

    // The model panels' part of the construction (CompressorModelPanels.cpp).
    void CreateModelPanels();
    void AddModelPanelRows(std::vector<sBindingRow>& rows);
    void ConnectModelPanelFields();
    void SetModelPanelsToStartingState();
    void SetModelPanelsStereo(bool stereo);
    void SetModelBackgroundsIn(bool in);
    void DisconnectModelRotaries();
    void ShowFerrinVUMeter(int shown);

    int mCurrentType = MODEL_MANUAL_RMS;
    bool mSideChainPanelShown = true;

    // Panels.
    cStyledPanel* mClassicPanel = nullptr;
    cStyledPanel* mParallelPanel = nullptr;
    cStyledPanel* mInOutPanel = nullptr;
    cStyledPanel* mSideChainPanel = nullptr;
    cStyledPanel* mAttackReleasePanel = nullptr;
    cImageWidget* mSkinnedBackground = nullptr;

    // The classic panel.
    cMeterWidget* mSideChainMeter = nullptr;
    cCompressorGraphWidget* mGraph = nullptr;
    cMeterWidget* mGainReductionMeter = nullptr;
    cStereoReadyMeterContainer* mOutputMeter = nullptr;
    cLabeledComponent* mKneeComponent = nullptr;
    cSwitchWidget* mKneeSwitch = nullptr;
    cLabeledComponent* mRatioComponent = nullptr;
    cLabeledComponent* mThresholdComponent = nullptr;
    cLabeledComponent* mGainComponent = nullptr;
    cLabeledComponent* mDepthComponent = nullptr;
    cLabeledComponent* mAttackComponent = nullptr;
    cLabeledComponent* mReleaseComponent = nullptr;
    cLabeledComponent* mHoldComponent = nullptr;
    cValueWidget* mRatio = nullptr;
    cValueWidget* mThreshold = nullptr;
    cValueWidget* mGain = nullptr;
    cValueWidget* mDepth = nullptr;
    cValueWidget* mAttack = nullptr;
    cValueWidget* mRelease = nullptr;
    cValueWidget* mHold = nullptr;
    cImageWidget* mPeakWatermark = nullptr;
    cImageWidget* mRMSWatermark = nullptr;
    cImageWidget* mDuckerLogo = nullptr;

    // The side-chain filter panel.
    ProcessingTabWidgets::sSideChainPanel mSideChain;

    // The parallel path panel.
    cSwitchWidget* mParallelSwitch = nullptr;
    cLabeledComponent* mDryComponent = nullptr;
    cLabeledComponent* mWetComponent = nullptr;
    cLabeledComponent* mDisabledDryComponent = nullptr;
    cLabeledComponent* mDisabledWetComponent = nullptr;
    cValueWidget* mDry = nullptr;
    cValueWidget* mWet = nullptr;
    cValueWidget* mDisabledDry = nullptr;
    cValueWidget* mDisabledWet = nullptr;

    // The in/out panel.
    cHistogramWidget* mHistogram = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    cTextDisplay* mInOutLabel = nullptr;
    cSwitchableColouredPanel* mSideChainInPanel = nullptr;
    cSwitchWidget* mSCFSwitch = nullptr;
    cSwitchWidget* mLibraryButton = nullptr;

    cCompressorTypeWatcher* mTypeWatcher = nullptr;
    cLibraryForm* mLibrary = nullptr;
    cMeterWidgetDriverWrapper* mGainReductionDriver = nullptr;
    cMeterWidgetDriverWrapper* mSideChainMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mOutputMeterDriver = nullptr;
    std::unique_ptr<sModelPanels> mModels;
};
