#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraph.h"
#include "TouchScreen/Forms/Processing/ProcessingTabForm.h"
#include "TouchScreen/Forms/Processing/ProcessingTabWidgets.h"

class cChannel;
class cGateGraphWidget;
class cGateTypeWatcher;
class cHistogramWidget;
class cImageWidget;
class cLabeledComponent;
class cLibraryForm;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cSideChainSelectPopup;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;

// The Gate tab of inputs: the selected input's gate, or ducker, with its side-chain filter,
// graph, meters and gain-reduction history. Every control is linked once, at construction, to the
// surface's channel selector, which carries the selected input's gate, and the meters to the
// local metering repeater; a channel change only moves the history, the side-chain popup and the
// permission block. The gate type lays the same controls out as a gate or as a ducker.
class cGateForm : public cProcessingTabForm
{
    Q_OBJECT

public:
    explicit cGateForm(const cControlData& controlData, QWidget* parent = nullptr);
    ~cGateForm() override;

    void AboutToShowForm() override;

    int GetCurrentGateType() const { return mCurrentGateType; }
    cGateTypeWatcher* GetTypeWatcher() const { return mTypeWatcher; }
    cGateGraphWidget* GetGraph() const { return mGateGraph; }
    cParametricWidget* GetSideChainGraph() const { return mSideChain.mGraph; }
    cSideChainSelectPopup* GetSideChainPopup() const { return mSideChain.mPopup; }
    cLibraryForm* GetLibrary() const { return mLibrary; }
    cSwitchWidget* GetLibraryButton() const { return mLibraryButton; }
    cSwitchWidget* GetSourceButton() const { return mSideChain.mSourceButton; }
    cLabeledComponent* GetInOutComponent() const { return mInOutComponent; }
    cTextDisplay* GetInOutLabel() const { return mInOutLabel; }
    cImageWidget* GetDuckerLogo() const { return mDuckerLogo; }
    cHistogramWidget* GetHistogram() const { return mHistogram; }
    cValueWidget* GetThresholdField() const { return mThreshold; }
    cValueWidget* GetDepthField() const { return mDepth; }
    cValueWidget* GetHPFField() const { return mSideChain.mHPF; }
    cValueWidget* GetLPFField() const { return mSideChain.mLPF; }

Q_SIGNALS:
    void RequestGraphDragPointSelection(cGateGraph::eGateDragPoint DragPoint);
    void RequestSideChainGraphBandSelection(UBYTE Band);

public Q_SLOTS:
    void GraphDragPointSelected(cGateGraph::eGateDragPoint DragPoint);
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);
    void SideChainGraphBandSelected(SBYTE Band);
    void SideChainGraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);
    void GateTypeChanged();

protected:
    bool TakesChannel(const cChannel* channel) const override;
    void ChannelChanged(cChannel* previous) override;

private:
    void CreateUI();
    void CreateSideChainGraphPanel();
    void CreateGateGraphPanel();
    void CreateStaticAssignments();
    void SetToGateType();
    void ApplyTypeIfShown();

    int mCurrentGateType = 0;

    cStyledPanel* mSideChainPanel = nullptr;
    cStyledPanel* mGatePanel = nullptr;
    cStyledPanel* mBottomPanel = nullptr;
    ProcessingTabWidgets::sSideChainPanel mSideChain;
    cImageWidget* mDuckerLogo = nullptr;
    cLabeledComponent* mThresholdComponent = nullptr;
    cLabeledComponent* mDepthComponent = nullptr;
    cLabeledComponent* mAttackComponent = nullptr;
    cLabeledComponent* mHoldComponent = nullptr;
    cLabeledComponent* mReleaseComponent = nullptr;
    cValueWidget* mThreshold = nullptr;
    cValueWidget* mDepth = nullptr;
    cValueWidget* mAttack = nullptr;
    cValueWidget* mHold = nullptr;
    cValueWidget* mRelease = nullptr;
    cMeterWidget* mGainReductionMeter = nullptr;
    cMeterWidget* mSideChainMeter = nullptr;
    cGateGraphWidget* mGateGraph = nullptr;
    cHistogramWidget* mHistogram = nullptr;
    cLabeledComponent* mInOutComponent = nullptr;
    cTextDisplay* mInOutLabel = nullptr;
    cSwitchWidget* mInOutSwitch = nullptr;
    cSwitchWidget* mLibraryButton = nullptr;

    cGateTypeWatcher* mTypeWatcher = nullptr;
    cLibraryForm* mLibrary = nullptr;
    cMeterWidgetDriverWrapper* mGainReductionDriver = nullptr;
    cMeterWidgetDriverWrapper* mSideChainMeterDriver = nullptr;
};
