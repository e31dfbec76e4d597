#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetDriver.h"

cRTAWidgetBase::cRTAWidgetBase(const cControlData& controlData)
    : cControlData(controlData)
{
}

cRTAWidgetBase::~cRTAWidgetBase()
{
    DestroyDriver();
}

void cRTAWidgetBase::DestroyDriver()
{
    if (mDriver == nullptr)
        return;
    cMessagesPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

void cRTAWidgetBase::NewMeterValue(UBYTE, GAIN)
{
    DebugErrTrace(TRACE_HERE, "cRTAWidgetBase::NewMeterValue() not implemented! Override in subclass");
}

void cRTAWidgetBase::ShowPeakBand(UBYTE)
{
    DebugErrTrace(TRACE_HERE, "cRTAWidgetBase::ShowPeakBand() not implemented! Override in subclass");
}

void cRTAWidgetBase::HidePeakBand(UBYTE)
{
    DebugErrTrace(TRACE_HERE, "cRTAWidgetBase::HidePeakBand() not implemented! Override in subclass");
}

void cRTAWidgetBase::CreateDriver(QString name, UBYTE bands)
{
    const QByteArray driverName = (name + QStringLiteral(" RTA Widget Driver")).toLatin1();
    const sScreenObjectName fullName = ApplyPrefix(GetTouchScreenType(), driverName.constData());
    if (mDriver != nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: the RTA driver is made already", fullName.mName);
        return;
    }
    cMessagesPollLocker lock;
    mDriver = new cRTAWidgetDriver(fullName.mName, bands, this);
}

void cRTAWidgetBase::SetPeakBandIsVisible(bool visible)
{
    if (mPeakBandShown.load() == visible)
        return;
    mPeakBandShown.store(visible);
    const int band = mPeakBand.load();
    if (band == kNoPeakBand)
        return;
    if (visible) {
        ShowPeakBand(UBYTE(band));
    } else {
        HidePeakBand(UBYTE(band));
        mPeakBand.store(kNoPeakBand);
    }
}

void cRTAWidgetBase::NewPeakBand(UBYTE band)
{
    const int newBand = band == kNoPeakBandByte ? kNoPeakBand : int(band);
    const int oldBand = mPeakBand.load();
    if (newBand == oldBand || !mPeakBandShown.load())
        return;
    HidePeakBand(oldBand == kNoPeakBand ? kNoPeakBandByte : UBYTE(oldBand));
    mPeakBand.store(newBand);
    ShowPeakBand(band);
}
