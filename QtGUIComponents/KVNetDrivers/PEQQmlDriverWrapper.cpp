#include "QtGUIComponents/KVNetDrivers/PEQQmlDriverWrapper.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"

cPEQQmlDriverWrapper::cPEQQmlDriverWrapper(QObject* parent, int numberOfBands, const char* name)
    : QObject(parent)
    , mNumberOfBands(0)
{
    setNumberOfBands(numberOfBands);
    if (name != nullptr)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cPEQQmlDriverWrapper::~cPEQQmlDriverWrapper()
{
    if (!mNetObject)
        return;
    // The graph lets go of the object before it goes.
    std::unique_ptr<cPEQNetObject> netObject = std::move(mNetObject);
    Q_EMIT driverChanged();
    cMessagesPollLocker lock;
    netObject.reset();
}

void cPEQQmlDriverWrapper::setNumberOfBands(int numberOfBands)
{
    if (mNetObject) {
        DebugErrTrace(TRACE_HERE, "Cannot change number of bands once net object has been created");
        return;
    }
    if (numberOfBands < 0 || numberOfBands > cPEQNetObject::kMaximumBands) {
        DebugErrTrace(TRACE_HERE, "EQ graph driver refuses %d bands (0 to %d)", numberOfBands,
                      cPEQNetObject::kMaximumBands);
        return;
    }
    mNumberOfBands = numberOfBands;
    if (!mNetObjectName.isEmpty())
        CreateNetObject();
}

void cPEQQmlDriverWrapper::setNetObjectName(const QString& name)
{
    if (mNetObject) {
        DebugErrTrace(TRACE_HERE, "Cannot change net object name once set");
        return;
    }
    mNetObjectName = name;
    Q_EMIT netObjectNameChanged();
    if (mNumberOfBands != 0)
        CreateNetObject();
}

void cPEQQmlDriverWrapper::CreateNetObject()
{
    const QByteArray name = mNetObjectName.toLocal8Bit();
    {
        cMessagesPollLocker lock;
        mNetObject = std::make_unique<cPEQNetObject>(nullptr, name.constData(), mNumberOfBands);
    }
    Q_EMIT driverChanged();
}

#include "moc_PEQQmlDriverWrapper.cpp"
