#include "TouchScreen/Forms/IO/QuickInputMatrix.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/InputMatrixPatching.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"

namespace {

constexpr eUserPermissions kInputPatchbay = eUserPermissions(30);

cChannel* ChannelOf(const cIORow* row)
{
    return row != nullptr ? qobject_cast<cChannel*>(row->GetRaw()) : nullptr;
}

} // namespace

cQuickInputMatrix::cQuickInputMatrix()
    : cQuickMatrix(PATCHING_MATRIX_INPUT, kInputPatchbay, nullptr)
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

cQuickInputMatrix::~cQuickInputMatrix()
{
    CleanupCells();
}

cIOCell* cQuickInputMatrix::CellOf(const cChannel* channel) const
{
    for (const auto& [row, cell] : mCells) {
        if (ChannelOf(row) == channel)
            return cell;
    }
    return nullptr;
}

void cQuickInputMatrix::PlaceCell(cIORow* row, cIOCell* cell, bool assigned)
{
    cSocketProxy* socket = assigned ? row->lookupAssignment() : nullptr;
    if (socket == nullptr) {
        cell->setVisible(false);
        cell->setParentItem(this);
        return;
    }
    // A location without a tab has no region: the cell is then left without a parent and not drawn.
    cell->setParentItem(GetRegion(socket->GetProxyKey().mLocation, row->Grouping()));
    cell->setColumn(socket->SocketIndex());
    cell->SetStereo(row->IsStereo());
    cell->setSocket(socket);
    cell->setVisible(true);
}

void cQuickInputMatrix::CreateCells()
{
    for (const auto& [tab, grouping] : mChannelTabMap) {
        const QList<cIORow*> rows =
            cPatchingMatrixRegion::GetChannelsForTab(grouping, GetType(), cSocket::NUMBER_OF_SOCKET_LOCATIONS);
        for (int i = 0; i < rows.size(); ++i) {
            cIORow* row = rows[i];
            cIOCell* cell = CreateCell();
            cell->setRow(i);
            cell->setChannel(ChannelOf(row));
            PlaceCell(row, cell, true);
            mCells[row] = cell;
            connect(row, &cIORow::AssignedChanged, this, &cQuickInputMatrix::InputAssignedChanged);
        }
    }
}

void cQuickInputMatrix::CleanupCells()
{
    QList<cIOCell*> cells;
    for (const auto& [row, cell] : mCells) {
        cells.append(cell);
        row->deleteLater();
    }
    ReleaseCells(cells);
    mCells.clear();
}

void cQuickInputMatrix::InputAssignedChanged(bool Assigned)
{
    auto found = mCells.find(qobject_cast<cIORow*>(sender()));
    if (found == mCells.end())
        return;
    PlaceCell(found->first, found->second, Assigned);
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

#include "moc_QuickInputMatrix.cpp"
