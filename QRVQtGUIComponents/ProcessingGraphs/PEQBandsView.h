#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"

class QPainter;

// The parametric graph as a view without handles or filters: every band's filled curve and their
// outlined sum over the scale, with minor grid lines dimmed. A view may draw a layer of its own
// between the scale and the curves: the analyser view draws its bars there.
class cPEQBandsView : public cParametricWidget
{
    Q_OBJECT

public:
    cPEQBandsView(const cControlData& controlData, QWidget* parent = nullptr);

protected:
    // Init for a view: false when the graph was set up before (the graph's Init traces it).
    bool InitView(const char* name, ePEQModes mode);
    // The analyser's bars between the scale and the curves; a view without an analyser has none.
    virtual void PaintRTA(QPainter&) {}
    void paintEvent(QPaintEvent* event) override;
};
