#include "TouchScreen/Forms/IO/QuickOutputMatrix.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/PAFLObject.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "TouchScreen/Forms/IO/FXUnitIORow.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/OutputMatrixPatching.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingModel.h"

namespace {

constexpr eUserPermissions kOutputAndFXPatchbay = eUserPermissions(31);

} // namespace

cQuickOutputMatrix::cQuickOutputMatrix()
    : cQuickMatrix(PATCHING_MATRIX_OUTPUT, kOutputAndFXPatchbay, nullptr)
{
    setObjectName(QStringLiteral("QuickOutputMatrix"));
    mChannelTabMap = {{0, PATCH_GROUPING_MIX_OUT},
                      {1, PATCH_GROUPING_IP_DIRECT_OUT},
                      {2, PATCH_GROUPING_RACK_FX},
                      {3, PATCH_GROUPING_PAFL_OUT}};
    InitChannelTabModel();
    mSocketTabMap = {
        {0, cSocket::LOC_KORVO_LOCAL},       {1, cSocket::LOC_KORVO_Q_SNAKE_12},   {2, cSocket::LOC_KORVO_Q_SNAKE_34},
        {3, cSocket::LOC_KORVO_AUVO},        {4, cSocket::LOC_KORVO_IO_PORT_A},    {5, cSocket::LOC_KORVO_IO_PORT_B},
        {6, cSocket::LOC_KORVO_IO_PORT_C},   {7, cSocket::LOC_SURFACE_LOCAL},      {8, cSocket::LOC_SURFACE_Q_SNAKE},
        {9, cSocket::LOC_SURFACE_IO_PORT_A}, {10, cSocket::LOC_SURFACE_IO_PORT_B}, {11, cSocket::LOC_SURFACE_USB},
    };
    InitSocketTabModel();
}

cQuickOutputMatrix::~cQuickOutputMatrix()
{
    CleanupCells();
}

cIOCell* cQuickOutputMatrix::CellOf(const cSocketProxy* socket) const
{
    auto found = mCells.find(const_cast<cSocketProxy*>(socket));
    return found != mCells.end() ? found->second : nullptr;
}

cIORow* cQuickOutputMatrix::lookupSocketAssignment(cSocketProxy* Socket) const
{
    const cSocket* socket = Socket != nullptr ? Socket->GetMappedSocket() : nullptr;
    if (socket == nullptr)
        return nullptr;
    auto header = [this](ePatchScreenGroupings grouping) -> cPatchingMatrixRowHeaderRegion* {
        auto found = mRowHeaders.find(grouping);
        return found != mRowHeaders.end() ? found->second : nullptr;
    };
    switch (socket->GetAudioPointParentType()) {
    case AUDIO_POINT_PARENT_PAFL_OBJECT: {
        cPatchingMatrixRowHeaderRegion* pafl = header(PATCH_GROUPING_PAFL_OUT);
        return pafl != nullptr ? pafl->RowFromData(socket->GetPAFLObject()) : nullptr;
    }
    case AUDIO_POINT_PARENT_FX_UNIT: {
        const cFXUnit* unit = socket->GetFXUnit();
        cPatchingMatrixRowHeaderRegion* rackFX = header(PATCH_GROUPING_RACK_FX);
        const cAudioSendPoint* source = cOutputMatrixPatching::SourceOf(Socket);
        if (unit == nullptr || rackFX == nullptr || source == nullptr)
            return nullptr;
        for (UBYTE output = 0; output < 2; ++output) {
            if (unit->GetAudioSendPoint(output) == source)
                return rackFX->RowFromRowNumber(2 * unit->GetFXUnitNumber() + output);
        }
        return nullptr;
    }
    case AUDIO_POINT_PARENT_CHANNEL: {
        cChannel* channel = socket->GetChannel();
        if (channel == nullptr)
            return nullptr;
        cPatchingMatrixRowHeaderRegion* rows =
            header(cIORow::GetOutputPatchSourceType(channel->GetChannelStripKey().mChannelStripType));
        if (rows == nullptr) {
            DebugErrTrace(TRACE_HERE, "lookupSocketAssignment failed for %s, assignment was: %s",
                          qPrintable(Socket->Name()), qPrintable(channel->GetChannelTypeShortName()));
            return nullptr;
        }
        return rows->RowFromData(channel);
    }
    default:
        return nullptr;
    }
}

void cQuickOutputMatrix::PlaceCell(cSocketProxy* socket, cIOCell* cell)
{
    cIORow* row = lookupSocketAssignment(socket);
    auto header = row != nullptr ? mRowHeaders.find(row->Grouping()) : mRowHeaders.end();
    cPatchingMatrixRegion* region =
        header != mRowHeaders.end() ? GetRegion(socket->GetProxyKey().mLocation, row->Grouping()) : nullptr;
    if (region == nullptr) {
        cell->setVisible(false);
        cell->setParentItem(this);
        return;
    }
    cell->setParentItem(region);
    cell->setRow(header->second->RowNumberFromRow(row));
    cell->setSocket(socket);
    cell->setVisible(true);
}

