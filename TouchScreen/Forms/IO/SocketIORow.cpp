#include "TouchScreen/Forms/IO/SocketIORow.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"

cSocketIORow::cSocketIORow(cSocketProxy* socket, QObject* parent)
    : cIORow(parent)
    , mSocket(socket)
{
    if (mSocket == nullptr)
        DebugErrTrace(TRACE_HERE, "cSocketIORow made without a socket");
}

cSocketIORow::~cSocketIORow() = default;

QString cSocketIORow::GetName() const
{
    const cSocket* own = mSocket != nullptr ? mSocket->GetOwnSocket() : nullptr;
    return own != nullptr ? own->GetName() : QString();
}

QString cSocketIORow::GetShortName() const
{
    return QStringLiteral("%1").arg(GetSocketIndex() + 1);
}

int cSocketIORow::GetSocketIndex() const
{
    return mSocket != nullptr ? mSocket->SocketIndex() : 0;
}

bool cSocketIORow::IsStereo() const
{
    return false;
}

bool cSocketIORow::IsLeftHandSide() const
{
    return true;
}

QColor cSocketIORow::GetColour() const
{
    return QColor(255, 0, 0, 255);
}

bool cSocketIORow::IsVisible() const
{
    return true;
}

eAudioSourceType cSocketIORow::SourceType() const
{
    return SOURCE_LOCAL_INPUT;
}

UBYTE cSocketIORow::SourceNumber() const
{
    return UBYTE(GetSocketIndex());
}

bool cSocketIORow::Assigned() const
{
    const cSocket* mapped = mSocket != nullptr ? mSocket->GetMappedSocket() : nullptr;
    return mapped != nullptr && mapped->TieLineAssigned();
}

QObject* cSocketIORow::GetRaw() const
{
    return mSocket;
}

ePatchScreenGroupings cSocketIORow::Grouping() const
{
    return PATCH_GROUPING_SOCKET_SOURCE;
}

cSocketProxy* cSocketIORow::lookupAssignment() const
{
    return nullptr;
}

QString cSocketIORow::AssignmentString() const
{
    return QString();
}

#include "moc_SocketIORow.cpp"
