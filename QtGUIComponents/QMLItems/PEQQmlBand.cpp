#include "QtGUIComponents/QMLItems/PEQQmlBand.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"
#include "QtGUIComponents/QMLItems/internal/FilterConstants.h"

#include <cmath>

cPEQQmlBand::cPEQQmlBand(QObject* parent)
    : cPEQQmlBandBase(parent)
{
}

void cPEQQmlBand::SetType(UBYTE type)
{
    mType = type;
    MarkDirty();
}

void cPEQQmlBand::UpdateSPlaneCalculation()
{
    if (mBackEnd == nullptr)
        return;
    const double w = UWORDToFreq(mFrequency) * kFilterTwoPi;
    const double a = std::pow(10.0, (mGain / 256.0) / 20.0);
    sSection section{};
    switch (mType) {
    case LFSHELF:
        section = {0.0, 1.0, kFilterTwoPi * w * a / (1.0 + a), 0.0, 1.0, kFilterTwoPi * w / (1.0 + a)};
        break;
    case HFSHELF:
        section = {0.0, kFilterTwoPi * a / (1.0 + a), w, 0.0, kFilterTwoPi / (1.0 + a), w};
        break;
    case LPASS:
        section = {0.0, 0.0, w * w, 1.0, w / kButterworthQ, w * w};
        break;
    case HPASS:
        section = {1.0, 0.0, 0.0, 1.0, w / kButterworthQ, w * w};
        break;
    default: {
        int widthIndex = mWidth >> 8;
        if (widthIndex >= NUMBER_OF_WIDTH_VALUES) {
            DebugErrTrace(TRACE_HERE, "Width index out of range %d", widthIndex);
            widthIndex = NUMBER_OF_WIDTH_VALUES - 1;
        }
        const double k = kFilterPi / WIDTH_TO_Q_LOOKUP[widthIndex];
        const double m = k * (a - 1.0) / (a + 1.0);
        section = {1.0, (k + m) * w, w * w, 1.0, (k - m) * w, w * w};
        break;
    }
    }
    EvaluateSections(&section, 1);
}

void cPEQQmlBand::setDragPos(int XPos, int YPos)
{
    if (mBackEnd == nullptr)
        return;
    DragFrequency(std::max(0, XPos));
    if (mType < LPASS) {
        const double gain = mBackEnd->GetGainFromGraphPos(UWORD(std::max(0, std::min(YPos, 0xFFFF))));
        mGain = GAIN(std::max(-32768.0, std::min(32767.0, gain)));
    }
    ClampDraggedGain();
    Q_EMIT FreqChanged();
    Q_EMIT GainChanged();
    MarkDirty();
}

void cPEQQmlBand::setPinchDelta(double delta)
{
    const double width = mWidth + (double(mWidthMin) - double(mWidthMax)) / 50.0 * delta;
    if (width > mWidthMax)
        mWidth = mWidthMax;
    else if (width < mWidthMin)
        mWidth = mWidthMin;
    else
        mWidth = UWORD(width);
    Q_EMIT WidthChanged();
    MarkDirty();
}

#include "moc_PEQQmlBand.cpp"
