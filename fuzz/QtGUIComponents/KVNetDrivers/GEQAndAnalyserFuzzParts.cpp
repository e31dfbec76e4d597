#include "fuzz/QtGUIComponents/KVNetDrivers/GEQAndAnalyserFuzzParts.h"

#include "KVNet/Core/RegistryRouter.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetBase.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetBase.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SonogramMeteringNetObject.h"

#include <QObject>

#include <algorithm>

namespace {

constexpr UBYTE kGEQBands = 28;
// The response graph's analyser: two bands below the GEQ's.
constexpr UBYTE kRTABands = kGEQBands + 2;

class cFuzzGEQ : public cGraphicEQWidgetBase
{
public:
    void SetName(const char*) override {}
    void SetBypassed(bool) override {}
    void SetGraphData(int band, SLONG, SLONG, SLONG, SLONG, SLONG) override
    {
        mInRange = mInRange && band >= 0 && band < kGEQBands;
    }
    void RequestInvalidateGraph() override {}
    bool mInRange = true;
};

class cFuzzRTA : public cRTAWidgetBase
{
public:
    cFuzzRTA()
        : cRTAWidgetBase(cControlData())
    {
    }
    void NewMeterValue(UBYTE band, GAIN) override { mInRange = mInRange && band < kRTABands; }
    void ShowPeakBand(UBYTE) override { mInRange = mInRange && IsPeakBandShown(); }
    void HidePeakBand(UBYTE) override {}
    bool Consistent() const { return mInRange && (IsPeakBandShown() || GetPeakBand() == kNoPeakBand); }
    bool mInRange = true;
};

bool OddPointsBetweenBands(const sSonogramData& frame)
{
    for (int k = 1; k < sSonogramData::kBands; ++k) {
        const SWORD low = std::min(frame.mLevels[size_t(2 * k - 2)], frame.mLevels[size_t(2 * k)]);
        const SWORD high = std::max(frame.mLevels[size_t(2 * k - 2)], frame.mLevels[size_t(2 * k)]);
        const SWORD odd = frame.mLevels[size_t(2 * k - 1)];
        if (odd < low || odd > high)
            return false;
    }
    return true;
}

} // namespace

struct cGEQAndAnalyserFuzzParts::sWidgets
{
    cFuzzGEQ mGEQ;
    cFuzzRTA mRTA;
    cSonogramMeteringNetObject mSonogram{"Fuzz Sonogram Metering"};
    bool mFramesInRange = true;

    sWidgets()
    {
        mGEQ.CreateDriver("Fuzz GEQ", kGEQBands);
        mRTA.CreateDriver("Fuzz", kRTABands);
        auto check = [this](sSonogramData frame) { mFramesInRange = mFramesInRange && OddPointsBetweenBands(frame); };
        QObject::connect(&mSonogram, &cSonogramMeteringNetObject::SonogramDataLeft, check);
        QObject::connect(&mSonogram, &cSonogramMeteringNetObject::SonogramDataRight, check);
    }
};

cGEQAndAnalyserFuzzParts::cGEQAndAnalyserFuzzParts()
    : mWidgets(std::make_unique<sWidgets>())
{
}

cGEQAndAnalyserFuzzParts::~cGEQAndAnalyserFuzzParts() = default;

void cGEQAndAnalyserFuzzParts::AppendHandles(std::vector<UWORD>& handles) const
{
    handles.push_back(mWidgets->mGEQ.GetGraphicEQDriver()->GetHandle());
    handles.push_back(mWidgets->mRTA.GetDriver()->GetHandle());
    handles.push_back(mWidgets->mSonogram.GetHandle());
}

bool cGEQAndAnalyserFuzzParts::InRange() const
{
    return mWidgets->mGEQ.mInRange && mWidgets->mRTA.Consistent() && mWidgets->mFramesInRange;
}
