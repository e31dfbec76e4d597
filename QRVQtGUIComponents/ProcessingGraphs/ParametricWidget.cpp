#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/FillStyle.h"
#include "QRVQtGUIComponents/ProcessingGraphs/HPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/HPFWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LPFWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/EQGraphLooks.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The axis labels' style in the project's font table: Arial 9, grey.
constexpr int kAxisLabelStyle = 37;

const QColor kPanelColour(11, 11, 11);
const QColor kGridColour(90, 90, 90);
const QColor kDimmedGridColour = QColor(29, 29, 29).darker(200);
const QColor kActiveOutline(255, 255, 120, 180);
const QColor kActiveFill(255, 255, 120, 100);
using EQGraphLooks::kBypassedFill;
using EQGraphLooks::kBypassedOutline;
const QColor kBypassedSummedFill(200, 200, 200, 80);
const QColor kUnselectedHandleFill(0, 0, 0, 0);

// One band of a mode: its types, its range and its colour.
struct sBandSetup
{
    UBYTE mTypeCount;
    UBYTE mTypes[3];
    UWORD mLowestFreq;
    UWORD mHighestFreq;
    SWORD mLowestGain;
    SWORD mHighestGain;
    QRgb mColour;
};

constexpr SWORD k15dB = EQGraphLooks::kBandGainLimit;

const sBandSetup kFourBands[] = {
    {3, {PEQ_LOW_SHELF, PEQ_BELL, PEQ_HIGH_PASS}, 10699, 26007, -k15dB, k15dB, qRgb(192, 70, 255)},
    {1, {PEQ_BELL}, 14420, 36707, -k15dB, k15dB, qRgb(50, 190, 190)},
    {1, {PEQ_BELL}, 32098, 54709, -k15dB, k15dB, qRgb(50, 100, 190)},
    {3, {PEQ_HIGH_SHELF, PEQ_BELL, PEQ_LOW_PASS}, 41314, 56622, -k15dB, k15dB, qRgb(250, 60, 60)},
};
const sBandSetup kSideChainBands[] = {
    {2, {PEQ_HIGH_PASS, PEQ_LOW_SHELF_MINUS_9}, 10699, 47406, -k15dB, k15dB, qRgb(60, 230, 60)},
    {2, {PEQ_LOW_PASS, PEQ_HIGH_SHELF_MINUS_9}, 22611, 56622, -k15dB, k15dB, qRgb(250, 60, 60)},
};
const sBandSetup kOneBand[] = {
    {1, {PEQ_HIGH_PASS}, 10699, 41314, -20 * 256, 5 * 256, qRgb(192, 70, 255)},
};

// What a mode builds.
struct sModeSetup
{
    bool mHPF;
    bool mLPF;
    bool mFillOnlyFilters;
    bool mCompact;
    const sBandSetup* mBands;
    int mBandCount;
    bool mSmallGainRange;
};

sModeSetup ModeSetup(ePEQModes mode)
{
    switch (mode) {
    case PEQ_MODE_FOUR_BANDS:
        return {false, false, false, false, kFourBands, 4, false};
    case PEQ_MODE_SIDE_CHAIN:
        return {false, false, false, false, kSideChainBands, 2, true};
    case PEQ_MODE_HPF:
        return {true, false, false, false, nullptr, 0, true};
    case PEQ_MODE_COMPACT_HPF:
        return {true, false, false, true, nullptr, 0, true};
    case PEQ_MODE_FILTERS:
        return {true, true, false, false, nullptr, 0, true};
    case PEQ_MODE_ONE_BAND:
        return {false, false, false, false, kOneBand, 1, true};
    case PEQ_MODE_LPF:
        return {false, true, false, false, nullptr, 0, true};
    case PEQ_MODE_COMPACT_LPF:
        return {false, true, false, true, nullptr, 0, true};
    default:
        return {true, true, true, false, kFourBands, 4, false};
    }
}

bool IsCompactMode(ePEQModes mode)
{
    return mode == PEQ_MODE_COMPACT_HPF || mode == PEQ_MODE_COMPACT_LPF;
}

// The frequency axis' labels in hertz.
const float kFrequencyLabels[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
const float kAltFrequencyLabels[] = {100, 1000, 10000};

} // namespace

