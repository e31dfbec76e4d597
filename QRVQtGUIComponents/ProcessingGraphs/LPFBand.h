#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/PFBand.h"

// The channel's second-order Butterworth low-pass filter.
class cLPFBand : public cPFBand
{
public:
    cLPFBand(cParametricWidgetBase* owner, bool fillOnly);

    // Drawn whatever its visible flag says; the widget leaves hidden ones unpainted.
    void UpdateSPlaneCalculation(const cPEQGraph* graph) override;
};

// The compact filter strips' fill of the low-pass curve.
extern const QColor LPFBandSmallColour;
