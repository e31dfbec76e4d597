#include "TouchScreen/Forms/IO/QuickInputMatrix.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/InputMatrixPatching.h"

namespace {

constexpr eUserPermissions kInputPatchbay = eUserPermissions(30);

} // namespace

cQuickInputMatrix::cQuickInputMatrix()
    : cQuickChannelRowMatrix(PATCHING_MATRIX_INPUT, kInputPatchbay, nullptr)
{
    setObjectName(QStringLiteral("QuickInputMatrix"));
    mChannelTabMap = {{0, PATCH_GROUPING_INPUT_CHANNELS}, {1, PATCH_GROUPING_MIX_EXT_IN}};
    InitChannelTabModel();
    // Korvo locations first, then the surface's; the pages' tab bars group them so.
    mSocketTabMap = {
        {0, cSocket::LOC_KORVO_LOCAL},       {1, cSocket::LOC_KORVO_Q_SNAKE_12},  {2, cSocket::LOC_KORVO_Q_SNAKE_34},
        {3, cSocket::LOC_KORVO_IO_PORT_A},   {4, cSocket::LOC_KORVO_IO_PORT_B},   {5, cSocket::LOC_KORVO_IO_PORT_C},
        {6, cSocket::LOC_SURFACE_LOCAL},     {7, cSocket::LOC_SURFACE_Q_SNAKE},   {8, cSocket::LOC_SURFACE_IO_PORT_A},
        {9, cSocket::LOC_SURFACE_IO_PORT_B}, {10, cSocket::LOC_SURFACE_USB},
    };
    InitSocketTabModel();
}

void cQuickInputMatrix::assign(cIORow* Row, cSocketProxy* Socket, bool Assign)
{
    cInputMatrixPatching::Assign(ChannelOf(Row), Socket, Assign);
}

bool cQuickInputMatrix::CrosspointAssigned(cIORow* row, cSocketProxy* socket) const
{
    return cInputMatrixPatching::CrosspointAssigned(ChannelOf(row), socket);
}

cSocketProxy* cQuickInputMatrix::lookupRowAssignment(cIORow* Row) const
{
    return cInputMatrixPatching::LookupChannelAssignment(ChannelOf(Row), "lookupRowAssignment");
}

cSocketProxy* cQuickInputMatrix::lookupChannelAssignment(cChannel* Channel) const
{
    return cInputMatrixPatching::LookupChannelAssignment(Channel, "lookupChannelAssignment");
}

QString cQuickInputMatrix::lookupAssignmentString(cChannel* Channel) const
{
    return cInputMatrixPatching::LookupAssignmentString(Channel);
}

bool cQuickInputMatrix::AssignForSquish(uint ChannelType, uint ChannelIndex, uint SocketLocation, uint SocketIndex,
                                        bool Assign)
{
    return cInputMatrixPatching::AssignForSquish(ChannelType, ChannelIndex, SocketLocation, SocketIndex, Assign);
}

cQuickMatrix::eDragDirection cQuickInputMatrix::GetDirectionFromAngle(double sector) const
{
    // Never sideways: a row takes one socket, so a horizontal drag has nothing to walk.
    if (sector <= -7)
        return UP;
    if (sector <= -4)
        return UP_LEFT;
    if (sector <= -1)
        return DOWN_LEFT;
    if (sector <= 1)
        return DOWN;
    if (sector <= 4)
        return DOWN_RIGHT;
    if (sector <= 7)
        return UP_RIGHT;
    return UP;
}

void cQuickInputMatrix::ConnectRow(cIORow* row)
{
    connect(row, &cIORow::AssignedChanged, this, &cQuickInputMatrix::InputAssignedChanged);
}

void cQuickInputMatrix::InputAssignedChanged(bool Assigned)
{
    RefreshRowCell(qobject_cast<cIORow*>(sender()), Assigned);
}

#include "moc_QuickInputMatrix.cpp"