cParametricWidget::cParametricWidget(const cControlData& controlData, QWidget* parent)
    : cParametricWidgetBase(parent)
    , cControlData(controlData)
    , mFontStyle(cProjectFontManager::Instance()->Style(kAxisLabelStyle))
    , mBandPassFreq(cPEQBand::kDefaultBandPassFreq)
    , mBorderWidth(std::max(1.0, cScreenScaling::GetScalingFactor()))
    , mBorderColour(167, 169, 172)
    , mOpaqueCornerColour(42, 60, 65, 255)
{
    static const int registered = (qRegisterMetaType<UBYTE>("UBYTE"), qRegisterMetaType<UWORD>("UWORD"),
                                   qRegisterMetaType<GAIN>("GAIN"), qRegisterMetaType<SBYTE>("SBYTE"), 0);
    Q_UNUSED(registered);
    setStyleSheet("background-color: rgb(50, 250, 50);");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
}

cParametricWidget::~cParametricWidget()
{
    cMessagesPollLocker lock;
    for (cPEQBand* band : mBands)
        delete band;
    mBands.clear();
    delete mPEQDriver;
    delete mHPFDriver;
    delete mLPFDriver;
    mPEQDriver = nullptr;
    mHPFDriver = nullptr;
    mLPFDriver = nullptr;
    delete mHPFBand;
    delete mLPFBand;
    mHPFBand = nullptr;
    mLPFBand = nullptr;
}

void cParametricWidget::Init(const char* peqName, ePEQModes mode, const char* hpfName, const char* lpfName)
{
    if (mInitialised) {
        DebugErrTrace(TRACE_HERE, "Trying to setup %s on a previously set up %s!", peqName != nullptr ? peqName : "",
                      metaObject()->className());
        return;
    }
    mMode = mode;
    BuildMode(mode);
    InitBasedOnSize();
    mScaleDirty = true;
    connect(this, &cParametricWidget::BypassSignal, this, &cParametricWidget::BypassEvent, Qt::QueuedConnection);
    connect(this, &cParametricWidget::BandPassSignal, this, &cParametricWidget::BandPassEvent,
            Qt::QueuedConnection);

    cMessagesPollLocker lock;
    auto nameOrTrace = [](const char* name, const char* kind) {
        if (name == nullptr)
            DebugErrTrace(TRACE_HERE, "EQ graph made without a name for its %s driver", kind);
        return name;
    };
    if (!mBands.empty() && nameOrTrace(peqName, "band") != nullptr)
        mPEQDriver = new cParametricWidgetDriver(peqName, UBYTE(mBands.size()), this);
    if (mHPFBand != nullptr && nameOrTrace(hpfName, "high-pass") != nullptr)
        mHPFDriver = new cHPFWidgetDriver(hpfName, this);
    if (mLPFBand != nullptr && nameOrTrace(lpfName, "low-pass") != nullptr)
        mLPFDriver = new cLPFWidgetDriver(lpfName, this);
    mInitialised = true;
    if (mPEQDriver != nullptr)
        mPEQDriver->ReSend();
    if (mHPFDriver != nullptr)
        mHPFDriver->ReSend();
    if (mLPFDriver != nullptr)
        mLPFDriver->ReSend();
}

void cParametricWidget::BuildMode(ePEQModes mode)
{
    const sModeSetup setup = ModeSetup(mode);
    if (setup.mHPF)
        mHPFBand = new cHPFBand(this, setup.mFillOnlyFilters);
    if (setup.mLPF)
        mLPFBand = new cLPFBand(this, setup.mFillOnlyFilters);
    // The filters of the filter-only modes keep their handles on the 0 dB line.
    if (setup.mBandCount == 0) {
        if (mHPFBand != nullptr)
            mHPFBand->SetGainRange(0, 0);
        if (mLPFBand != nullptr)
            mLPFBand->SetGainRange(0, 0);
    }
    InitBasedOnNumberOfBands(setup.mBandCount);
    for (int i = 0; i < setup.mBandCount; ++i) {
        const sBandSetup& band = setup.mBands[i];
        mBands[size_t(i)]->SetAvailableEQTypes(band.mTypeCount, band.mTypes);
        mBands[size_t(i)]->SetRange(band.mLowestFreq, band.mHighestFreq, band.mLowestGain, band.mHighestGain);
        mBands[size_t(i)]->SetColour(QColor(band.mColour));
    }
    mSmallGainRange = setup.mSmallGainRange;
    if (mSmallGainRange)
        Graph()->SetGainRange(-25, 6);
    else
        Graph()->SetGainRange(-20, 20);
}

void cParametricWidget::InitBasedOnNumberOfBands(int count)
{
    for (cPEQBand* band : mBands)
        delete band;
    mBands.clear();
    for (int i = 0; i < count; ++i)
        mBands.push_back(new cPEQBand(this));
}

