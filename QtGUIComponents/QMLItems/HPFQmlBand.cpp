#include "QtGUIComponents/QMLItems/HPFQmlBand.h"

#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/QMLItems/internal/FilterConstants.h"

cHPFQmlBand::cHPFQmlBand(QObject* parent)
    : cPEQQmlBandBase(parent)
{
}

void cHPFQmlBand::SetType(UBYTE type)
{
    mType = type;
    MarkDirty();
}

void cHPFQmlBand::UpdateSPlaneCalculation()
{
    if (mBackEnd == nullptr)
        return;
    const double w = UWORDToFreq(mFrequency) * kFilterTwoPi;
    const double w2 = w * w;
    sSection sections[2];
    switch (mType) {
    case BUTTERWORTH_18:
        sections[0] = {0.0, 1.0, 0.0, 0.0, 1.0, w};
        sections[1] = {1.0, 0.0, 0.0, 1.0, w, w2};
        EvaluateSections(sections, 2);
        return;
    case BUTTERWORTH_24:
        sections[0] = {1.0, 0.0, 0.0, 1.0, w / 0.541196100146, w2};
        sections[1] = {1.0, 0.0, 0.0, 1.0, w / 1.306562964876, w2};
        EvaluateSections(sections, 2);
        return;
    case BESSEL_18: {
        const double wb = w / 1.44761713315;
        sections[0] = {0.0, 1.0, 0.0, 0.0, 1.0, w / 1.32267579991};
        sections[1] = {1.0, 0.0, 0.0, 1.0, wb / 0.691046625825, wb * wb};
        EvaluateSections(sections, 2);
        return;
    }
    default:
        sections[0] = {1.0, 0.0, 0.0, 1.0, w / kButterworthQ, w2};
        EvaluateSections(sections, 1);
        return;
    }
}

#include "moc_HPFQmlBand.cpp"
