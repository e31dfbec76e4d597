#include "QRVQtGUIComponents/ProcessingGraphs/PFBand.h"

#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidgetBase.h"

#include <QMutex>

cPFBand::cPFBand(cParametricWidgetBase* owner, bool fillOnly)
    : cCurveData(owner)
    , mFillOnly(fillOnly)
{
}

void cPFBand::SetVisible(bool visible)
{
    if (mVisible.exchange(visible) != visible && IsSized())
        RequestRecalculation();
}

void cPFBand::SetBypassed(bool bypassed)
{
    if (mBypassed.exchange(bypassed) != bypassed && IsSized())
        RequestRecalculation();
}

void cPFBand::SetSmallColour(QColor colour)
{
    {
        QMutexLocker lock(&mFlagsLock);
        mSmallColour = colour;
    }
    if (Owner() != nullptr)
        Owner()->update();
}

QColor cPFBand::SmallColour() const
{
    QMutexLocker lock(&mFlagsLock);
    return mSmallColour;
}

void cPFBand::SetPFFreq(UWORD freq)
{
    if (freq == GetFrequency())
        return;
    SetFrequencyValue(freq);
    if (Owner() != nullptr)
        SetHandleX(int(Owner()->GetGraphPosFromFreq(freq)));
    if (IsSized())
        RequestRecalculation();
}
