#include "QRVQtGUIComponents/ProcessingGraphs/LPFBand.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQGraph.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/SPlaneResponse.h"

#include <algorithm>

const QColor LPFBandSmallColour(243, 235, 40);

cLPFBand::cLPFBand(cParametricWidgetBase* owner, bool fillOnly)
    : cPFBand(owner, fillOnly)
{
    SetFreqRange(10699, 56622);
    SetColour(QColor(230, 230, 25));
    SetSmallColour(LPFBandSmallColour);
}

void cLPFBand::UpdateSPlaneCalculation(const cPEQGraph* graph)
{
    BeginRecalculation();
    const sSPlaneSection section = LowPassSection(kCurveTwoPi * UWORDToFreq(GetFrequency()), kButterworthQ);
    const int columns = int(std::min<size_t>(graph->Width(), CurveDB().size()));
    const cPEQGraph::sGainAxis axis = graph->GainAxis();
    const double* w = graph->AngularFrequencies();
    const double* wSquared = graph->SquaredAngularFrequencies();
    for (int i = 0; i < columns; ++i)
        StorePoint(axis, i, MagnitudeToDB(std::abs(section.At(w[i], wSquared[i]))));
}
