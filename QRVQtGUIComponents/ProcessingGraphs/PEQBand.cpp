#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQGraph.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricEqTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/SPlaneResponse.h"

#include <QMutex>

#include <algorithm>
#include <cmath>

namespace {

const UBYTE kBellOnly[] = {PEQ_BELL};

// The audition band-pass: Q 2.9, 0 dB at its centre.
constexpr double kBandPassQ = 2.9;

sSPlaneSection BandSection(UBYTE type, double w0, GAIN gain, UWORD width)
{
    const double a = std::pow(10.0, (gain / 256.0) / 20.0);
    sSPlaneSection section;
    switch (type) {
    case PEQ_LOW_SHELF:
    case PEQ_LOW_SHELF_MINUS_9:
        section.mN1 = 1.0;
        section.mN0 = kCurveTwoPi * w0 * a / (1.0 + a);
        section.mD1 = 1.0;
        section.mD0 = kCurveTwoPi * w0 / (1.0 + a);
        break;
    case PEQ_HIGH_SHELF:
    case PEQ_HIGH_SHELF_MINUS_9:
        section.mN1 = kCurveTwoPi * a / (1.0 + a);
        section.mN0 = w0;
        section.mD1 = kCurveTwoPi / (1.0 + a);
        section.mD0 = w0;
        break;
    case PEQ_LOW_PASS:
        section = LowPassSection(w0, kButterworthQ);
        break;
    case PEQ_HIGH_PASS:
        section = HighPassSection(w0, kButterworthQ);
        break;
    default: {
        // Bell and notch, and any type from outside the list.
        const double m = kGraphPi / cPEQBand::WidthFromValue(width);
        const double h = m * (a - 1.0) / (a + 1.0);
        section.mN2 = 1.0;
        section.mN1 = (m + h) * w0;
        section.mN0 = w0 * w0;
        section.mD2 = 1.0;
        section.mD1 = (m - h) * w0;
        section.mD0 = w0 * w0;
        break;
    }
    }
    return section;
}

} // namespace

const double cPEQBand::kWidths[cPEQBand::kWidthCount] = {
    0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673, 1.781, 1.903,  2.041, 2.145,
    2.388, 2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022,
};

cPEQBand::cPEQBand(cParametricWidgetBase* owner)
    : cCurveData(owner)
    , mAvailableTypes(kBellOnly)
{
}

double cPEQBand::WidthFromValue(UWORD width)
{
    return kWidths[std::min(int(width >> 8), kWidthCount - 1)];
}

void cPEQBand::UpdateSPlaneCalculation(const cPEQGraph* graph)
{
    BeginRecalculation();
    sSPlaneSection section;
    {
        bool bandPass;
        UWORD bandPassFreq;
        {
            QMutexLocker lock(&mFlagsLock);
            bandPass = mBandPass;
            bandPassFreq = mBandPassFreq;
        }
        if (bandPass) {
            const double w0 = kCurveTwoPi * UWORDToFreq(bandPassFreq);
            section.mN1 = w0 / kBandPassQ;
            section.mD2 = 1.0;
            section.mD1 = w0 / kBandPassQ;
            section.mD0 = w0 * w0;
        } else {
            const double w0 = kCurveTwoPi * UWORDToFreq(GetFrequency());
            section = BandSection(GetEQType(), w0, GetGain(), GetWidth());
        }
    }
    const int columns = int(std::min<size_t>(graph->Width(), CurveDB().size()));
    const cPEQGraph::sGainAxis axis = graph->GainAxis();
    const double* w = graph->AngularFrequencies();
    const double* wSquared = graph->SquaredAngularFrequencies();
    for (int i = 0; i < columns; ++i)
        StorePoint(axis, i, MagnitudeToDB(std::abs(section.At(w[i], wSquared[i]))));
}

void cPEQBand::StoreTypeLocked(UBYTE type)
{
    mType = type;
    for (UBYTE i = 0; i < mNumberOfAvailableTypes; ++i) {
        if (mAvailableTypes[i] == type) {
            mTypeIndex = i;
            break;
        }
    }
    if (type <= kLastParametricEqType)
        mUsesGain = ::DoesEQTypeUseGain(type);
}

void cPEQBand::SetAvailableEQTypes(UBYTE count, const UBYTE* types)
{
    if (count == 0 || types == nullptr)
        return;
    {
        QMutexLocker lock(&mTypeLock);
        mNumberOfAvailableTypes = count;
        mAvailableTypes = types;
        StoreTypeLocked(types[0]);
    }
    if (IsSized())
        RequestRecalculation();
}

void cPEQBand::SetEQType(UBYTE type)
{
    {
        QMutexLocker lock(&mTypeLock);
        StoreTypeLocked(type);
    }
    NoteValueStored();
    if (IsSized())
        RequestRecalculation();
}

void cPEQBand::UpdateDoesEQTypeUseGain()
{
    QMutexLocker lock(&mTypeLock);
    if (mType <= kLastParametricEqType)
        mUsesGain = ::DoesEQTypeUseGain(mType);
}

void cPEQBand::SetBandBypass(UBYTE bypass)
{
    {
        QMutexLocker lock(&mFlagsLock);
        mBandBypass = bypass;
    }
    NoteValueStored();
}

void cPEQBand::SetBandPass(bool bandPass)
{
    {
        QMutexLocker lock(&mFlagsLock);
        mBandPass = bandPass;
    }
    MarkForRecalculation();
}

void cPEQBand::SetBandPassFreq(UWORD freq)
{
    {
        QMutexLocker lock(&mFlagsLock);
        mBandPassFreq = freq;
    }
    MarkForRecalculation();
}

UBYTE cPEQBand::GetEQType() const
{
    QMutexLocker lock(&mTypeLock);
    return mType;
}

bool cPEQBand::DoesEQTypeUseGain() const
{
    QMutexLocker lock(&mTypeLock);
    return mUsesGain;
}

UBYTE cPEQBand::GetTypeIndex() const
{
    QMutexLocker lock(&mTypeLock);
    return mTypeIndex;
}

UBYTE cPEQBand::GetNumberOfAvailableTypes() const
{
    QMutexLocker lock(&mTypeLock);
    return mNumberOfAvailableTypes;
}

const UBYTE* cPEQBand::GetAvailableTypes() const
{
    QMutexLocker lock(&mTypeLock);
    return mAvailableTypes;
}

UBYTE cPEQBand::GetBandBypass() const
{
    QMutexLocker lock(&mFlagsLock);
    return mBandBypass;
}

bool cPEQBand::IsBandPass() const
{
    QMutexLocker lock(&mFlagsLock);
    return mBandPass;
}

UWORD cPEQBand::GetBandPassFreq() const
{
    QMutexLocker lock(&mFlagsLock);
    return mBandPassFreq;
}
