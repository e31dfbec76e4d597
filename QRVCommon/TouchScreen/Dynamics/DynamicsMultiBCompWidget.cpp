#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/DynamicsProgramDefines.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompOverallGainCurveWidget.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompSPlanePEQBand.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QMutexLocker>

#include <cmath>

namespace {
// Each band's sections in the four- and three-band sets.
const UBYTE kBand0Sections[] = {0, 1};
const UBYTE kBand1Sections[] = {2, 3, 4, 5};
const UBYTE kBand2FourSections[] = {6, 7, 8, 9};
const UBYTE kBand2ThreeSections[] = {6, 7};
const UBYTE kBand3FourSections[] = {10, 11};
const UBYTE kBand3ThreeSections[] = {6, 7};

struct sMBCBandLook
{
    QColor mBand;
    QColor mFillTop;
    QColor mFillBottom;
};
const sMBCBandLook kMBCBandLooks[NUMBER_OF_PMBCBST] = {
    {{194, 0, 149, 255}, {255, 82, 189, 120}, {195, 0, 149, 120}},
    {{0, 206, 189, 255}, {159, 221, 189, 120}, {0, 206, 189, 120}},
    {{0, 60, 255, 255}, {54, 101, 255, 120}, {0, 60, 255, 120}},
    {{255, 57, 0, 255}, {255, 131, 52, 120}, {255, 57, 0, 120}},
};

// The drag range of the band gains: -6.5 dB to +18 dB in 1/256 dB.
constexpr SWORD kGainDragMin = -1664;
constexpr SWORD kGainDragMax = 4608;
// Neighbouring crossovers stay this factor apart; downward pushes use the rounded inverse.
constexpr double kApartUp = 2.414;
constexpr double kApartDown = 0.414;
constexpr double kTwoPiGrid = 2.0 * 3.141592654;

const sPelmoParameterType& FreqType(int crossover)
{
    return cDynamicsProgramDefines::GetParameterType(ePelmoParamType(PPT_MBC_FREQ_1 + crossover));
}

UWORD LimitFreq(int crossover, UWORD value)
{
    const sPelmoParameterType& type = FreqType(crossover);
    return cDynamicsProgramDefines::RangeLimitValue(value, type.mMin, type.mMax);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// The graph

cDynamicsMultiBCompWidget::cDynamicsMultiBCompWidget(iDynamicsMultiBCompFreqDriver* freqDriver,
                                                     iDynamicsMultiBCompGainDriver* gainDriver, const char* meterName,
                                                     const sGraphStyleData* style,
                                                     const sGainFreqGraphLineDataWithLegend* lineData, QWidget* parent)
    : QWidget(parent)
{
    for (int c = 0; c < NUMBER_OF_DMBCFP; ++c)
        mFreqs[c] = FreqType(c).mMin;
    for (int i = 0; i < 8; ++i)
        mThreeBandSections[i] = new cDynamicsMultiBCompSPlanePEQBand(UBYTE(i), UBYTE(i < 2 ? 0 : (i < 6 ? 1 : 3)));
    for (int i = 0; i < 12; ++i)
        mFourBandSections[i] = new cDynamicsMultiBCompSPlanePEQBand(UBYTE(i), UBYTE((i + 2) / 4));
    mBands[0] = new cDynamicsMultiBCompBand(this, kBand0Sections, 2, kBand0Sections, 2, PMBCBST_LF);
    mBands[1] = new cDynamicsMultiBCompBand(this, kBand1Sections, 4, kBand1Sections, 4, PMBCBST_LM);
    mBands[2] = new cDynamicsMultiBCompBand(this, kBand2FourSections, 4, kBand2ThreeSections, 2, PMBCBST_HM);
    mBands[3] = new cDynamicsMultiBCompBand(this, kBand3FourSections, 2, kBand3ThreeSections, 2, PMBCBST_HF);
    for (int b = 0; b < NUMBER_OF_PMBCBST; ++b) {
        mBands[b]->SetRange(kGainDragMin, kGainDragMax);
        const sMBCBandLook& look = kMBCBandLooks[b];
        mBands[b]->SetColours(look.mBand, look.mBand, look.mFillTop, look.mFillBottom);
    }
    mCrossOverWidget = new cDynamicsMultiBCompCrossOverWidget(freqDriver, this, style, lineData);
    mGainCurveWidget = new cDynamicsMultiBCompOverallGainCurveWidget(gainDriver, this, style, lineData, meterName);
    Resizeing();
}

cDynamicsMultiBCompWidget::~cDynamicsMultiBCompWidget()
{
    // The sub-widgets read the bands while they go; delete them first.
    delete mGainCurveWidget;
    delete mCrossOverWidget;
    for (cDynamicsMultiBCompSPlanePEQBand* section : mThreeBandSections)
        delete section;
    for (cDynamicsMultiBCompSPlanePEQBand* section : mFourBandSections)
        delete section;
    for (cDynamicsMultiBCompBand* band : mBands)
        delete band;
    delete[] mOmega;
    delete[] mOmegaSquared;
}

UWORD cDynamicsMultiBCompWidget::GetFreq(eDynMBCFreqParam crossover) const
{
    return crossover >= 0 && crossover < NUMBER_OF_DMBCFP ? mFreqs[crossover] : 0;
}

cDynamicsMultiBCompSPlanePEQBand* cDynamicsMultiBCompWidget::GetSection(int index) const
{
    if (index < 0 || index >= GetSectionCount())
        return nullptr;
    return mThreeBand ? mThreeBandSections[index] : mFourBandSections[index];
}

int cDynamicsMultiBCompWidget::GetSectionCount() const
{
    return mThreeBand ? 8 : 12;
}

double cDynamicsMultiBCompWidget::GetGraphPosFromFreq(UWORD freq, UWORD pixelWidth)
{
    return double(pixelWidth) * (double(freq) - kDynamicsGraphFreqMin) / double(kDynamicsGraphFreqMax - kDynamicsGraphFreqMin);
}

UWORD cDynamicsMultiBCompWidget::GetFreqFromGraphPos(int x, UWORD pixelWidth)
{
    if (pixelWidth == 0)
        return kDynamicsGraphFreqMin;
    return UWORD(kDynamicsGraphFreqMin + (long(x) * (kDynamicsGraphFreqMax - kDynamicsGraphFreqMin)) / long(pixelWidth));
}

void cDynamicsMultiBCompWidget::resizeEvent(QResizeEvent*)
{
    Resizeing();
    RepaintBoth();
}

void cDynamicsMultiBCompWidget::Resizeing()
{
    const int W = width();
    const int H = height();
    const int split = int(0.75 * H);
    mGainCurveWidget->setGeometry(QRect(QPoint(0, 0), QPoint(W - 1, split - 1)));
    mCrossOverWidget->setGeometry(QRect(QPoint(0, split), QPoint(W - 1, H - 1)));
    InitBasedOnSize();
    MarkActiveSectionsDirty();
    mCrossOverWidget->SetScaleDirty();
    mGainCurveWidget->SetScaleDirty();
}

void cDynamicsMultiBCompWidget::InitBasedOnSize()
{
    mPixelWidth = UWORD(qMax(0, width()) + 1);
    mCrossOverPixelsPerDb = qMax(1, mCrossOverWidget->height()) / 6.0;
    mGainPixelsPerDb = qMax(1, mGainCurveWidget->height()) / 44.0;
    delete[] mOmega;
    delete[] mOmegaSquared;
    mOmega = new double[mPixelWidth];
    mOmegaSquared = new double[mPixelWidth];
    for (int i = 0; i < mPixelWidth; ++i) {
        const UWORD v = UWORD(kDynamicsGraphFreqMin +
                              (long(kDynamicsGraphFreqMax - kDynamicsGraphFreqMin) * i) / long(mPixelWidth));
        const double w = UWORDToFreq(v) * kTwoPiGrid;
        mOmega[i] = w;
        mOmegaSquared[i] = w * w;
    }
    for (cDynamicsMultiBCompSPlanePEQBand* section : mThreeBandSections)
        section->SetPixelWidth(mPixelWidth);
    for (cDynamicsMultiBCompSPlanePEQBand* section : mFourBandSections)
        section->SetPixelWidth(mPixelWidth);
    for (cDynamicsMultiBCompBand* band : mBands)
        band->SetPixelWidth(mPixelWidth);
    mGainCurveWidget->SetPixelWidth(mPixelWidth);
    UpdateFreqPositions(true);
}

void cDynamicsMultiBCompWidget::UpdateFreqPositions(bool sections)
{
    auto toX = [this](UWORD f) {
        return int((double(f) - kDynamicsGraphFreqMin) * mPixelWidth / double(kDynamicsGraphFreqMax - kDynamicsGraphFreqMin));
    };
    const int x1 = toX(mFreqs[DMBCFP_LOWER]);
    const int x2 = toX(mFreqs[DMBCFP_MIDDLE]);
    const int x3 = toX(mFreqs[DMBCFP_UPPER]);
    mBands[0]->SetDragPointX(x1 / 2);
    if (mThreeBand) {
        mBands[1]->SetDragPointX(x1 + (x3 - x1) / 2);
    } else {
        mBands[1]->SetDragPointX(x1 + (x2 - x1) / 2);
        mBands[2]->SetDragPointX(x2 + (x3 - x2) / 2);
    }
    mBands[3]->SetDragPointX(x3 + (int(mPixelWidth) - x3) / 2);
    for (int b = 0; b < NUMBER_OF_PMBCBST; ++b) {
        if (IsBandActive(b))
            mGainCurveWidget->UpdateTextHover(ePelmoMBCBandSubType(b), true);
    }
    mCrossOverWidget->SetFreqDragPoints(x1, x2, x3);
    mCrossOverWidget->SetFreqValues(mFreqs[0], mFreqs[1], mFreqs[2], !sections);
    if (sections) {
        GiveSectionsFreq(DMBCFP_LOWER);
        GiveSectionsFreq(DMBCFP_MIDDLE);
        GiveSectionsFreq(DMBCFP_UPPER);
    }
}

void cDynamicsMultiBCompWidget::GiveSectionsFreq(eDynMBCFreqParam crossover)
{
    QMutexLocker lock(&mLock);
    int first = -1;
    if (mThreeBand) {
        if (crossover == DMBCFP_LOWER)
            first = 0;
        else if (crossover == DMBCFP_UPPER)
            first = 4;
    } else if (crossover >= 0 && crossover < NUMBER_OF_DMBCFP) {
        first = 4 * int(crossover);
    }
    if (first < 0)
        return;
    cDynamicsMultiBCompSPlanePEQBand* const* set = mThreeBand ? mThreeBandSections : mFourBandSections;
    for (int i = first; i < first + 4; ++i)
        set[i]->SetFreq(mFreqs[crossover]);
}

void cDynamicsMultiBCompWidget::MarkActiveSectionsDirty()
{
    QMutexLocker lock(&mLock);
    for (int i = 0; i < GetSectionCount(); ++i)
        GetSection(i)->SetSPlaneStructDirty();
}

void cDynamicsMultiBCompWidget::RepaintBoth()
{
    cDrawingUtility::Update(mCrossOverWidget);
    cDrawingUtility::Update(mGainCurveWidget);
}

void cDynamicsMultiBCompWidget::SetNumberOfActiveBands(bool threeBand, UWORD lower, UWORD middle, UWORD upper)
{
    if (threeBand == mThreeBand)
        return;
    {
        QMutexLocker lock(&mLock);
        mThreeBand = threeBand;
    }
    mGainCurveWidget->HideBand3TextHover(threeBand);
    mCrossOverWidget->HideFreq2TextHover(threeBand);
    mFreqs[DMBCFP_LOWER] = lower;
    mFreqs[DMBCFP_MIDDLE] = middle;
    mFreqs[DMBCFP_UPPER] = upper;
    UpdateFreqPositions(true);
    MarkActiveSectionsDirty();
    // The bands' crossover responses come from the other set now.
    for (cDynamicsMultiBCompBand* band : mBands)
        band->mCrossOverFunctionDirty = true;
    RepaintBoth();
}

// Writes a frequency back only when the rule moved it, so a value that stays is not truncated
// through Hz and back.
static void WriteHz(UWORD& value, double startHz, double resultHz)
{
    if (resultHz != startHz)
        value = FreqToUWORD(resultHz);
}

void cDynamicsMultiBCompWidget::RangeLimitThreeBandFreqs(eDynMBCFreqParam changed, UWORD& lower, UWORD& upper)
{
    const double min6 = UWORDToFreq(FreqType(0).mMin);
    const double max8 = UWORDToFreq(FreqType(2).mMax);
    const double L = UWORDToFreq(lower);
    const double U = UWORDToFreq(upper);
    if (changed == DMBCFP_LOWER) {
        double newL = L;
        if (U < kApartUp * L) {
            const double newU = qMin(max8, kApartUp * L);
            WriteHz(upper, U, newU);
            newL = qMin(kApartDown * newU, L);
        }
        WriteHz(lower, L, newL);
    } else if (changed == DMBCFP_UPPER) {
        double newU = U;
        if (L > kApartDown * U) {
            const double newL = qMax(min6, kApartDown * U);
            WriteHz(lower, L, newL);
            newU = qMax(kApartUp * newL, U);
        }
        WriteHz(upper, U, newU);
    }
}

void cDynamicsMultiBCompWidget::RangeLimitFourBandFreqs(eDynMBCFreqParam changed, UWORD& lower, UWORD& middle,
                                                        UWORD& upper)
{
    const double min6 = UWORDToFreq(FreqType(0).mMin);
    const double min7 = UWORDToFreq(FreqType(1).mMin);
    const double max7 = UWORDToFreq(FreqType(1).mMax);
    const double max8 = UWORDToFreq(FreqType(2).mMax);
    const double L = UWORDToFreq(lower);
    const double M = UWORDToFreq(middle);
    const double U = UWORDToFreq(upper);
    switch (changed) {
    case DMBCFP_LOWER: {
        double newL = L;
        if (M < kApartUp * L) {
            double newM = qMin(max7, kApartUp * L);
            if (U < kApartUp * newM) {
                const double newU = qMin(max8, kApartUp * newM);
                WriteHz(upper, U, newU);
                newM = qMin(kApartDown * newU, newM);
            }
            WriteHz(middle, M, newM);
            newL = qMin(kApartDown * newM, L);
        }
        WriteHz(lower, L, newL);
        break;
    }
    case DMBCFP_UPPER: {
        double newU = U;
        if (M > kApartDown * U) {
            double newM = qMax(min7, kApartDown * U);
            if (L > kApartDown * newM) {
                const double newL = qMax(min6, kApartDown * newM);
                WriteHz(lower, L, newL);
                newM = qMax(kApartUp * newL, newM);
            }
            WriteHz(middle, M, newM);
            newU = qMax(kApartUp * newM, U);
        }
        WriteHz(upper, U, newU);
        break;
    }
    case DMBCFP_MIDDLE: {
        double newM = M;
        if (L > kApartDown * M) {
            const double newL = qMax(min6, kApartDown * M);
            WriteHz(lower, L, newL);
            newM = qMax(kApartUp * newL, M);
        } else if (U < kApartUp * M) {
            const double newU = qMin(max8, kApartUp * M);
            WriteHz(upper, U, newU);
            newM = qMin(kApartDown * newU, M);
        }
        WriteHz(middle, M, newM);
        break;
    }
    default:
        break;
    }
}

UWORD cDynamicsMultiBCompWidget::SetBandFreqs(eDynMBCFreqParam changed, UWORD lower, UWORD middle, UWORD upper)
{
    if (mThreeBand)
        RangeLimitThreeBandFreqs(changed, lower, upper);
    else
        RangeLimitFourBandFreqs(changed, lower, middle, upper);
    mFreqs[DMBCFP_LOWER] = LimitFreq(DMBCFP_LOWER, lower);
    mFreqs[DMBCFP_MIDDLE] = LimitFreq(DMBCFP_MIDDLE, middle);
    mFreqs[DMBCFP_UPPER] = LimitFreq(DMBCFP_UPPER, upper);
    UpdateFreqPositions(false);
    GiveSectionsFreq(changed);
    RepaintBoth();
    if (changed == DMBCFP_UPPER || changed == DMBCFP_MIDDLE)
        return mFreqs[changed];
    return mFreqs[DMBCFP_LOWER];
}

void cDynamicsMultiBCompWidget::SetMBCSlopeMode(ePelmoMBCompSlopeMode mode)
{
    // A mode past the three is stored as given: the sections' coefficients then trace it and
    // use "Slope 6".
    if (mode != mSlopeMode) {
        {
            QMutexLocker lock(&mLock);
            mSlopeMode = mode;
        }
        MarkActiveSectionsDirty();
    }
    RepaintBoth();
}

bool cDynamicsMultiBCompWidget::CheckBand(ePelmoMBCBandSubType band, const char* function) const
{
    if (band < NUMBER_OF_PMBCBST)
        return true;
    DebugErrTrace("QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompWidget", __LINE__, function,
                  "Band out of range! MBCBand: %d", int(band));
    return false;
}

void cDynamicsMultiBCompWidget::SetMBCBandIn(ePelmoMBCBandSubType band, bool in)
{
    // Checked as SetGain is, though the editor passes bands 1 to 4 only: a band past the fourth
    // would index beyond the bands.
    if (!CheckBand(band, "void cDynamicsMultiBCompWidget::SetMBCBandIn(ePelmoMBCBandSubType, bool)"))
        return;
    cDynamicsMultiBCompBand* b = mBands[band];
    if (b->mIn == in)
        return;
    b->mIn = in;
    {
        QMutexLocker lock(&b->mStaticMutex);
        b->mStaticFunctionDirty = true;
    }
    RepaintBoth();
}

void cDynamicsMultiBCompWidget::SetGain(ePelmoMBCBandSubType band, UWORD gain)
{
    if (!CheckBand(band, "void cDynamicsMultiBCompWidget::SetGain(ePelmoMBCBandSubType, UWORD)"))
        return;
    if (mBands[band]->SetGain(gain)) {
        mGainCurveWidget->UpdateTextHover(band, false);
        cDrawingUtility::Update(mGainCurveWidget);
    }
}

void cDynamicsMultiBCompWidget::SetThreshold(ePelmoMBCBandSubType band, double threshold)
{
    if (!CheckBand(band, "void cDynamicsMultiBCompWidget::SetThreshold(ePelmoMBCBandSubType, double)"))
        return;
    if (mBands[band]->SetThreshold((threshold - 4608.0) / 256.0))
        cDrawingUtility::Update(mGainCurveWidget);
}

void cDynamicsMultiBCompWidget::SetRatio(ePelmoMBCBandSubType band, UWORD ratio)
{
    if (!CheckBand(band, "void cDynamicsMultiBCompWidget::SetRatio(ePelmoMBCBandSubType, UWORD)"))
        return;
    // A ratio past the table (a value from outside the editor's range) is refused rather than
    // drawn with the table's last entry.
    if (ratio >= cDynamicsMultiBCompBand::kRatioIndexes) {
        DebugErrTrace(TRACE_HERE, "Ratio out of range! MBCRatio: %d", int(ratio));
        return;
    }
    if (mBands[band]->SetRatioMultiplier(cDynamicsMultiBCompBand::RatioMultiplierForIndex(ratio)))
        cDrawingUtility::Update(mGainCurveWidget);
}

void cDynamicsMultiBCompWidget::SetBypass(bool bypass)
{
    mCrossOverWidget->SetBypass(bypass);
    mGainCurveWidget->SetBypass(bypass);
}

void cDynamicsMultiBCompWidget::SetDrawDragPoints(bool show)
{
    mCrossOverWidget->SetDrawDragPoints(show);
    mGainCurveWidget->SetDrawDragPoints(show);
}

void cDynamicsMultiBCompWidget::DeSelectGainBand()
{
    mGainCurveWidget->SelectBand(-1);
}

void cDynamicsMultiBCompWidget::DeSelectFreq()
{
    mCrossOverWidget->SelectFreq(-1);
}

void cDynamicsMultiBCompWidget::SelectTFTBand(ePelmoMBCBandSubType band)
{
    // Checked as SetGain is, though the editor passes bands 1 to 4 only: a band past the fourth
    // would index beyond the bands.
    if (!CheckBand(band, "void cDynamicsMultiBCompWidget::SelectTFTBand(ePelmoMBCBandSubType)"))
        return;
    mGainCurveWidget->SetTFTBand(band, false);
}

void cDynamicsMultiBCompWidget::SelectAllTFTBands()
{
    mGainCurveWidget->SetTFTBand(-1, true);
}

void cDynamicsMultiBCompWidget::DeSelectTFTBand()
{
    mGainCurveWidget->SetTFTBand(-1, false);
}

void cDynamicsMultiBCompWidget::SetFreqsTFTActive(bool lower, bool middle, bool upper)
{
    mCrossOverWidget->SetFreqsTFTActive(lower, middle, upper);
}

// ---------------------------------------------------------------------------------------------
// The computations behind the dirty flags

void cDynamicsMultiBCompWidget::UpdatePEQBBands()
{
    {
        QMutexLocker lock(&mLock);
        for (int i = 0; i < GetSectionCount(); ++i)
            GetSection(i)->UpdateSPlaneStruct(mSlopeMode);
    }
    for (int i = 0; i < GetSectionCount(); ++i)
        UpdateSplaneFunction(GetSection(i));
}

void cDynamicsMultiBCompWidget::UpdateSplaneFunction(cDynamicsMultiBCompSPlanePEQBand* section)
{
    if (section->UpdateResponse(mOmega, mOmegaSquared) && section->GetBand() < NUMBER_OF_PMBCBST)
        mBands[section->GetBand()]->mCrossOverFunctionDirty = true;
}

void cDynamicsMultiBCompWidget::UpdateMBCFunctionStash(cDynamicsMultiBCompBand* band)
{
    if (!band->mCrossOverFunctionDirty)
        return;
    band->mCrossOverFunctionDirty = false;
    const UBYTE* list = mThreeBand ? band->mThreeBandSections : band->mFourBandSections;
    const int count = mThreeBand ? band->mThreeBandCount : band->mFourBandCount;
    cDynamicsMultiBCompSPlanePEQBand* const* set = mThreeBand ? mThreeBandSections : mFourBandSections;
    const int n = qMin<int>(band->mPixelWidth, mPixelWidth);
    if (band->mCrossOverResponse && count > 0) {
        for (int i = 0; i < n; ++i) {
            std::complex<double> product = set[list[0]]->GetResponse() ? set[list[0]]->GetResponse()[i] : 1.0;
            for (int s = 1; s < count; ++s) {
                if (const std::complex<double>* response = set[list[s]]->GetResponse())
                    product *= response[i];
            }
            band->mCrossOverResponse[i] = product;
        }
    }
    band->mCrossOverCurveDirty = true;
    QMutexLocker lock(&band->mStaticMutex);
    band->mStaticFunctionDirty = true;
}

void cDynamicsMultiBCompWidget::UpdateMBCCrossOverPixelY(cDynamicsMultiBCompBand* band)
{
    if (!band->mCrossOverCurveDirty)
        return;
    band->mCrossOverCurveDirty = false;
    if (!band->mCrossOverCurve)
        return;
    for (int i = 0; i < band->mPixelWidth; ++i) {
        const std::complex<double>& h = band->mCrossOverResponse[i];
        const double magnitude = DynamicsComplexAbs(h.real(), h.imag());
        const double dB = magnitude == 0.0 ? -80.0 : 20.0 * std::log10(magnitude);
        band->mCrossOverCurve[i] = GetCrossOverGraphPosFromGain(dB);
    }
}

void cDynamicsMultiBCompWidget::UpdateMBCBandsForCrossOver()
{
    for (int b = 0; b < NUMBER_OF_PMBCBST; ++b) {
        if (!IsBandActive(b))
            continue;
        UpdateMBCFunctionStash(mBands[b]);
        UpdateMBCCrossOverPixelY(mBands[b]);
    }
}

void cDynamicsMultiBCompWidget::UpdateMBCStaticGainFunctionStash(cDynamicsMultiBCompBand* band)
{
    {
        QMutexLocker lock(&band->mStaticMutex);
        if (!band->mStaticFunctionDirty)
            return;
        band->mStaticFunctionDirty = false;
        const double g = band->mIn ? band->mGainLinear : 1.0;
        if (band->mStaticFunction) {
            for (int i = 0; i < band->mPixelWidth; ++i)
                band->mStaticFunction[i] = band->mCrossOverResponse[i] * g;
        }
    }
    {
        QMutexLocker lock(&band->mCurveMutex);
        band->mPotentialFunctionDirty = true;
    }
    mGainCurveWidget->mStaticCurveDirty = true;
    mGainCurveWidget->mDynamicCurveDirty = true;
}

void cDynamicsMultiBCompWidget::UpdateMBCPotentialGain(cDynamicsMultiBCompBand* band)
{
    QMutexLocker lock(&band->mCurveMutex);
    if (!band->mPotentialGainDirty)
        return;
    band->mPotentialGainDirty = false;
    const double x = band->mThresholdDb * band->mRatioMultiplier;
    band->mPotentialGain = std::complex<double>(std::pow(10.0, qMax(-18.0, x) / 20.0), 0.0);
    band->mPotentialFunctionDirty = true;
}

void cDynamicsMultiBCompWidget::UpdateMBCPotentialGainFunctionStash(cDynamicsMultiBCompBand* band)
{
    {
        QMutexLocker lock(&band->mCurveMutex);
        if (!band->mPotentialFunctionDirty)
            return;
        band->mPotentialFunctionDirty = false;
        if (band->mPotentialFunction) {
            for (int i = 0; i < band->mPixelWidth; ++i)
                band->mPotentialFunction[i] = band->mStaticFunction[i] * band->mPotentialGain;
        }
    }
    mGainCurveWidget->mPotentialCurveDirty = true;
}

void cDynamicsMultiBCompWidget::UpdateMBCBandsForOverallGainCurve()
{
    for (int b = 0; b < NUMBER_OF_PMBCBST; ++b) {
        if (!IsBandActive(b))
            continue;
        cDynamicsMultiBCompBand* band = mBands[b];
        UpdateMBCFunctionStash(band);
        UpdateMBCStaticGainFunctionStash(band);
        UpdateMBCPotentialGain(band);
        UpdateMBCPotentialGainFunctionStash(band);
    }
}

#include "moc_DynamicsMultiBCompWidget.cpp"
