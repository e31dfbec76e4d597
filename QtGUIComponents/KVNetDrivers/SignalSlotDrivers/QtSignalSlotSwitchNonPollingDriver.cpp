#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchNonPollingDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/internal/DriverNaming.h"

cQtSignalSlotSwitchNonPollingNetObject::cQtSignalSlotSwitchNonPollingNetObject(
    const char* name, cQtSignalSlotSwitchNonPollingDriver& driver)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mDriver(driver)
{
}

cQtSignalSlotSwitchNonPollingNetObject::~cQtSignalSlotSwitchNonPollingNetObject()
{
    Unregister();
}

void cQtSignalSlotSwitchNonPollingNetObject::AddValueToOutgoingQueue(UBYTE value)
{
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        mOutgoing.push_back(value);
    }
    WakeForTicksFromAnyThread();
}

void cQtSignalSlotSwitchNonPollingNetObject::SetDeliveryPath(std::vector<QByteArray> names)
{
    mDeliveryPath = std::move(names);
    mHeldTicks = 0;
}

bool cQtSignalSlotSwitchNonPollingNetObject::IsDeliveryPathLinked() const
{
    if (GetNumberOfInformListItems(kStateParameter) == 0)
        return false;
    const cRegistryRouter* registry = gRegistryRouter.Load();
    if (registry == nullptr)
        return false;
    const cNetObject* informer = nullptr;
    for (const QByteArray& name : mDeliveryPath) {
        const cNetObject* next = registry->FindObjectByName(name.constData());
        if (next == nullptr)
            return false;
        // An object's delete list names every object that informs it; the entry arrives after
        // the link it stands for is made.
        if (informer != nullptr && next->GetDeleteListCount(LOCAL_CONNECTION_ID, informer->GetHandle()) == 0)
            return false;
        informer = next;
    }
    return true;
}

void cQtSignalSlotSwitchNonPollingNetObject::ActionTick()
{
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        if (mOutgoing.empty()) {
            // Nothing to send until the next value is queued, which wakes the object.
            RestFromTicks();
            return;
        }
        if (!mDeliveryPath.empty() && !IsDeliveryPathLinked()) {
            if (++mHeldTicks < kMaximumHeldTicks) {
                // Held, and looked at again on the next tick: nothing else tells when a link is made.
                return;
            }
            DebugErrTrace(TRACE_HERE, "Key \"%s\": its path never linked; changes are sent without it", GetName());
            mDeliveryPath.clear();
        }
        mHeldTicks = 0;
        mSending.swap(mOutgoing);
    }
    while (!mSending.empty()) {
        const UBYTE value = mSending.front();
        mSending.pop_front();
        mMessage.mConnectionId = INVALID_CONNECTION_ID;
        mMessage.mDestination = INVALID_HANDLE;
        mMessage.mMethod = kStateParameter;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(value, 0);
        InformOtherObjects(mMessage);
    }
}

void cQtSignalSlotSwitchNonPollingNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kStateParameter) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mDriver.SetValue(message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
}

void cQtSignalSlotSwitchNonPollingNetObject::UpdateNewObject(UWORD connectionId, UWORD handle,
                                                             UWORD destinationMethod, UWORD sourceMethod)
{
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mMethod = destinationMethod;
    if (sourceMethod != kStateParameter) {
        DebugErrTrace(TRACE_HERE, "Method undefined at this level");
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mDriver.GetValue(), 0);
    SyscallSendMessage(mMessage);
}

cQtSignalSlotSwitchNonPollingDriver::cQtSignalSlotSwitchNonPollingDriver(const char* name, QObject* parent)
    : QObject(parent)
{
    if (name != nullptr)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotSwitchNonPollingDriver::~cQtSignalSlotSwitchNonPollingDriver()
{
    // Owners delete their drivers under the messages-poll lock; one made by QML is not. The lock
    // is recursive, so taking it again costs an owner nothing.
    cMessagesPollLocker lock;
    mObject.reset();
}

QString cQtSignalSlotSwitchNonPollingDriver::netObjectName() const
{
    return DriverNetObjectName(mObject.get());
}

const char* cQtSignalSlotSwitchNonPollingDriver::GetObjectName() const
{
    return DriverObjectName(mObject.get());
}

void cQtSignalSlotSwitchNonPollingDriver::setNetObjectName(const QString& name)
{
    if (name.isEmpty())
        return;
    const QByteArray bytes = DriverNetObjectNameBytes(name);
    {
        cMessagesPollLocker lock;
        if (mObject != nullptr) {
            // The second name replaces the first object, deleted here under the lock.
            DebugErrTrace(TRACE_HERE, "Driver already has a net object");
            mObject.reset();
        }
        auto object = std::make_unique<cQtSignalSlotSwitchNonPollingNetObject>(bytes.constData(), *this);
        {
            std::lock_guard<std::mutex> valueLock(mMutex);
            mObject = std::move(object);
        }
        ApplyDeliveryPath();
    }
    Q_EMIT netObjectNameChanged();
}

void cQtSignalSlotSwitchNonPollingDriver::setDeliveryPath(const QStringList& names)
{
    if (names == mDeliveryPath)
        return;
    mDeliveryPath = names;
    {
        cMessagesPollLocker lock;
        ApplyDeliveryPath();
    }
    Q_EMIT deliveryPathChanged();
}

void cQtSignalSlotSwitchNonPollingDriver::ApplyDeliveryPath()
{
    if (mObject == nullptr)
        return;
    std::vector<QByteArray> names;
    names.reserve(size_t(mDeliveryPath.size()));
    for (const QString& name : mDeliveryPath)
        names.push_back(DriverNetObjectNameBytes(name));
    mObject->SetDeliveryPath(std::move(names));
}

void cQtSignalSlotSwitchNonPollingDriver::SetValue(UBYTE value)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (value == mValue.load(std::memory_order_relaxed))
            return;
        mValue.store(value, std::memory_order_relaxed);
        if (mObject != nullptr)
            mObject->AddValueToOutgoingQueue(value);
    }
    Q_EMIT valuePropertyChanged();
}

bool cQtSignalSlotSwitchNonPollingDriver::getValue() const
{
    return UBYTEToBool(GetValue());
}

void cQtSignalSlotSwitchNonPollingDriver::setValue(bool value)
{
    SetValue(BoolToUBYTE(value));
}

void cQtSignalSlotSwitchNonPollingDriver::setIntegerValue(int value)
{
    if (value < 0 || value > 255) {
        DebugErrTrace(TRACE_HERE, "Value out of range");
        return;
    }
    SetValue(UBYTE(value));
}

#include "moc_QtSignalSlotSwitchNonPollingDriver.cpp"