void cParametricWidget::InitBasedOnSize()
{
    Graph()->Resize(size());
    const UWORD width = Graph()->Width();
    const float zeroY = float(int(Graph()->GetGraphPosFromGain(0.0)));
    mSummedDB.assign(width, 0.0);
    mSummedPixels.assign(width, zeroY);
    if (mHPFBand != nullptr)
        mHPFBand->SetPixelWidth(Graph());
    if (mLPFBand != nullptr)
        mLPFBand->SetPixelWidth(Graph());
    for (cPEQBand* band : mBands)
        band->SetPixelWidth(Graph());
    {
        std::lock_guard<std::mutex> lock(mBandPassMutex);
        mBandPassX = int(Graph()->GetGraphPosFromFreq(mBandPassFreq));
        mBandPassY = int(Graph()->GetGraphPosFromGain(0.0));
    }
    mOverviewDirty.store(true);
    const double b = mBorderWidth;
    const double radius = mBorderRadius - b;
    mInnerPath = QPainterPath();
    mInnerPath.addRoundedRect(QRectF(b, b, width - 2 * b, height() - 2 * b), radius, radius);
}

bool cParametricWidget::BandInRange(UBYTE band) const
{
    if (band < mBands.size())
        return true;
    DebugErrTrace(TRACE_HERE, "Band out of range!");
    return false;
}

cPEQBand* cParametricWidget::MutableBand(UBYTE band) const
{
    return BandInRange(band) ? mBands[band] : nullptr;
}

const cPEQBand* cParametricWidget::Band(int band) const
{
    return band >= 0 && size_t(band) < mBands.size() ? mBands[size_t(band)] : nullptr;
}

void cParametricWidget::SetGain(UBYTE band, GAIN gain)
{
    cPEQBand* curve = MutableBand(band);
    if (curve == nullptr)
        return;
    curve->SetGainValue(gain);
    curve->SetHandleY(int(Graph()->GetGraphPosFromGain(gain / 256.0)));
    Q_EMIT GainChanged(band, gain);
    RequestSPlaneCalculation(curve);
}

void cParametricWidget::SetFreq(UBYTE band, UWORD freq)
{
    cPEQBand* curve = MutableBand(band);
    if (curve == nullptr)
        return;
    curve->SetFrequencyValue(freq);
    curve->SetHandleX(int(Graph()->GetGraphPosFromFreq(freq)));
    Q_EMIT FrequencyChanged(band, freq);
    RequestSPlaneCalculation(curve);
}

void cParametricWidget::SetQ(UBYTE band, UWORD width)
{
    cPEQBand* curve = MutableBand(band);
    if (curve == nullptr)
        return;
    curve->SetWidthValue(width);
    RequestSPlaneCalculation(curve);
}

void cParametricWidget::SetEQType(UBYTE band, UBYTE type)
{
    cPEQBand* curve = MutableBand(band);
    if (curve == nullptr)
        return;
    curve->SetEQType(type);
    Q_EMIT EQTypeChanged(band);
    if (type == PEQ_LOW_SHELF_MINUS_9 || type == PEQ_HIGH_SHELF_MINUS_9)
        SetGain(band, GAIN(-2304));
    else if (type == PEQ_LOW_PASS || type == PEQ_HIGH_PASS)
        SetGain(band, 0);
}

void cParametricWidget::SetBandBypass(UBYTE band, UBYTE bypass)
{
    if (cPEQBand* curve = MutableBand(band))
        curve->SetBandBypass(bypass);
    mOverviewDirty.store(true);
    cDrawingUtility::Update(this);
}

void cParametricWidget::SetFreqRange(UBYTE band, UWORD lowest, UWORD highest)
{
    cPEQBand* curve = MutableBand(band);
    if (curve == nullptr)
        return;
    curve->SetFreqRange(lowest, highest);
    curve->SetFreqRangeCoords();
}

void cParametricWidget::SetBypass(bool bypass)
{
    mBypass.store(bypass);
    Q_EMIT BypassSignal();
}

void cParametricWidget::SetBandPass(bool bandPass)
{
    for (cPEQBand* band : mBands)
        band->SetBandPass(bandPass);
    Q_EMIT BandPassSignal(bandPass);
}

void cParametricWidget::SetBandPassFreq(UWORD freq)
{
    {
        std::lock_guard<std::mutex> lock(mBandPassMutex);
        mBandPassFreq = freq;
        mBandPassX = int(Graph()->GetGraphPosFromFreq(freq));
    }
    WakeValueWatchers();
    for (cPEQBand* band : mBands)
        band->SetBandPassFreq(freq);
    mOverviewDirty.store(true);
    cDrawingUtility::Update(this);
}

void cParametricWidget::SetHPFFreq(UWORD freq)
{
    if (mHPFBand != nullptr)
        mHPFBand->SetPFFreq(freq);
}

void cParametricWidget::SetHPFType(eHighPassType type)
{
    if (mHPFBand != nullptr)
        mHPFBand->SetHPFType(type);
}

