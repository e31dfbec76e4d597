#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"

#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"

namespace {
// The raw value of 0 dB on a gain, or of the centre of a pan.
constexpr UWORD kZeroNetworkValue = 0x8000;
constexpr UWORD kValueParameter = 0x1000;
constexpr UWORD kRangeParameter = 0x1002;
} // namespace

cQMLContinuousControllerBackend::cQMLContinuousControllerBackend(const char* driverObjectName,
                                                                 const cControlData& controlData, UWORD minimum,
                                                                 UWORD maximum, bool LevelType)
    : cQMLUserControl(controlData, nullptr)
    , mDriver(std::make_unique<cQtSignalSlotContinuousControllerDriver>(driverObjectName, minimum, maximum, LevelType,
                                                                         kReadSignalDivider))
{
    using tDriver = cQtSignalSlotContinuousControllerDriver;
    connect(mDriver.get(), QOverload<float>::of(&tDriver::ValueChanged), this,
            &cQMLContinuousControllerBackend::ValueChanged);
    connect(mDriver.get(), &tDriver::ValuePropertyChanged, this, &cQMLContinuousControllerBackend::ValuePropertyChanged);
    connect(mDriver.get(), &tDriver::rangeChanged, this, &cQMLContinuousControllerBackend::rangeChanged);
}

cQMLContinuousControllerBackend::~cQMLContinuousControllerBackend()
{
    mDriver.reset();
}

double cQMLContinuousControllerBackend::Value() const
{
    return mDriver ? double(mDriver->GetValue()) : 0.0;
}

int cQMLContinuousControllerBackend::NetworkValue() const
{
    return mDriver ? mDriver->GetNetworkValue() : 0;
}

double cQMLContinuousControllerBackend::zeroValue() const
{
    return mDriver ? double(mDriver->GetFloatForUWORD(kZeroNetworkValue)) : 0.0;
}

UWORD cQMLContinuousControllerBackend::Range() const
{
    return mDriver ? mDriver->GetSpan() : UWORD(0);
}

void cQMLContinuousControllerBackend::Link(const char* sourcePath, UWORD sourceParameter, UBYTE Remove, bool bidirect)
{
    if (mDriver)
        mDriver->Link(sourcePath, sourceParameter, Remove, bidirect);
}

void cQMLContinuousControllerBackend::ReverseLink(const char* destinationPath, UWORD destinationParameter,
                                                  UBYTE Remove, bool bidirect)
{
    if (mDriver)
        mDriver->ReverseLink(destinationPath, destinationParameter, Remove, bidirect);
}

void cQMLContinuousControllerBackend::LinkRange(const char* sourcePath, UWORD sourceParameter, UBYTE Remove)
{
    if (mDriver)
        mDriver->LinkRange(sourcePath, sourceParameter, Remove);
}

void cQMLContinuousControllerBackend::ReverseLinkRange(const char* destinationPath, UWORD destinationParameter,
                                                       UBYTE Remove)
{
    if (mDriver)
        mDriver->ReverseLinkRange(destinationPath, destinationParameter, Remove);
}

void cQMLContinuousControllerBackend::DestroyDriver()
{
    mDriver.reset();
}

void cQMLContinuousControllerBackend::setValue(double arg)
{
    SetValue(arg);
}

void cQMLContinuousControllerBackend::SetValue(double arg)
{
    if (mDriver)
        mDriver->SetValue(float(arg));
}

void cQMLContinuousControllerBackend::SetNetworkValue(int arg)
{
    if (mDriver)
        mDriver->SetNetworkValue(arg);
}

void cQMLContinuousControllerBackend::setRange(UWORD Min, UWORD Max, bool LevelType)
{
    if (mDriver)
        mDriver->setRange(Min, Max, LevelType);
}

void cQMLContinuousControllerBackend::requestToggleExternalControl()
{
    if (mDriver)
        RequestToggleExternalControl(mDriver->GetObjectName(), kValueParameter, kRangeParameter,
                                     cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
}

void cQMLContinuousControllerBackend::requstDisplayAsConnectedToExternalControl()
{
    if (!HasExternalControlFlag())
        DisplayAsConnectedToExternalControl();
}

void cQMLContinuousControllerBackend::requstDisplayAsDisconnectedFromExternalControl()
{
    if (!HasExternalControlFlag())
        DisplayAsDisconnectedFromExternalControl();
}

#include "moc_QMLContinuousControllerBackend.cpp"
