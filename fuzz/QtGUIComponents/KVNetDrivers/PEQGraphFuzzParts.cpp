#include "fuzz/QtGUIComponents/KVNetDrivers/PEQGraphFuzzParts.h"

#include "KVNet/Core/Syscall.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/ProcessingGraphs/HPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/HPFWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LPFWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SinglePEQWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SinglePEQWidgetDriver.h"
#include "QRVQtGUIComponents/ProjectLooks.h"

#include <cmath>
#include <memory>

namespace {

constexpr int kGraphBands = 4;

bool Finite(const std::vector<double>& curve)
{
    for (double dB : curve) {
        if (!std::isfinite(dB))
            return false;
    }
    return true;
}

} // namespace

struct cPEQGraphFuzzParts::sGraphs
{
    std::unique_ptr<cUILooks> mLooks;
    std::unique_ptr<cParametricWidget> mGraph;
    std::unique_ptr<cSinglePEQWidget> mSingle;

    sGraphs()
    {
        // The graphs draw with the project's fonts; a test that brought its own looks keeps them.
        mLooks = std::make_unique<cUILooks>(ProjectLooks());
        if (!mLooks->IsSetUp())
            mLooks.reset();
        mGraph = std::make_unique<cParametricWidget>(cControlData());
        mGraph->resize(748, 334);
        mGraph->Init("Fuzz PEQ Graph Widget", PEQ_MODE_INPUT_CHANNEL, "Fuzz HPF Graph Widget", "Fuzz LPF Graph Widget");
        mSingle = std::make_unique<cSinglePEQWidget>(cControlData());
        mSingle->resize(180, 120);
        mSingle->Init("Fuzz Single PEQ Graph Widget", cSinglePEQWidget::FOURTH_BAND, false);
    }
    ~sGraphs()
    {
        mSingle.reset();
        mGraph.reset();
        mLooks.reset();
    }
};

cPEQGraphFuzzParts::cPEQGraphFuzzParts()
    : mGraphs(std::make_unique<sGraphs>())
{
}

cPEQGraphFuzzParts::~cPEQGraphFuzzParts() = default;

void cPEQGraphFuzzParts::AppendHandles(std::vector<UWORD>& handles) const
{
    handles.push_back(mGraphs->mGraph->PEQDriver()->GetHandle());
    handles.push_back(mGraphs->mGraph->HPFDriver()->GetHandle());
    handles.push_back(mGraphs->mGraph->LPFDriver()->GetHandle());
    handles.push_back(mGraphs->mSingle->Driver()->GetHandle());
}

int cPEQGraphFuzzParts::ParameterCount(UWORD handle) const
{
    const cNetObject* drivers[] = {mGraphs->mGraph->PEQDriver(), mGraphs->mGraph->HPFDriver(),
                                   mGraphs->mGraph->LPFDriver(), mGraphs->mSingle->Driver()};
    for (const cNetObject* driver : drivers) {
        if (driver->GetHandle() == handle)
            return driver->GetNumberOfParameters();
    }
    return 0;
}

// Curves like the graphs' own, computed from whatever the drivers stored, as a paint would.
bool cPEQGraphFuzzParts::InRange() const
{
    const cParametricWidget& graph = *mGraphs->mGraph;
    if (graph.NumberOfBands() != kGraphBands)
        return false;
    const cPEQGraph* axes = graph.Graph();
    auto bandIsFinite = [](const cPEQBand& shown, const cPEQGraph* onAxes) {
        cPEQBand probe(nullptr);
        const UBYTE type = shown.GetEQType();
        probe.SetAvailableEQTypes(1, &type);
        probe.SetGainValue(shown.GetGain());
        probe.SetFrequencyValue(shown.GetFrequency());
        probe.SetWidthValue(shown.GetWidth());
        probe.SetBandPassFreq(shown.GetBandPassFreq());
        probe.SetBandPass(shown.IsBandPass());
        probe.SetPixelWidth(onAxes);
        probe.UpdateSPlaneCalculation(onAxes);
        return Finite(probe.CurveDB());
    };
    for (int band = 0; band < kGraphBands; ++band) {
        if (!bandIsFinite(*graph.Band(band), axes))
            return false;
    }
    cHPFBand highPass(nullptr, false);
    highPass.SetHPFType(graph.HPFBand()->GetHPFType());
    highPass.SetPFFreq(graph.GetHPFGraphFreq());
    highPass.SetPixelWidth(axes);
    highPass.UpdateSPlaneCalculation(axes);
    cLPFBand lowPass(nullptr, false);
    lowPass.SetPFFreq(graph.GetLPFGraphFreq());
    lowPass.SetPixelWidth(axes);
    lowPass.UpdateSPlaneCalculation(axes);
    return Finite(highPass.CurveDB()) && Finite(lowPass.CurveDB()) &&
           bandIsFinite(*mGraphs->mSingle->Band(), mGraphs->mSingle->Graph());
}