void cParametricWidget::SetHPFBypass(UBYTE bypass)
{
    if (mHPFBand != nullptr)
        mHPFBand->SetBypassed(bypass != 0);
}

void cParametricWidget::SetLPFFreq(UWORD freq)
{
    if (mLPFBand != nullptr)
        mLPFBand->SetPFFreq(freq);
}

void cParametricWidget::SetLPFBypass(UBYTE bypass)
{
    if (mLPFBand != nullptr)
        mLPFBand->SetBypassed(bypass != 0);
}

GAIN cParametricWidget::GetGraphGain(UBYTE band) const
{
    const cPEQBand* curve = MutableBand(band);
    return curve != nullptr ? curve->GetGain() : GAIN(0);
}

UWORD cParametricWidget::GetGraphFreq(UBYTE band) const
{
    const cPEQBand* curve = MutableBand(band);
    return curve != nullptr ? curve->GetFrequency() : UWORD(0);
}

UWORD cParametricWidget::GetGraphQ(UBYTE band) const
{
    const cPEQBand* curve = MutableBand(band);
    return curve != nullptr ? curve->GetWidth() : UWORD(0);
}

UBYTE cParametricWidget::GetEQType(UBYTE band) const
{
    const cPEQBand* curve = MutableBand(band);
    return curve != nullptr ? curve->GetEQType() : UBYTE(0);
}

UBYTE cParametricWidget::GetBandBypass(UBYTE band) const
{
    const cPEQBand* curve = MutableBand(band);
    return curve != nullptr ? curve->GetBandBypass() : UBYTE(0);
}

UWORD cParametricWidget::GetFreqRangeMin(UBYTE band) const
{
    const cPEQBand* curve = MutableBand(band);
    return curve != nullptr ? curve->LowestFreq() : UWORD(0);
}

UWORD cParametricWidget::GetFreqRangeMax(UBYTE band) const
{
    const cPEQBand* curve = MutableBand(band);
    return curve != nullptr ? curve->HighestFreq() : UWORD(0);
}

UWORD cParametricWidget::GetBandPassFreq() const
{
    std::lock_guard<std::mutex> lock(mBandPassMutex);
    return mBandPassFreq;
}

QPoint cParametricWidget::BandPassHandle() const
{
    std::lock_guard<std::mutex> lock(mBandPassMutex);
    return QPoint(mBandPassX, mBandPassY);
}

UWORD cParametricWidget::GetHPFGraphFreq() const
{
    return mHPFBand != nullptr ? mHPFBand->GetGraphFreq() : UWORD(0);
}

int cParametricWidget::GetHPFType() const
{
    return mHPFBand != nullptr ? mHPFBand->GetHPFType() : 0;
}

UWORD cParametricWidget::GetLPFGraphFreq() const
{
    return mLPFBand != nullptr ? mLPFBand->GetGraphFreq() : UWORD(0);
}

cPFBand* cParametricWidget::GetPreampHPFBand() const
{
    if (mHPFBand == nullptr)
        DebugErrTrace(TRACE_HERE, "HPF not available - will return null!");
    return mHPFBand;
}

cPFBand* cParametricWidget::GetPreampLPFBand() const
{
    if (mLPFBand == nullptr)
        DebugErrTrace(TRACE_HERE, "LPF not available - will return null!");
    return mLPFBand;
}

void cParametricWidget::SetGraphFreqRange(UWORD lowest, UWORD highest)
{
    Graph()->SetFreqRange(lowest, highest);
}

void cParametricWidget::SetBorderColour(QColor colour)
{
    mBorderColour = colour;
    UpdateScale();
}

void cParametricWidget::SetBorderWidth(double width)
{
    mBorderWidth = width;
    mScaleDirty = true;
    update();
}

void cParametricWidget::SetBorderRadius(double radius)
{
    mBorderRadius = radius;
    mScaleDirty = true;
    update();
}

void cParametricWidget::SetOpaqueCornerColour(QColor colour)
{
    colour.setAlpha(255);
    mOpaqueCornerColour = colour;
    mScaleDirty = true;
    update();
}

void cParametricWidget::SetUseAltFreqValues(bool use)
{
    mUseAltFreqValues = use;
    mScaleDirty = true;
    update();
}

void cParametricWidget::DimMinorGridLines(bool dim)
{
    mDimMinorGridLines = dim;
    mScaleDirty = true;
    update();
}

void cParametricWidget::HideAllGridLines(bool hide)
{
    mHideAllGridLines = hide;
    mScaleDirty = true;
    update();
}

