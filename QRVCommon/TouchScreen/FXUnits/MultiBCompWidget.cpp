#include "QRVCommon/TouchScreen/FXUnits/MultiBCompWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/AnalogueSection.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompBand.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompCrossOverWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompOverallGainCurveWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompSPlanePEQBand.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QMutexLocker>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

const char kSource[] = "QRVCommon/TouchScreen/FXUnits/MultiBCompWidget";

// The graph's frequency axis, in codes: 10 Hz to 20 kHz.
const int kAxisMinimum = FreqToUWORD(10.0);
const int kAxisMaximum = FreqToUWORD(20000.0);

// The crossover frequency parameters' types, crossover 1 to 3.
const eIFXDSPParamType kCrossOverTypes[3] = {126, 127, 128};

const UBYTE kBandSections0[2] = {0, 1};
const UBYTE kBandSections1[4] = {2, 3, 4, 5};
const UBYTE kBandSections2[4] = {6, 7, 8, 9};
const UBYTE kBandSections3[2] = {10, 11};
const UBYTE kThreeBandSections2[2] = {6, 7};

const double kRatios[cMultiBCompWidget::kNumberOfRatios] = {
    1,   1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.65,
    1.7, 1.75,  1.8,  1.9,   2,   2.1,   2.2,  2.3,   2.4, 2.5,  2.6, 2.8,  3,   3.2,  3.4, 3.6,  3.8, 4,
    4.2, 4.4,   4.6,  4.8,   5,   5.2,   5.5,  6,     6.5, 7,    7.5, 8,    9,   10,   12,  16,   20,
};

const QColor kFourBandColours[4] = {QColor(255, 0, 255), QColor(16, 176, 177), QColor(0, 0, 255), QColor(255, 0, 0)};
const QColor kThreeBandColours[3] = {QColor(255, 0, 255), QColor(16, 176, 177), QColor(255, 0, 0)};

} // namespace

double cMultiBCompWidget::GetRatioMultiplier(UWORD ratioIndex)
{
    if (ratioIndex >= kNumberOfRatios)
        ratioIndex = kNumberOfRatios - 1;
    return ratioIndex == 0 ? 0.0 : 1.0 - 1.0 / kRatios[ratioIndex];
}

cMultiBCompWidget::cMultiBCompWidget(const char* name, eMBCBandNumber bands, const sGraphStyleData* style,
                                     const sGainFreqGraphLineData* lines, QWidget* parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    const bool four = bands == MBC_FOUR_BANDS;
    mSectionCount = four ? 12 : 8;
    mBandCount = four ? 4 : 3;
    for (UBYTE i = 0; i < mSectionCount; ++i) {
        // Sections 0 and 1 belong to the lowest band; then four per crossover-bounded band.
        const UBYTE band = i < 2 ? 0 : UBYTE(std::min<int>((i - 2) / 4 + 1, mBandCount - 1));
        mSections.push_back(std::make_unique<cMultiBCompSPlanePEQBand>(i, band));
    }
    const UBYTE* lists[4] = {kBandSections0, kBandSections1, four ? kBandSections2 : kThreeBandSections2,
                             kBandSections3};
    const UBYTE counts[4] = {2, 4, UBYTE(four ? 4 : 2), 2};
    for (UBYTE i = 0; i < mBandCount; ++i) {
        mBands.push_back(std::make_unique<cMultiBCompBand>(i, lists[i], counts[i]));
        mBands.back()->SetLineColour(four ? kFourBandColours[i] : kThreeBandColours[i]);
    }
    mCrossOverWidget = new cMultiBCompCrossOverWidget(this, style, lines);
    mOverallGainCurveWidget = new cMultiBCompOverallGainCurveWidget(this, style, lines, name, mBandCount);
    InitBasedOnSize();
}

cMultiBCompWidget::~cMultiBCompWidget()
{
    // The views go first: the overall view's meter object must not reach a half-deleted graph.
    delete mOverallGainCurveWidget;
    mOverallGainCurveWidget = nullptr;
    delete mCrossOverWidget;
    mCrossOverWidget = nullptr;
}

cMultiBCompBand* cMultiBCompWidget::GetBand(int band) const
{
    return band >= 0 && band < mBandCount ? mBands[band].get() : nullptr;
}

cMultiBCompSPlanePEQBand* cMultiBCompWidget::GetSection(int section) const
{
    return section >= 0 && section < mSectionCount ? mSections[section].get() : nullptr;
}

double cMultiBCompWidget::RangeMinimumHz(int crossover)
{
    return UWORDToFreq(cFXProgramDefine::GetParameterType(kCrossOverTypes[crossover]).mMin);
}

