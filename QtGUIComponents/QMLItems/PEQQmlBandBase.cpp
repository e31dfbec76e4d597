#include "QtGUIComponents/QMLItems/PEQQmlBandBase.h"

#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"
#include "QtGUIComponents/QMLItems/internal/FilterConstants.h"

#include <cmath>
#include <complex>

const double cPEQQmlBandBase::WIDTH_TO_Q_LOOKUP[NUMBER_OF_WIDTH_VALUES] = {
    0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673, 1.781, 1.903, 2.041, 2.145,
    2.388, 2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022};

namespace {
// 0.1 pixel, squared.
constexpr double kKeepDistanceSquared = 0.010000000000000002;
} // namespace

cPEQQmlBandBase::cPEQQmlBandBase(QObject* parent)
    : QObject(parent)
{
    Init();
}

cPEQQmlBandBase::~cPEQQmlBandBase() = default;

void cPEQQmlBandBase::Init()
{
    mFrequency = kDefaultFrequency;
    mWidth = 0;
    mGain = 0;
    mDirty = false;
    mFrequencyRangeMin = kDefaultFrequency;
    mFrequencyRangeMax = kDefaultFrequencyMax;
    mGainRangeMin = GAIN(-kDefaultGainRange);
    mGainRangeMax = kDefaultGainRange;
    mWidthMin = 0;
    mWidthMax = kDefaultWidthMax;
    bandLineWidth = -1.0;
    bypassed = false;
    mResponseDb.clear();
    mBackEnd = nullptr;
    mPixelWidth = 0;
    mOmega.clear();
    mOmegaSquared.clear();
    addToCombined = true;
    bandLineColor = QColor(0, 255, 0, 255);
    bandFillColor = QColor(0, 255, 0, 127);
    mCurve.clear();
    bandSelected = false;
}

void cPEQQmlBandBase::SetPixelWidth(int width)
{
    if (mBackEnd == nullptr || width < 0)
        return;
    mPixelWidth = width;
    mResponseDb.reserve(size_t(width) + 1);
    mRawCurve.reserve(size_t(width) + 1);
    mCurve.reserve(size_t(width) + 1);
    mSimplifyScratch.reserve(size_t(width) + 1);
    mOmega.resize(size_t(width) + 1);
    mOmegaSquared.resize(size_t(width) + 1);
    for (int x = 0; x <= width; ++x) {
        const double omega = 2.0 * UWORDToFreq(mBackEnd->GetFreqFromGraphPos(UWORD(x))) * kFilterPi;
        mOmega[size_t(x)] = omega;
        mOmegaSquared[size_t(x)] = omega * omega;
    }
}

void cPEQQmlBandBase::EvaluateSections(const sSection* sections, int count)
{
    mResponseDb.clear();
    mRawCurve.clear();
    const int columns = std::min<int>(mPixelWidth + 1, int(mOmega.size()));
    for (int x = 0; x < columns; ++x) {
        const double omega = mOmega[size_t(x)];
        const double omegaSquared = mOmegaSquared[size_t(x)];
        std::complex<double> h(1.0, 0.0);
        for (int i = 0; i < count; ++i) {
            const sSection& s = sections[i];
            const std::complex<double> numerator(s.c - s.a * omegaSquared, s.b * omega);
            const std::complex<double> denominator(s.f - s.d * omegaSquared, s.e * omega);
            h *= numerator / denominator;
        }
        const double magnitude = std::hypot(h.real(), h.imag());
        const double db = magnitude == 0.0 ? kSilenceDb : 20.0 * std::log10(magnitude);
        mResponseDb.push_back(db);
        mRawCurve.emplace_back(double(x), double(mBackEnd->GetGraphPosFromGain(db)));
    }
    SimplifyCurveInto(mRawCurve, mCurve, mSimplifyScratch);
}

double cPEQQmlBandBase::PerpendicularDistanceSquared(const QPointF& a, const QPointF& p, const QPointF& c)
{
    const QPointF u = a - p;
    const QPointF v = c - a;
    const double vv = QPointF::dotProduct(v, v);
    if (vv == 0.0)
        return QPointF::dotProduct(u, u);
    const double t = QPointF::dotProduct(u, v) / vv;
    const QPointF off = u - t * v;
    return QPointF::dotProduct(off, off);
}

namespace {
// One pass; false when nothing was left out.
bool SimplifyPass(const std::vector<QPointF>& in, std::vector<QPointF>& out)
{
    out.clear();
    const size_t n = in.size();
    if (n < 3) {
        out.insert(out.end(), in.begin(), in.end());
        return false;
    }
    size_t j = 0;
    do {
        out.push_back(in[j]);
        if (cPEQQmlBandBase::PerpendicularDistanceSquared(in[j], in[j + 1], in[j + 2]) >= kKeepDistanceSquared)
            out.push_back(in[j + 1]);
        j += 2;
    } while (j < n - 2);
    for (; j < n; ++j)
        out.push_back(in[j]);
    return out.size() < n;
}
} // namespace