void cParametricWidget::SetAlwaysLabelAxes(bool always)
{
    mAlwaysLabelAxes = always;
    mScaleDirty = true;
    update();
}

void cParametricWidget::HideBorder(bool hide)
{
    mHideBorder = hide;
    mScaleDirty = true;
    update();
}

void cParametricWidget::SetFontStyle(const sFontStyle& style)
{
    mFontStyle = style;
    UpdateScale();
}

void cParametricWidget::SetFillSeparateCurves(bool FillCurves)
{
    mFillSeparateCurves = FillCurves;
    update();
}

void cParametricWidget::UpdateScale()
{
    if (mHideAllGridLines || !isEnabled())
        return;
    mScaleDirty = true;
    update();
}

void cParametricWidget::EmitSelection()
{
    if (mSelection == kSelectBandPass)
        Q_EMIT BandPassSelected();
    else if (mSelection == kSelectHPF)
        Q_EMIT HPFBandSelected();
    else if (mSelection == kSelectLPF)
        Q_EMIT LPFBandSelected();
    else if (mSelection >= 0)
        Q_EMIT PEQBandSelected(SBYTE(mSelection));
}

void cParametricWidget::SelectBand(SWORD selection, bool emitSignal)
{
    mSelection = selection;
    if (emitSignal)
        EmitSelection();
    update();
}

void cParametricWidget::ExternalSelectPEQBand(UBYTE Band)
{
    if (Band >= mBands.size()) {
        DebugErrTrace(TRACE_HERE, "Unhandled band:%d", int(Band));
        return;
    }
    SelectBand(SWORD(Band), false);
}

void cParametricWidget::ExternalSelectHPFBand()
{
    SelectBand(kSelectHPF, false);
}

void cParametricWidget::ExternalSelectLPFBand()
{
    SelectBand(kSelectLPF, false);
}

void cParametricWidget::ExternalSelectBandPassBand()
{
    SelectBand(kSelectBandPass, false);
}

void cParametricWidget::BypassEvent()
{
    mScaleDirty = true;
    update();
}

void cParametricWidget::BandPassEvent(bool BandPass)
{
    if (BandPass == mBandPass)
        return;
    mSelection = kSelectNone;
    mBandPass = BandPass;
    mOverviewDirty.store(true);
    update();
}

int cParametricWidget::HandleRadius() const
{
    return int(8 * cScreenScaling::GetScalingFactor());
}

void cParametricWidget::BeginGesture(QPoint point)
{
    if (mBandPass) {
        const QPoint handle = BandPassHandle();
        mDragOffsetX = handle.x() - point.x();
        mDragOffsetY = handle.y() - point.y();
        mSelection = kSelectBandPass;
        Q_EMIT BandPassSelected();
        update();
        return;
    }
    const bool singleFilter = mBands.empty() && ((mHPFBand != nullptr) != (mLPFBand != nullptr));
    if (singleFilter) {
        const cCurveData* filter = mHPFBand != nullptr ? static_cast<const cCurveData*>(mHPFBand) : mLPFBand;
        const QPoint handle = filter->HandlePosition();
        mDragOffsetX = handle.x() - point.x();
        mDragOffsetY = handle.y() - point.y();
        mSelection = mHPFBand != nullptr ? kSelectHPF : kSelectLPF;
        EmitSelection();
        update();
        return;
    }
    const int r = HandleRadius();
    unsigned int best = unsigned(32 * cScreenScaling::GetScalingFactor());
    SWORD winner = kSelectNone;
    QPoint winnerHandle;
    auto consider = [&](const cCurveData* curve, SWORD selection) {
        const QPoint handle = curve->HandlePosition();
        const unsigned int distance =
            cUIUtility::GetLocationDelta(point, QRect(handle.x() - r, handle.y() - r, 2 * r, 2 * r)).Delta;
        if (distance < best) {
            best = distance;
            winner = selection;
            winnerHandle = handle;
        }
    };
    if (mHPFBand != nullptr && mHPFBand->IsVisible())
        consider(mHPFBand, kSelectHPF);
    if (mLPFBand != nullptr && mLPFBand->IsVisible())
        consider(mLPFBand, kSelectLPF);
    for (size_t i = 0; i < mBands.size(); ++i)
        consider(mBands[i], SWORD(i));
    mSelection = winner;
    if (winner != kSelectNone) {
        mDragOffsetX = winnerHandle.x() - point.x();
        mDragOffsetY = winnerHandle.y() - point.y();
        EmitSelection();
    }
    update();
}

