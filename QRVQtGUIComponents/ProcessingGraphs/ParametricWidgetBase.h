#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/PEQGraph.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include "QRVCommon/TickWakeList.h"

#include <memory>

class cCurveData;
class cNetObject;

// What the parametric and single-band EQ graphs share: the graph geometry, the pixel mappings
// the curves place their handles with, and the recalculation request a curve makes from any thread.
class cParametricWidgetBase : public cSingleTouchWidget
{
    Q_OBJECT

public:
    explicit cParametricWidgetBase(QWidget* parent = nullptr);
    ~cParametricWidgetBase() override;

    float GetGraphPosFromFreq(UWORD freq) const { return mGraph->GetGraphPosFromFreq(freq); }
    float GetGraphPosFromGain(double dB) const { return mGraph->GetGraphPosFromGain(dB); }
    // Marks the curve and asks for a repaint, which recomputes it; safe from any thread.
    void RequestSPlaneCalculation(cCurveData* curve);

    cPEQGraph* Graph() const { return mGraph.get(); }

    // The drivers that read the graph's values on their ticks rest between changes: every value
    // stored, from a drag or from the rack, wakes them. A driver leaves before it goes.
    void AddValueWatcher(cNetObject& watcher);
    void RemoveValueWatcher(cNetObject& watcher);
    // Any thread.
    void WakeValueWatchers();

private:
    std::unique_ptr<cPEQGraph> mGraph;
    cTickWakeList mValueWatchers;
};