void cPEQQmlBandBase::SimplifyCurveInto(const std::vector<QPointF>& points, std::vector<QPointF>& out,
                                        std::vector<QPointF>& scratch)
{
    if (!SimplifyPass(points, out))
        return;
    while (SimplifyPass(out, scratch))
        out.swap(scratch);
    // The last pass left nothing out: its copy equals out.
}

std::vector<QPointF> cPEQQmlBandBase::SimplifyCurve(const std::vector<QPointF>& points)
{
    std::vector<QPointF> out;
    std::vector<QPointF> scratch;
    SimplifyCurveInto(points, out, scratch);
    return out;
}

QPointF cPEQQmlBandBase::graphDragPoint() const
{
    if (mBackEnd == nullptr)
        return QPointF(0.0, 0.0);
    const double x = std::round(double(mBackEnd->GetGraphPosFromFreq(mFrequency)));
    const double y = double(mBackEnd->GetGraphPosFromGain(mGain / 256.0));
    return QPointF(x, y);
}

void cPEQQmlBandBase::UpdateQML()
{
    Q_EMIT graphDragPointChanged();
}

void cPEQQmlBandBase::DragFrequency(int x)
{
    mFrequency = mBackEnd->GetFreqFromGraphPos(UWORD(std::max(0, std::min(x, 0xFFFF))));
    if (mFrequency > mFrequencyRangeMax)
        mFrequency = mFrequencyRangeMax;
    else if (mFrequency < mFrequencyRangeMin)
        mFrequency = mFrequencyRangeMin;
}

void cPEQQmlBandBase::ClampDraggedGain()
{
    if (mGain > mGainRangeMax)
        mGain = mGainRangeMax;
    else if (mGain < mGainRangeMin)
        mGain = mGainRangeMin;
}

void cPEQQmlBandBase::MarkDirty()
{
    mDirty = true;
    if (mBackEnd != nullptr)
        mBackEnd->WorkArrived();
}

void cPEQQmlBandBase::setDragPos(int XPos, int)
{
    if (mBackEnd == nullptr)
        return;
    DragFrequency(XPos);
    Q_EMIT FreqChanged();
    MarkDirty();
}

void cPEQQmlBandBase::setPinchDelta(double)
{
}

void cPEQQmlBandBase::SetFrequency(UWORD frequency)
{
    if (frequency == mFrequency)
        return;
    mFrequency = frequency;
    MarkDirty();
}

void cPEQQmlBandBase::SetWidth(UWORD width)
{
    if (width == mWidth)
        return;
    mWidth = width;
    MarkDirty();
}

void cPEQQmlBandBase::SetGain(UWORD gain)
{
    const GAIN value = GAIN(gain);
    if (value == mGain)
        return;
    mGain = value;
    MarkDirty();
}

void cPEQQmlBandBase::SetFrequencyRangeMinMax(UWORD minimum, UWORD maximum)
{
    mFrequencyRangeMin = minimum;
    mFrequencyRangeMax = maximum;
    MarkDirty();
}

void cPEQQmlBandBase::SetBypassed(bool bypass)
{
    if (bypass == bypassed)
        return;
    bypassed = bypass;
    MarkDirty();
    Q_EMIT bypassedChanged();
}

double cPEQQmlBandBase::frequencyRangeMin() const
{
    return UWORDToFreq(mFrequencyRangeMin);
}

double cPEQQmlBandBase::frequencyRangeMax() const
{
    return UWORDToFreq(mFrequencyRangeMax);
}

void cPEQQmlBandBase::setFrequencyRangeMin(double hz)
{
    const UWORD word = FreqToUWORD(hz);
    if (word == mFrequencyRangeMin)
        return;
    mFrequencyRangeMin = word;
    Q_EMIT frequencyRangeMinChanged();
}

void cPEQQmlBandBase::setFrequencyRangeMax(double hz)
{
    const UWORD word = FreqToUWORD(hz);
    if (word == mFrequencyRangeMax)
        return;
    mFrequencyRangeMax = word;
    Q_EMIT frequencyRangeMaxChanged();
}

namespace {
// A dB value as a 16-bit gain word, held to what the word can carry.
GAIN GainFromDb(double db)
{
    const double scaled = db * 256.0;
    if (!(scaled > -32768.0))
        return GAIN(-32768);
    if (scaled > 32767.0)
        return GAIN(32767);
    return GAIN(scaled);
}
} // namespace

void cPEQQmlBandBase::setGainRangeMin(double db)
{
    if (double(mGainRangeMin) == db * 256.0)
        return;
    mGainRangeMin = GainFromDb(db);
    Q_EMIT gainRangeMinChanged();
}

void cPEQQmlBandBase::setGainRangeMax(double db)
{
    if (double(mGainRangeMax) == db * 256.0)
        return;
    mGainRangeMax = GainFromDb(db);
    Q_EMIT gainRangeMaxChanged();
}

void cPEQQmlBandBase::setBandLineWidth(double width)
{
    if (width == bandLineWidth)
        return;
    bandLineWidth = width;
    Q_EMIT bandLineWidthChanged();
}

void cPEQQmlBandBase::setBandSelected(bool selected)
{
    if (selected == bandSelected)
        return;
    bandSelected = selected;
    Q_EMIT bandSelectedChanged();
}

#include "moc_PEQQmlBandBase.cpp"