void cParametricWidget::UpdateGesture(QPoint point)
{
    const int x = point.x() + mDragOffsetX;
    const int y = point.y() + mDragOffsetY;
    if (mSelection == kSelectNone)
        return;
    if (mSelection == kSelectBandPass) {
        constexpr UWORD kLowest = 16791;  // 50 Hz
        constexpr UWORD kHighest = 53226; // 12 kHz
        UWORD freq;
        if (x < 0)
            freq = kLowest;
        else if (x > width())
            freq = kHighest;
        else
            freq = Graph()->GetFreqFromGraphPos(UWORD(x));
        if (freq < kLowest || freq > kHighest)
            return;
        SetBandPassFreq(freq);
        return;
    }
    cCurveData* curve = nullptr;
    bool movesGain = false;
    if (mSelection == kSelectHPF)
        curve = mHPFBand;
    else if (mSelection == kSelectLPF)
        curve = mLPFBand;
    else if (size_t(mSelection) < mBands.size()) {
        curve = mBands[size_t(mSelection)];
        movesGain = mBands[size_t(mSelection)]->DoesEQTypeUseGain();
    }
    if (curve == nullptr)
        return;
    const int oldY = curve->HandlePosition().y();
    curve->MoveHandleTo(x, y, movesGain);
    // The gain is read back from the handle only when the drag moved it up or down: a band whose
    // type has no gain keeps the gain the rack gave it (0 or -9 dB), and a sideways drag keeps
    // the exact gain, where the handle's whole pixel would send a rounded value the user never set.
    if (movesGain && curve->HandlePosition().y() != oldY)
        curve->SetGainValue(GAIN(int(Graph()->GetGainFromGraphPos(curve))));
    curve->SetFrequencyValue(Graph()->GetFreqFromGraphPos(curve));
    RequestSPlaneCalculation(curve);
}

void cParametricWidget::mousePressEvent(QMouseEvent* event)
{
    if (!mInitialised || !isEnabled() || event->button() != Qt::LeftButton)
        return;
    event->accept();
    BeginGesture(QPoint(qRound(event->localPos().x()), qRound(event->localPos().y())));
}

void cParametricWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!mInitialised || !isEnabled() || !(event->buttons() & Qt::LeftButton))
        return;
    UpdateGesture(QPoint(qRound(event->localPos().x()), qRound(event->localPos().y())));
}

void cParametricWidget::resizeEvent(QResizeEvent*)
{
    InitBasedOnSize();
    mScaleDirty = true;
    update();
}

void cParametricWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        mScaleDirty = true;
        update();
    }
    cParametricWidgetBase::changeEvent(event);
}

void cParametricWidget::CreateScale()
{
    mScaleDirty = false;
    const int w = width();
    const int h = height();
    const double b = mBorderWidth;
    const double l = std::max(1.0, cScreenScaling::GetScalingFactor());
    mScale = QPixmap(std::max(w, 1), std::max(h, 1));
    mScale.fill(mOpaqueCornerColour);
    QPainter painter(&mScale);
    cDrawingUtility::SetHighQuality(painter);
    if (!mHideBorder) {
        QPainterPath border;
        border.addRoundedRect(QRectF(0, 0, w, h), mBorderRadius, mBorderRadius);
        painter.fillPath(border, cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(w, h)));
    }
    painter.fillPath(mInnerPath, kPanelColour);
    if (mHideAllGridLines || !mInitialised)
        return;
    painter.setClipPath(mInnerPath);
    if (mFontStyle.mFont != nullptr)
        painter.setFont(mFontStyle.mFont->mFont);
    const double bottom = int(h - b);
    const cPEQGraph* graph = Graph();

    // The frequency grid: 20, 30 .. 90, 100 (a decade line), 200 .. and so on.
    struct sLine
    {
        double mX;
        bool mDecade;
    };
    std::vector<sLine> lines;
    int counter = 1;
    for (float f = float(graph->LowestFrequency()); f < float(graph->HighestFrequency());) {
        const float step = std::pow(10.0f, std::floor(std::log10(f)));
        const int x = int(graph->GetGraphPosFromFreq(FreqToUWORD(f)));
        f += step;
        ++counter;
        const bool decade = counter >= 10;
        if (decade)
            counter = 1;
        if (x < b)
            continue;
        lines.push_back({double(x), decade});
    }
    auto drawFreqLine = [&](double x) {
        painter.drawLine(QPointF(x + l / 2, b + l / 2), QPointF(x + l / 2, bottom - l / 2));
    };
    auto drawGainLine = [&](int dB) {
        const int y = int(graph->GetGraphPosFromGain(dB));
        painter.drawLine(QPointF(b, y + l / 2), QPointF(w - b, y + l / 2));
    };
    const std::vector<int> gains =
        mSmallGainRange ? std::vector<int>{0, -6, -12, -20} : std::vector<int>{12, 6, 0, -6, -12};
    if (mDimMinorGridLines) {
        painter.setPen(QPen(kDimmedGridColour, l));
        for (const sLine& line : lines) {
            if (!line.mDecade)
                drawFreqLine(line.mX);
        }
        for (int dB : gains) {
            if (dB != 0)
                drawGainLine(dB);
        }
    }
    painter.setPen(QPen(kGridColour, l));
    for (const sLine& line : lines) {
        if (line.mDecade || !mDimMinorGridLines)
            drawFreqLine(line.mX);
    }
    for (int dB : gains) {
        if (dB == 0 || !mDimMinorGridLines)
            drawGainLine(dB);
    }
    if (isEnabled() || mAlwaysLabelAxes) {
        painter.setPen(mFontStyle.mColour != nullptr ? *mFontStyle.mColour : QColor(Qt::gray));
        auto label = [&](float f) {
            const int left = int(graph->GetGraphPosFromFreq(FreqToUWORD(f))) - 11;
            const QRect rect(QPoint(left, h - 13), QPoint(left + 22, h - 4));
            painter.drawText(rect, Qt::AlignCenter, KVCCValueInterpreter::GetFrequencyString(f, true));
        };
        if (mUseAltFreqValues) {
            for (float f : kAltFrequencyLabels)
                label(f);
        } else {
            for (float f : kFrequencyLabels)
                label(f);
        }
    }
    if (isEnabled()) {
        for (int dB : gains) {
            const int y = int(graph->GetGraphPosFromGain(dB));
            const QRect rect(QPoint(3, y - 5), QPoint(17, y + 4));
            painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, QString::number(std::abs(dB)));
        }
    }
}

