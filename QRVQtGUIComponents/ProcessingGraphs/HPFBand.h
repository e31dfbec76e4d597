#pragma once

#include "QRVQtGUIComponents/ProcessingGraphs/PFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricEqTypes.h"

// The channel's high-pass filter: Butterworth of order 2, 3 or 4, or a third-order Bessel.
class cHPFBand : public cPFBand
{
public:
    cHPFBand(cParametricWidgetBase* owner, bool fillOnly);

    void UpdateSPlaneCalculation(const cPEQGraph* graph) override;

    eHighPassType GetHPFType() const { return mType.load(); }
    void SetHPFType(eHighPassType type);

private:
    std::atomic<eHighPassType> mType{HPF_12DB_BUTTERWORTH};
};

// The compact filter strips' fill of the high-pass curve.
extern const QColor HPFBandSmallColour;
