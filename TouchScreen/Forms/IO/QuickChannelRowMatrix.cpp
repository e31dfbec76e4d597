#include "TouchScreen/Forms/IO/QuickChannelRowMatrix.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"

cQuickChannelRowMatrix::~cQuickChannelRowMatrix()
{
    CleanupCells();
}

cChannel* cQuickChannelRowMatrix::ChannelOf(const cIORow* row)
{
    return row != nullptr ? qobject_cast<cChannel*>(row->GetRaw()) : nullptr;
}

cIOCell* cQuickChannelRowMatrix::CellOf(const cChannel* channel) const
{
    for (const auto& [row, cell] : mCells) {
        if (ChannelOf(row) == channel)
            return cell;
    }
    return nullptr;
}

void cQuickChannelRowMatrix::PlaceCell(cIORow* row, cIOCell* cell, bool assigned)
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

void cQuickChannelRowMatrix::CreateCells()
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
            ConnectRow(row);
        }
    }
}

void cQuickChannelRowMatrix::CleanupCells()
{
    QList<cIOCell*> cells;
    for (const auto& [row, cell] : mCells) {
        cells.append(cell);
        row->deleteLater();
    }
    ReleaseCells(cells);
    mCells.clear();
}

void cQuickChannelRowMatrix::RefreshRowCell(cIORow* row, bool assigned)
{
    auto found = mCells.find(row);
    if (found != mCells.end())
        PlaceCell(found->first, found->second, assigned);
}

#include "moc_QuickChannelRowMatrix.cpp"
