#pragma once

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Processing/ProcessingTabForm.h"

#include <memory>

class cBindingTable;
class cCPRHighlightWidget;
class cListSelectionWidget;
class cListenHighlightWidget;
class cParametricWidget;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchWidget;
class cValueWidget;
struct Ui_cFiltersForm;

// The Filter tab of inputs: a graph of the high-pass and low-pass filters over an HPF panel
// (In, frequency, slope) and an LPF panel (In, frequency). Everything is linked once, at
// construction, to the surface's channel selector, which carries the selected input's filters;
// the form itself does not follow the channel.
class cFiltersForm : public cProcessingTabForm
{
    Q_OBJECT

public:
    explicit cFiltersForm(const cControlData& controlData, QWidget* parent = nullptr);
    ~cFiltersForm() override;

    // The surface asks for a filter frequency on the rotary; only while the tab shows.
    void TryToTFTConnectFilter(bool lpf);
    // -1 until a request was taken, else 0 for the high-pass and 1 for the low-pass filter.
    int LastFilterConnected() const { return mLastFilter; }

    cParametricWidget* GetGraph() const { return mGraph; }
    cValueWidget* GetHPFFrequency() const;
    cValueWidget* GetLPFFrequency() const;
    cSwitchWidget* GetHPFInSwitch() const;
    cSwitchWidget* GetLPFInSwitch() const;
    cListSelectionWidget* GetSlopeList() const { return mSlopeList; }

Q_SIGNALS:
    void RequestHPFGraphBandSelection();
    void RequestLPFGraphBandSelection();

public Q_SLOTS:
    void HPFGraphBandSelected();
    void LPFGraphBandSelected();
    void GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);

private:
    void CreateUI();
    void CreateStaticAssignments(UBYTE remove);

    std::unique_ptr<Ui_cFiltersForm> mUi;
    cParametricWidget* mGraph = nullptr;
    cListSelectionWidget* mSlopeList = nullptr;
    int mLastFilter = -1;
};
