#include "QRVQtGUIComponents/ProcessingGraphs/HPFBand.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQGraph.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/SPlaneResponse.h"

#include <algorithm>

const QColor HPFBandSmallColour(110, 189, 70);

namespace {

// The pole pairs of the fourth-order Butterworth and the third-order Bessel normalised to -3 dB
// at the corner.
constexpr double kButterworth4LowQ = 0.541196100146;
constexpr double kButterworth4HighQ = 1.306562964876;
constexpr double kBesselRealPole = 1.32267579991;
constexpr double kBesselPairRadius = 1.44761713315;
constexpr double kBesselPairQ = 0.691046625825;

} // namespace

cHPFBand::cHPFBand(cParametricWidgetBase* owner, bool fillOnly)
    : cPFBand(owner, fillOnly)
{
    SetFreqRange(10699, 41314);
    SetColour(QColor(60, 230, 60));
    SetSmallColour(HPFBandSmallColour);
}

void cHPFBand::SetHPFType(eHighPassType type)
{
    if (mType.exchange(type) == type)
        return;
    NoteValueStored();
    if (IsSized())
        RequestRecalculation();
}

void cHPFBand::UpdateSPlaneCalculation(const cPEQGraph* graph)
{
    BeginRecalculation();
    const int columns = int(std::min<size_t>(graph->Width(), CurveDB().size()));
    const cPEQGraph::sGainAxis axis = graph->GainAxis();
    if (!IsVisible()) {
        for (int i = 0; i < columns; ++i)
            StorePoint(axis, i, 0.0);
        return;
    }
    const double w0 = kCurveTwoPi * UWORDToFreq(GetFrequency());
    sSPlaneSection first;
    sSPlaneSection second;
    bool twoSections = true;
    switch (GetHPFType()) {
    case HPF_18DB_BUTTERWORTH:
        first = FirstOrderHighPassSection(w0);
        second = HighPassSection(w0, 1.0);
        break;
    case HPF_24DB_BUTTERWORTH:
        first = HighPassSection(w0, kButterworth4LowQ);
        second = HighPassSection(w0, kButterworth4HighQ);
        break;
    case HPF_18DB_BESSEL:
        first = FirstOrderHighPassSection(w0 / kBesselRealPole);
        second = HighPassSection(w0 / kBesselPairRadius, kBesselPairQ);
        break;
    default:
        first = HighPassSection(w0, kButterworthQ);
        twoSections = false;
        break;
    }
    const double* w = graph->AngularFrequencies();
    const double* wSquared = graph->SquaredAngularFrequencies();
    for (int i = 0; i < columns; ++i) {
        std::complex<double> h = first.At(w[i], wSquared[i]);
        if (twoSections)
            h *= second.At(w[i], wSquared[i]);
        StorePoint(axis, i, MagnitudeToDB(std::abs(h)));
    }
}