double cMultiBCompWidget::RangeMaximumHz(int crossover)
{
    return UWORDToFreq(cFXProgramDefine::GetParameterType(kCrossOverTypes[crossover]).mMax);
}

namespace {

// The code of a crossover after its limits: the given code when no limit moved it, since the
// code's own frequency does not always convert back to the same code.
UWORD LimitedCode(UWORD code, double frequency, double limited)
{
    return limited == frequency ? code : FreqToUWORD(limited);
}

} // namespace

void cMultiBCompWidget::WriteCrossOver(int crossover, UWORD frequency)
{
    {
        QMutexLocker locker(&mLock);
        for (int i = crossover * 4; i < crossover * 4 + 4 && i < mSectionCount; ++i)
            mSections[i]->SetFreq(frequency);
    }
    cDrawingUtility::Update(mCrossOverWidget);
    cDrawingUtility::Update(mOverallGainCurveWidget);
}

void cMultiBCompWidget::SetFourBandFreqs(eMBCFreqParam changed, UWORD frequency1, UWORD frequency2, UWORD frequency3)
{
    if (mBandCount != 4 || changed > MBC_FREQ_3) {
        cDrawingUtility::Update(mCrossOverWidget);
        cDrawingUtility::Update(mOverallGainCurveWidget);
        return;
    }
    const double f1 = UWORDToFreq(frequency1);
    const double f2 = UWORDToFreq(frequency2);
    const double f3 = UWORDToFreq(frequency3);
    UWORD code = changed == MBC_FREQ_1 ? frequency1 : changed == MBC_FREQ_2 ? frequency2 : frequency3;
    if (changed == MBC_FREQ_1) {
        if (f2 < 2.414 * f1) {
            double r = std::min(RangeMaximumHz(1), 2.414 * f1);
            if (f3 < 2.414 * r) {
                const double u = std::min(RangeMaximumHz(2), 2.414 * r);
                r = std::min(0.414 * u, r);
            }
            code = LimitedCode(code, f1, std::min(0.414 * r, f1));
        }
    } else if (changed == MBC_FREQ_2) {
        if (f1 > 0.414 * f2) {
            const double v = std::max(RangeMinimumHz(0), 0.414 * f2);
            code = LimitedCode(code, f2, std::max(2.414 * v, f2));
        } else if (f3 < 2.414 * f2) {
            const double u = std::min(RangeMaximumHz(2), 2.414 * f2);
            code = LimitedCode(code, f2, std::min(0.414 * u, f2));
        }
    } else {
        if (f2 > 0.414 * f3) {
            double r = std::max(RangeMinimumHz(1), 0.414 * f3);
            if (f1 > 0.414 * r) {
                const double u = std::max(RangeMinimumHz(0), 0.414 * r);
                r = std::max(2.414 * u, r);
            }
            code = LimitedCode(code, f3, std::max(2.414 * r, f3));
        }
    }
    WriteCrossOver(changed, code);
}

void cMultiBCompWidget::SetThreeBandFreqs(eMBCFreqParam changed, UWORD frequency1, UWORD frequency2)
{
    if (mBandCount != 3 || changed > MBC_FREQ_2) {
        cDrawingUtility::Update(mCrossOverWidget);
        cDrawingUtility::Update(mOverallGainCurveWidget);
        return;
    }
    const double f1 = UWORDToFreq(frequency1);
    const double f2 = UWORDToFreq(frequency2);
    UWORD code = changed == MBC_FREQ_1 ? frequency1 : frequency2;
    if (changed == MBC_FREQ_1) {
        if (f2 < 2.414 * f1) {
            const double r = std::min(RangeMaximumHz(1), 2.414 * f1);
            code = LimitedCode(code, f1, std::min(0.414 * r, f1));
        }
    } else if (f1 > 0.414 * f2) {
        const double v = std::max(RangeMinimumHz(0), 0.414 * f2);
        code = LimitedCode(code, f2, std::max(2.414 * v, f2));
    }
    WriteCrossOver(changed, code);
}

void cMultiBCompWidget::SetMBCSlopeMode(eMBCompSlopeMode mode)
{
    {
        QMutexLocker locker(&mLock);
        if (mode != mSlopeMode) {
            mSlopeMode = mode;
            for (auto& section : mSections)
                section->SetSPlaneStructDirty();
        }
    }
    cDrawingUtility::Update(mCrossOverWidget);
    cDrawingUtility::Update(mOverallGainCurveWidget);
}