void cQuickOutputMatrix::CreateCells()
{
    cSocketProxyManager* proxies = IOPatchingModel::Proxies();
    if (proxies == nullptr)
        return;
    for (const auto& [tab, location] : mSocketTabMap) {
        const cSocketProxyList* list = proxies->GetOutputSockets(location);
        if (list == nullptr)
            continue;
        for (int i = 0; i < list->size(); ++i) {
            cSocketProxy* socket = list->At(i);
            cIOCell* cell = CreateCell();
            cell->setColumn(i);
            PlaceCell(socket, cell);
            mCells[socket] = cell;
            connect(socket, &cSocketProxy::SocketAudioChanged, this, &cQuickOutputMatrix::OutputAssignmentChanged,
                    Qt::UniqueConnection);
        }
    }
}

void cQuickOutputMatrix::CleanupCells()
{
    QList<cIOCell*> cells;
    for (const auto& [socket, cell] : mCells) {
        disconnect(socket, &cSocketProxy::SocketAudioChanged, this, &cQuickOutputMatrix::OutputAssignmentChanged);
        cells.append(cell);
    }
    ReleaseCells(cells);
    mCells.clear();
}

void cQuickOutputMatrix::OutputAssignmentChanged()
{
    auto found = mCells.find(qobject_cast<cSocketProxy*>(sender()));
    if (found != mCells.end())
        PlaceCell(found->first, found->second);
}

void cQuickOutputMatrix::assign(cIORow* Channel, cSocketProxy* Socket, bool Assign)
{
    cAudioSendReceivePointManager* points = IOPatchingModel::Points();
    if (points == nullptr || (Assign && Channel == nullptr))
        return;
    cAudioSendPoint* source = Assign ? points->GetSendPoint(Channel->SourceType(), Channel->SourceNumber()) : nullptr;
    cOutputMatrixPatching::Assign(source, Socket, Assign);
}

bool cQuickOutputMatrix::CrosspointAssigned(cIORow* row, cSocketProxy* socket) const
{
    const cSocket* mapped = socket != nullptr ? socket->GetMappedSocket() : nullptr;
    if (mapped == nullptr || row == nullptr)
        return false;
    // By the owner of what feeds the socket, as the cell is placed: a socket fed by a channel's
    // insert send shows on that channel's row, and a tap there must unpatch it.
    switch (mapped->GetAudioPointParentType()) {
    case AUDIO_POINT_PARENT_PAFL_OBJECT:
        return mapped->GetPAFLObject() != nullptr && row->GetRaw() == mapped->GetPAFLObject();
    case AUDIO_POINT_PARENT_FX_UNIT: {
        const auto* rackFX = qobject_cast<const cFXUnitIORow*>(row);
        return rackFX != nullptr && cOutputMatrixPatching::FedBy(rackFX->GetSendPoint(), socket);
    }
    case AUDIO_POINT_PARENT_CHANNEL:
        return mapped->GetChannel() != nullptr && row->GetRaw() == mapped->GetChannel();
    default:
        return false;
    }
}

cSocketProxy* cQuickOutputMatrix::lookupRowAssignment(cIORow*) const
{
    return nullptr;
}

cSocketProxy* cQuickOutputMatrix::lookupChannelAssignment(cChannel*) const
{
    return nullptr;
}

bool cQuickOutputMatrix::AssignForSquish(uint ChannelType, uint ChannelIndex, uint SocketLocation, uint SocketIndex,
                                         bool Assign)
{
    return cOutputMatrixPatching::AssignForSquish(ChannelType, ChannelIndex, SocketLocation, SocketIndex, Assign);
}

bool cQuickOutputMatrix::AssignPAFLOutForSquish(uint PAFLChannel, uint SocketLocation, uint SocketIndex, bool Assign)
{
    return cOutputMatrixPatching::AssignPAFLOutForSquish(PAFLChannel, SocketLocation, SocketIndex, Assign);
}

bool cQuickOutputMatrix::AssignRackFXForSquish(uint RackFXChannel, uint SocketLocation, uint SocketIndex,
                                               bool Assign)
{
    return cOutputMatrixPatching::AssignRackFXForSquish(RackFXChannel, SocketLocation, SocketIndex, Assign);
}

cQuickMatrix::eDragDirection cQuickOutputMatrix::GetDirectionFromAngle(double sector) const
{
    // Never straight up or down: a socket takes one source, so a vertical drag is bent.
    if (sector <= -5)
        return UP_LEFT;
    if (sector <= -3)
        return LEFT;
    if (sector <= 0)
        return DOWN_LEFT;
    if (sector <= 3)
        return DOWN_RIGHT;
    if (sector <= 5)
        return RIGHT;
    return UP_RIGHT;
}

#include "moc_QuickOutputMatrix.cpp"
