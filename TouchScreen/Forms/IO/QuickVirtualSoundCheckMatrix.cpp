#include "TouchScreen/Forms/IO/QuickVirtualSoundCheckMatrix.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckPatching.h"

#include <QStringList>
#include <QVariant>

#include <climits>

namespace {

constexpr eUserPermissions kVirtualSoundCheckPermission = eUserPermissions(41);

} // namespace

cQuickVirtualSoundCheckMatrix::cQuickVirtualSoundCheckMatrix()
    : cQuickChannelRowMatrix(PATCHING_MATRIX_VIRTUAL_SOUND_CHECK, kVirtualSoundCheckPermission, nullptr)
{
    setObjectName(QStringLiteral("cQuickVirtualSoundCheckMatrix"));
    mChannelTabMap = {{0, PATCH_GROUPING_INPUT_CHANNELS}};
    InitChannelTabModel();
    mSocketTabMap = {{0, cSocket::LOC_VIRTUAL_SOUND_CHECK}};
    InitSocketTabModel();
}

void cQuickVirtualSoundCheckMatrix::requestAssign(cIORow* Row, cSocketProxy* Socket, bool Assign)
{
    if (!Assign || !Reassigning(Row, Socket)) {
        assign(Row, Socket, Assign);
        return;
    }
    QStringList lines;
    if (Row->Assigned())
        lines << Row->GetShortName() + QStringLiteral(" \u2194 ") + Row->AssignmentString();
    const cSocket* socket = Socket->GetMappedSocket();
    if (socket != nullptr && socket->Assigned()) {
        const cChannel* fed = socket->GetChannel();
        lines << (fed != nullptr ? fed->ShortName() : QString()) + QStringLiteral(" \u2194 ") + Socket->Name();
    }
    const QString message =
        tr("This assignment will break the following existing assignments:\n%1\n\nDo you want to reassign?")
            .arg(lines.join(QLatin1Char('\n')));
    // Without the question on screen the request stays unanswered: nothing is patched.
    QObject* popup = ConfirmPopup();
    if (popup == nullptr)
        return;
    QMetaObject::invokeMethod(popup, "showConfirmationMessage", Q_ARG(QVariant, message),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(Row)),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(Socket)));
}

void cQuickVirtualSoundCheckMatrix::assign(cIORow* Row, cSocketProxy* Socket, bool Assign)
{
    cVirtualSoundCheckPatching::Assign(ChannelOf(Row), Socket, Assign);
}

bool cQuickVirtualSoundCheckMatrix::CrosspointAssigned(cIORow* row, cSocketProxy* socket) const
{
    return cVirtualSoundCheckPatching::CrosspointAssigned(ChannelOf(row), socket, 2);
}

bool cQuickVirtualSoundCheckMatrix::CrosspointAssigned(cChannel* channel, cSocketProxy* socket) const
{
    return cVirtualSoundCheckPatching::CrosspointAssigned(channel, socket);
}

cSocketProxy* cQuickVirtualSoundCheckMatrix::lookupRowAssignment(cIORow* Row) const
{
    return cVirtualSoundCheckPatching::LookupChannelAssignment(ChannelOf(Row), "lookupRowAssignment");
}

cSocketProxy* cQuickVirtualSoundCheckMatrix::lookupChannelAssignment(cChannel* Channel) const
{
    return cVirtualSoundCheckPatching::LookupChannelAssignment(Channel, "lookupChannelAssignment");
}

QString cQuickVirtualSoundCheckMatrix::lookupAssignmentString(cChannel* Channel) const
{
    return cVirtualSoundCheckPatching::LookupAssignmentString(Channel);
}

bool cQuickVirtualSoundCheckMatrix::AssignForSquish(uint ChannelIndex, uint SocketIndex, bool Assign)
{
    // Script numbers beyond an int are no row or column of any matrix.
    if (ChannelIndex > uint(INT_MAX) || SocketIndex > uint(INT_MAX))
        return false;
    cIORow* row = RowToChannel(int(ChannelIndex));
    cSocketProxy* socket = ColumnToSocket(int(SocketIndex));
    if (row == nullptr || socket == nullptr)
        return false;
    assign(row, socket, Assign);
    return true;
}

cQuickMatrix::eDragDirection cQuickVirtualSoundCheckMatrix::GetDirectionFromAngle(double sector) const
{
    if (sector <= -4)
        return UP_LEFT;
    if (sector <= 0)
        return DOWN_LEFT;
    if (sector <= 4)
        return DOWN_RIGHT;
    return UP_RIGHT;
}

void cQuickVirtualSoundCheckMatrix::ConnectRow(cIORow* row)
{
    connect(row, &cIORow::AssignedChanged, this, &cQuickVirtualSoundCheckMatrix::VirtualInputAssignedChanged);
}

void cQuickVirtualSoundCheckMatrix::VirtualInputAssignedChanged(bool Assigned)
{
    RefreshRowCell(qobject_cast<cIORow*>(sender()), Assigned);
}

#include "moc_QuickVirtualSoundCheckMatrix.cpp"