void cParametricWidget::DrawScale(QPainter& painter)
{
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScale);
}

void cParametricWidget::RecalculateCurves(bool filters)
{
    if (filters) {
        if (mHPFBand != nullptr && mHPFBand->IsVisible() && mHPFBand->NeedsRecalculation())
            mHPFBand->UpdateSPlaneCalculation(Graph());
        if (mLPFBand != nullptr && mLPFBand->IsVisible() && mLPFBand->NeedsRecalculation())
            mLPFBand->UpdateSPlaneCalculation(Graph());
    }
    for (cPEQBand* band : mBands) {
        if (band->NeedsRecalculation()) {
            band->UpdateSPlaneCalculation(Graph());
            mOverviewDirty.store(true);
        }
    }
    if (!mBands.empty())
        UpdateOverview();
}

void cParametricWidget::UpdateOverview()
{
    if (!mOverviewDirty.exchange(false))
        return;
    const size_t columns = mSummedDB.size();
    std::fill(mSummedDB.begin(), mSummedDB.end(), 0.0);
    for (const cPEQBand* band : mBands) {
        if (band->GetBandBypass() != 0)
            continue;
        const std::vector<double>& curve = band->CurveDB();
        const size_t n = std::min(columns, curve.size());
        for (size_t i = 0; i < n; ++i)
            mSummedDB[i] += curve[i];
    }
    for (size_t i = 0; i < columns; ++i)
        mSummedPixels[i] = Graph()->GetGraphPosFromGain(mSummedDB[i]);
}

namespace {

// The closed area between a curve and the 0 dB line, one point per column.
QPainterPath CurvePath(const std::vector<float>& points, double y0, int width)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(-1, y0 + 0.5);
    path.lineTo(-1, points.front());
    for (size_t i = 0; i < points.size(); ++i)
        path.lineTo(double(i), points[i]);
    path.lineTo(width + 1, points.back());
    path.lineTo(width + 1, y0 + 0.5);
    path.moveTo(-1, y0 + 0.5);
    return path;
}

} // namespace

void cParametricWidget::PaintOverview(QPainter& painter, bool filled)
{
    const QPainterPath path = CurvePath(mSummedPixels, Graph()->YOrigin(), Graph()->Width());
    const bool bypassed = mBypass.load();
    painter.save();
    painter.setClipPath(mInnerPath);
    painter.setPen(QPen(bypassed ? kBypassedOutline : kActiveOutline, 2));
    painter.setBrush(filled ? QBrush(bypassed ? kBypassedSummedFill : kActiveFill) : QBrush(Qt::NoBrush));
    painter.drawPath(path);
    painter.restore();
}

void cParametricWidget::PaintPEQBandCurve(QPainter& painter, const cPEQBand* band)
{
    const QPainterPath path = CurvePath(band->CurvePixels(), Graph()->YOrigin(), Graph()->Width());
    QColor fill = band->Colour();
    fill.setAlpha(100);
    if (mBypass.load() || band->GetBandBypass() != 0)
        fill = kBypassedFill;
    painter.save();
    painter.setClipPath(mInnerPath);
    painter.fillPath(path, fill);
    painter.restore();
}

