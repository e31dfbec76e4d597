#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/CurveData.h"

// A pass-filter curve of the graph: visible or hidden by the form, bypassed by the rack, drawn
// outlined or, for the fill-only filters of the input channel graph, only filled.
class cPFBand : public cCurveData
{
public:
    cPFBand(cParametricWidgetBase* owner, bool fillOnly);

    void SetVisible(bool visible);
    void SetBypassed(bool bypassed);
    void SetSmallColour(QColor colour);
    // Moves the handle with the frequency.
    void SetPFFreq(UWORD freq);

    UWORD GetGraphFreq() const { return GetFrequency(); }
    bool IsVisible() const { return mVisible.load(); }
    bool IsBypassed() const { return mBypassed.load(); }
    bool IsFillOnly() const { return mFillOnly; }
    QColor SmallColour() const;

private:
    QColor mSmallColour;
    std::atomic<bool> mVisible{true};
    std::atomic<bool> mBypassed{false};
    const bool mFillOnly;
};