void cMultiBCompWidget::SetThreshold(UBYTE band, double thresholdCode)
{
    if (band >= mBandCount) {
        DebugErrTrace(kSource, __LINE__, "void cMultiBCompWidget::SetThreshold(UBYTE, double)",
                      "Band out of range! MBCBand: %d", int(band));
        return;
    }
    if (mBands[band]->SetThreshold((thresholdCode - 4608.0) / 256.0))
        cDrawingUtility::Update(mOverallGainCurveWidget);
}

void cMultiBCompWidget::SetGain(UBYTE band, double dB)
{
    if (band >= mBandCount) {
        DebugErrTrace(kSource, __LINE__, "void cMultiBCompWidget::SetGain(UBYTE, double)",
                      "Band out of range! MBCBand: %d", int(band));
        return;
    }
    if (mBands[band]->SetGain(std::pow(10.0, dB / 20.0)))
        cDrawingUtility::Update(mOverallGainCurveWidget);
}

void cMultiBCompWidget::SetRatio(UBYTE band, UWORD ratioIndex)
{
    if (band >= mBandCount) {
        DebugErrTrace(kSource, __LINE__, "void cMultiBCompWidget::SetRatio(UBYTE, UWORD)",
                      "Band out of range! MBCBand: %d", int(band));
        return;
    }
    if (mBands[band]->SetRatioMultiplier(GetRatioMultiplier(ratioIndex)))
        cDrawingUtility::Update(mOverallGainCurveWidget);
}

void cMultiBCompWidget::SetMBCBandIn(UBYTE band, bool in)
{
    // Out of range is no band to switch; callers keep to the band count.
    if (band >= mBandCount)
        return;
    if (mBands[band]->SetIn(in)) {
        cDrawingUtility::Update(mCrossOverWidget);
        cDrawingUtility::Update(mOverallGainCurveWidget);
    }
}

void cMultiBCompWidget::SetBypass(bool bypass)
{
    mCrossOverWidget->SetBypass(bypass);
    mOverallGainCurveWidget->SetBypass(bypass);
}

UWORD cMultiBCompWidget::GetFreqFromGraphPos(int x, int width) const
{
    if (width <= 0)
        return UWORD(kAxisMinimum);
    return UWORD(kAxisMinimum + (kAxisMaximum - kAxisMinimum) * x / width);
}

double cMultiBCompWidget::GetGraphPosFromFreq(int frequency, int width) const
{
    return double((frequency - kAxisMinimum) * width) / double(kAxisMaximum - kAxisMinimum);
}

double cMultiBCompWidget::GetCrossOverGraphPosFromGain(double dB) const
{
    return (0.0 - dB + mCrossOverScaleOffset) * mCrossOverPixelsPerdB;
}

double cMultiBCompWidget::GetGainFromCrossOverGraphPos(double y) const
{
    return 0.0 - y / mCrossOverPixelsPerdB;
}

double cMultiBCompWidget::GetOverallGainCurveGraphPosFromGain(double dB) const
{
    return (18.0 - dB + mOverallScaleOffset) * mOverallPixelsPerdB;
}

double cMultiBCompWidget::GetGainFromOverallGainCurveGraphPos(double y) const
{
    return 18.0 - y / mOverallPixelsPerdB;
}

double cMultiBCompWidget::ComplexAbs(double real, double imaginary)
{
    return AnalogueComplexAbs(real, imaginary);
}

void cMultiBCompWidget::UpdatePEQBBands()
{
    {
        QMutexLocker locker(&mLock);
        for (auto& section : mSections)
            section->UpdateSPlaneStruct(mSlopeMode);
    }
    for (auto& section : mSections)
        UpdateSplaneFunction(section.get());
}

void cMultiBCompWidget::UpdateSplaneFunction(cMultiBCompSPlanePEQBand* section)
{
    if (!section || !section->UpdateResponse(mOmega.data(), mOmegaSquared.data()))
        return;
    if (section->GetBandIndex() < mBandCount)
        mBands[section->GetBandIndex()]->mFunctionStashDirty = true;
}

void cMultiBCompWidget::UpdateMBCBandsForCrossOver()
{
    for (auto& band : mBands) {
        UpdateMBCFunctionStash(band.get());
        UpdateMBCCrossOverPixelY(band.get());
    }
}

void cMultiBCompWidget::UpdateMBCFunctionStash(cMultiBCompBand* band)
{
    if (!band->mFunctionStashDirty)
        return;
    band->mFunctionStashDirty = false;
    for (UWORD i = 0; i < band->mPointCount; ++i) {
        std::complex<double> product(1.0, 0.0);
        for (UBYTE s = 0; s < band->mSectionCount; ++s)
            product *= mSections[band->mSectionList[s]]->GetResponse()[i];
        band->mFunctionStash[i] = product;
    }
    band->mCrossOverYDirty = true;
    QMutexLocker locker(&band->mGainLock);
    band->mStaticGainStashDirty = true;
}