void cParametricWidget::PaintPFBandCurve(QPainter& painter, const cPFBand* filter)
{
    if (filter == nullptr || !filter->IsVisible())
        return;
    const std::vector<float>& points = filter->CurvePixels();
    if (points.empty())
        return;
    const double y0 = Graph()->YOrigin();
    const int width = Graph()->Width();
    QPainterPath path;
    QColor fill;
    if (IsCompactMode(mMode)) {
        const double h = Graph()->Height();
        path.moveTo(0, h);
        for (size_t i = 0; i < points.size(); ++i)
            path.lineTo(double(i), points[i] - (y0 - 2.5));
        if (points.back() - (y0 - 2.5) < h)
            path.lineTo(width, h);
        path.moveTo(0, h);
        fill = filter->SmallColour();
        fill.setAlpha(100);
    } else {
        path.moveTo(0, y0 + 0.5);
        for (size_t i = 0; i < points.size(); ++i)
            path.lineTo(double(i), points[i]);
        path.lineTo(width, y0 + 0.5);
        path.moveTo(0, y0 + 0.5);
        if (mFillSeparateCurves) {
            fill = filter->Colour();
            fill.setAlpha(100);
        } else {
            fill = kActiveFill;
        }
    }
    if (filter->IsBypassed())
        fill = kBypassedFill;
    painter.save();
    painter.setClipPath(mInnerPath);
    if (filter->IsFillOnly()) {
        painter.fillPath(path, fill);
    } else {
        painter.setPen(QPen(filter->IsBypassed() ? kBypassedOutline : kActiveOutline, 2));
        painter.setBrush(fill);
        painter.drawPath(path);
    }
    painter.restore();
}

void cParametricWidget::DrawCurveHandle(QPainter& painter, const cCurveData* curve, bool selected)
{
    const int r = HandleRadius();
    const QPoint handle = curve->HandlePosition();
    const QColor colour = curve->Colour();
    painter.setPen(QPen(colour, 2 * cScreenScaling::GetScalingFactor()));
    painter.setBrush(selected ? colour.lighter(150) : kUnselectedHandleFill);
    painter.drawEllipse(QRect(handle.x() - r, handle.y() - r, 2 * r, 2 * r));
}

void cParametricWidget::PaintHandles(QPainter& painter)
{
    const int r = HandleRadius();
    if (mBandPass) {
        const QPoint handle = BandPassHandle();
        const bool bypassed = mBypass.load();
        painter.setPen(QPen(bypassed ? kBypassedOutline : kActiveOutline, 2 * cScreenScaling::GetScalingFactor()));
        const QColor fill = (bypassed ? kBypassedSummedFill : kActiveOutline).lighter(150);
        painter.setBrush(mSelection == kSelectBandPass ? fill : kUnselectedHandleFill);
        painter.drawEllipse(QRect(handle.x() - r, handle.y() - r, 2 * r, 2 * r));
        return;
    }
    if (mHPFBand != nullptr && mHPFBand->IsVisible())
        DrawCurveHandle(painter, mHPFBand, mSelection == kSelectHPF);
    if (mLPFBand != nullptr && mLPFBand->IsVisible())
        DrawCurveHandle(painter, mLPFBand, mSelection == kSelectLPF);
    for (size_t i = 0; i < mBands.size(); ++i)
        DrawCurveHandle(painter, mBands[i], mSelection == SWORD(i));
}

void cParametricWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawScale(painter);
    if (!mInitialised)
        return;
    cDrawingUtility::SetHighQuality(painter);
    RecalculateCurves(true);
    if (mBandPass) {
        PaintOverview(painter, true);
    } else {
        if (mHPFBand != nullptr && mHPFBand->IsBypassed())
            PaintPFBandCurve(painter, mHPFBand);
        if (mLPFBand != nullptr && mLPFBand->IsBypassed())
            PaintPFBandCurve(painter, mLPFBand);
        if (mHPFBand != nullptr && !mHPFBand->IsBypassed())
            PaintPFBandCurve(painter, mHPFBand);
        if (mLPFBand != nullptr && !mLPFBand->IsBypassed())
            PaintPFBandCurve(painter, mLPFBand);
        if (mFillSeparateCurves) {
            for (const cPEQBand* band : mBands)
                PaintPEQBandCurve(painter, band);
        }
        if (mBands.size() >= 2)
            PaintOverview(painter, !mFillSeparateCurves);
    }
    if (isEnabled())
        PaintHandles(painter);
}

#include "moc_ParametricWidget.cpp"
#include <mutex>
