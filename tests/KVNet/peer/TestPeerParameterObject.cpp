#include "tests/KVNet/peer/TestPeerParameterObject.h"

#include "KVNet/Core/Syscall.h"
#include "tests/KVNet/peer/TestPeerOutput.h"

cTestPeerParameterObject::cTestPeerParameterObject(const char* name)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mValues(kNumberOfParameters, 0)
    , mChange(2)
{
}

cTestPeerParameterObject::~cTestPeerParameterObject()
{
    Unregister();
}

void cTestPeerParameterObject::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
        return;
    const UWORD value = message.GetLength() >= 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    mValues[message.mMethod - PARAMETER_BASE] = value;
    PrintTestPeerLine(QStringLiteral("VALUE %1 0x%2 %3")
                          .arg(QString::fromUtf8(GetName()))
                          .arg(message.mMethod, 4, 16, QLatin1Char('0'))
                          .arg(value));
    InformOtherObjects(message);
}

void cTestPeerParameterObject::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    PrintTestPeerLine(
        QStringLiteral("TERMINATED %1 %2 %3").arg(QString::fromUtf8(GetName())).arg(connectionId).arg(lostComms ? 1 : 0));
    cNetObject::ConnectionTerminated(connectionId, lostComms);
}

void cTestPeerParameterObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mMethod = destinationMethod;
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mValues[sourceMethod - PARAMETER_BASE], 0);
    SyscallSendMessage(mMessage);
}

bool cTestPeerParameterObject::SetParameter(UWORD method, UWORD value)
{
    if (!IsOwnParameter(method))
        return false;
    mValues[method - PARAMETER_BASE] = value;
    mChange.mConnectionId = LOCAL_CONNECTION_ID;
    mChange.mDestination = GetHandle();
    mChange.mSource = GetHandle();
    mChange.mMethod = method;
    mChange.SetLength(2);
    mChange.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mChange);
    return true;
}