void cMultiBCompWidget::UpdateMBCCrossOverPixelY(cMultiBCompBand* band)
{
    if (!band->mCrossOverYDirty)
        return;
    band->mCrossOverYDirty = false;
    for (UWORD i = 0; i < band->mPointCount; ++i) {
        const std::complex<double>& value = band->mFunctionStash[i];
        const double m = ComplexAbs(value.real(), value.imag());
        const double level = m == 0.0 ? -80.0 : 20.0 * std::log10(m);
        band->mCrossOverY[i] = GetCrossOverGraphPosFromGain(level);
    }
}

void cMultiBCompWidget::UpdateMBCBandsForOverallGainCurve()
{
    for (auto& band : mBands) {
        UpdateMBCFunctionStash(band.get());
        UpdateMBCStaticGainFunctionStash(band.get());
        UpdateMBCPotentialGain(band.get());
        UpdateMBCPotentialGainFunctionStash(band.get());
    }
}

void cMultiBCompWidget::UpdateMBCStaticGainFunctionStash(cMultiBCompBand* band)
{
    {
        QMutexLocker locker(&band->mGainLock);
        if (!band->mStaticGainStashDirty)
            return;
        band->mStaticGainStashDirty = false;
        const double gain = band->mIn ? band->mGain : 1.0;
        for (UWORD i = 0; i < band->mPointCount; ++i)
            band->mStaticGainStash[i] = band->mFunctionStash[i] * gain;
    }
    {
        QMutexLocker locker(&band->mPotentialLock);
        band->mPotentialGainStashDirty = true;
    }
    mOverallGainCurveWidget->SetStaticCurvesDirty();
}

void cMultiBCompWidget::UpdateMBCPotentialGain(cMultiBCompBand* band)
{
    QMutexLocker locker(&band->mPotentialLock);
    if (!band->mPotentialGainDirty)
        return;
    band->mPotentialGainDirty = false;
    const double x = band->mThreshold * band->mRatioMultiplier;
    band->mPotentialGain = std::complex<double>(std::pow(10.0, std::max(-18.0, x) / 20.0), 0.0);
    band->mPotentialGainStashDirty = true;
}

void cMultiBCompWidget::UpdateMBCPotentialGainFunctionStash(cMultiBCompBand* band)
{
    {
        QMutexLocker locker(&band->mPotentialLock);
        if (!band->mPotentialGainStashDirty)
            return;
        band->mPotentialGainStashDirty = false;
        const double gain = band->mPotentialGain.real();
        for (UWORD i = 0; i < band->mPointCount; ++i)
            band->mPotentialGainStash[i] = band->mStaticGainStash[i] * gain;
    }
    mOverallGainCurveWidget->SetPotentialCurveDirty();
}

void cMultiBCompWidget::InitBasedOnSize()
{
    mPointCount = UWORD(std::max(1, width() + 1));
    mCrossOverPixelsPerdB = mCrossOverWidget->height() / 6.0;
    mOverallPixelsPerdB = mOverallGainCurveWidget->height() / 44.0;
    mCrossOverScaleOffset = 0.0;
    mOverallScaleOffset = 0.0;
    mOmega.resize(mPointCount);
    mOmegaSquared.resize(mPointCount);
    for (int i = 0; i < mPointCount; ++i) {
        const int code = kAxisMinimum + (kAxisMaximum - kAxisMinimum) * i / mPointCount;
        mOmega[i] = 2.0 * 3.141592654 * UWORDToFreq(UWORD(code));
        mOmegaSquared[i] = mOmega[i] * mOmega[i];
    }
    for (auto& section : mSections)
        section->SetPixelWidth(mPointCount);
    for (auto& band : mBands)
        band->SetPixelWidth(mPointCount);
    mOverallGainCurveWidget->SetPixelWidth(mPointCount);
}

void cMultiBCompWidget::Resizeing()
{
    const int w = width();
    const int h = height();
    const int t = int(h * 0.75);
    mOverallGainCurveWidget->setGeometry(QRect(QPoint(0, 0), QPoint(w - 1, t - 1)));
    mCrossOverWidget->setGeometry(QRect(QPoint(0, t), QPoint(w - 1, h - 1)));
    InitBasedOnSize();
    {
        QMutexLocker locker(&mLock);
        for (auto& section : mSections)
            section->SetSPlaneStructDirty();
    }
    mCrossOverWidget->SetScaleDirty();
    mOverallGainCurveWidget->SetScaleDirty();
}

void cMultiBCompWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Resizeing();
}

#include "moc_MultiBCompWidget.cpp"
