#include "QRVCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstring>

cQuickNameManagerClient::cQuickNameManagerClient(const QString& surfaceHostName, QObject* parent)
    : QObject(parent)
    , cSeekObject(kObjectName, kNumberOfParameters, true, 0)
    , mManager(surfaceHostName, kManagerName, mManagerHandle, mManagerConnectionId)
{
    qRegisterMetaType<eQuickNameType>("eQuickNameType");
    qRegisterMetaType<UBYTE>("UBYTE");
    connect(this, &cQuickNameManagerClient::PrivateQuickNameSet, this, &cQuickNameManagerClient::NewQuickNameSet,
            Qt::QueuedConnection);
    // The names are the quick name manager's.
    FollowLinkedSources(PARAMETER_BASE, kNumberOfParameters);
    SeekObject(mManager.Path());
    CreateAssignments();
}

cQuickNameManagerClient::~cQuickNameManagerClient()
{
    Unregister();
}

void cQuickNameManagerClient::CreateAssignments()
{
    // Synchronised, so the manager sends every current name once its link is made.
    for (UWORD parameter = PARAMETER_BASE; parameter < PARAMETER_BASE + kNumberOfParameters; ++parameter)
        CreateAssignmentsUtility(mManager.Path(), parameter, GetName(), parameter, false, 0, 1);
}

bool cQuickNameManagerClient::IsValid(eQuickNameType type, UBYTE index)
{
    if (index >= kNamesPerType) {
        DebugErrTrace(TRACE_HERE, "Invalid quick name index: %d", int(index));
        return false;
    }
    if (type != QUICK_NAME_CHANNEL) {
        DebugErrTrace(TRACE_HERE, "Invalid quick name type: %d", int(type));
        return false;
    }
    return true;
}

QStringList cQuickNameManagerClient::GetQuickNames(eQuickNameType type) const
{
    QStringList names;
    if (type != QUICK_NAME_CHANNEL) {
        DebugErrTrace(TRACE_HERE, "Invalid quick name type: %d", int(type));
        return names;
    }
    for (const QString& name : mQuickNames)
        names.append(name);
    return names;
}

void cQuickNameManagerClient::SetQuickNameAtIndex(eQuickNameType type, QString name, UBYTE index)
{
    if (!IsValid(type, index) || mQuickNames[index] == name)
        return;
    mQuickNames[index] = name;
    Q_EMIT QuickNamesChanged(type);
    SendName(type, index, name);
}

void cQuickNameManagerClient::SendName(eQuickNameType type, UBYTE index, const QString& name)
{
    // A message of its own: the object's message belongs to the syscall thread.
    cKVNetMessage message(kRequestLength);
    message.mMethod = kRequestSetName;
    if (!mManager.Address(message, GetHandle()))
        return;
    message.SetDataBufferUBYTE(type, 0);
    message.SetDataBufferUBYTE(index, 1);
    const QByteArray bytes = name.toLocal8Bit().left(kMaximumNameBytes);
    for (int offset = 0; offset <= kMaximumNameBytes; ++offset)
        message.SetDataBufferUBYTE(offset < bytes.size() ? UBYTE(bytes[offset]) : 0, 2 + offset);
    SyscallSendMessage(message);
}

void cQuickNameManagerClient::NewQuickNameSet(eQuickNameType type, UBYTE index, QString name)
{
    if (!IsValid(type, index) || mQuickNames[index] == name)
        return;
    mQuickNames[index] = name;
    Q_EMIT QuickNamesChanged(type);
}

void cQuickNameManagerClient::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (!IsOwnParameter(message.mMethod)) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    const int n = message.mMethod - PARAMETER_BASE;
    const int length = message.GetLength();
    QByteArray bytes;
    for (int offset = 0; offset < length; ++offset) {
        const char byte = char(message.GetDataBufferUBYTE(offset));
        if (byte == '\0') {
            Q_EMIT PrivateQuickNameSet(eQuickNameType(n / kNamesPerType), UBYTE(n % kNamesPerType),
                                       QString::fromUtf8(bytes));
            return;
        }
        bytes.append(byte);
    }
    DebugErrTrace(TRACE_HERE, "Unterminated quick name %d refused", n);
}

void cQuickNameManagerClient::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (mManager.Found(connectionId, handle))
        CreateAssignments();
    // A failed lookup asks for another on the next tick.
    WakeForTicks();
}

// Its ticks only start a lookup again after a failed one; otherwise it rests.
void cQuickNameManagerClient::ActionTick()
{
    if (mManager.TakeSeekAgain())
        SeekObject(mManager.Path());
    else
        RestFromTicks();
}

#include "moc_QuickNameManagerClient.cpp"
