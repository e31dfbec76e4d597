#include "TouchScreen/Forms/IO/QuickTieLineMatrix.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixSocketRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingModel.h"
#include "TouchScreen/Forms/IO/TabModel.h"
#include "TouchScreen/Forms/IO/TieLinePatching.h"

namespace {

constexpr eUserPermissions kTieLinePatchbay = eUserPermissions(31);

cSocketProxy* ProxyOf(const cIORow* row)
{
    return row != nullptr ? qobject_cast<cSocketProxy*>(row->GetRaw()) : nullptr;
}

} // namespace

cQuickTieLineMatrix::cQuickTieLineMatrix()
    : cQuickMatrix(PATCHING_MATRIX_TIE_LINE, kTieLinePatchbay, nullptr)
{
    setObjectName(QStringLiteral("QuickTieLineMatrix"));
    mRowTabMap = {
        {0, cSocket::LOC_KORVO_LOCAL},       {1, cSocket::LOC_KORVO_Q_SNAKE_12},  {2, cSocket::LOC_KORVO_Q_SNAKE_34},
        {3, cSocket::LOC_KORVO_IO_PORT_A},   {4, cSocket::LOC_KORVO_IO_PORT_B},   {5, cSocket::LOC_KORVO_IO_PORT_C},
        {6, cSocket::LOC_SURFACE_LOCAL},     {7, cSocket::LOC_SURFACE_Q_SNAKE},   {8, cSocket::LOC_SURFACE_IO_PORT_A},
        {9, cSocket::LOC_SURFACE_IO_PORT_B}, {10, cSocket::LOC_SURFACE_USB},
    };
    InitChannelTabModel();
    mSocketTabMap = {
        {0, cSocket::LOC_KORVO_LOCAL},       {1, cSocket::LOC_KORVO_Q_SNAKE_12},   {2, cSocket::LOC_KORVO_Q_SNAKE_34},
        {3, cSocket::LOC_KORVO_AUVO},        {4, cSocket::LOC_KORVO_IO_PORT_A},    {5, cSocket::LOC_KORVO_IO_PORT_B},
        {6, cSocket::LOC_KORVO_IO_PORT_C},   {7, cSocket::LOC_SURFACE_LOCAL},      {8, cSocket::LOC_SURFACE_Q_SNAKE},
        {9, cSocket::LOC_SURFACE_IO_PORT_A}, {10, cSocket::LOC_SURFACE_IO_PORT_B}, {11, cSocket::LOC_SURFACE_USB},
    };
    InitSocketTabModel();
}

cQuickTieLineMatrix::~cQuickTieLineMatrix()
{
    CleanupCells();
}

void cQuickTieLineMatrix::InitChannelTabModel()
{
    cQuickMatrix::InitChannelTabModel();
    TabModel* model = channelTabModel();
    cSocketProxyManager* proxies = IOPatchingModel::Proxies();
    if (model == nullptr)
        return;
    int index = 0;
    for (const auto& [tab, location] : mRowTabMap) {
        const bool enabled = proxies == nullptr || !proxies->IsInvalidIOPort(location);
        model->append(new cTabInfo(cSocket::GetShortLocationName(location), index++, enabled));
    }
}

cIOCell* cQuickTieLineMatrix::CellOf(const cSocketProxy* output) const
{
    auto found = mCells.find(const_cast<cSocketProxy*>(output));
    return found != mCells.end() ? found->second : nullptr;
}

cPatchingMatrixRegion* cQuickTieLineMatrix::GetTieLineRegion(cSocket::eSocketLocation input,
                                                             cSocket::eSocketLocation output) const
{
    auto byInput = mRegionsByInput.find(input);
    if (byInput == mRegionsByInput.end())
        return nullptr;
    auto region = byInput->second.find(output);
    return region != byInput->second.end() ? region->second : nullptr;
}

bool cQuickTieLineMatrix::RowActive(cSocket::eSocketLocation input) const
{
    auto header = mSocketRowHeaders.find(input);
    return header != mSocketRowHeaders.end() && header->second->Active();
}

void cQuickTieLineMatrix::CreateChannelHeaders()
{
    mRowHeadersInOrder.clear();
    for (const auto& [tab, location] : mRowTabMap) {
        auto* header = new cPatchingMatrixSocketRowHeaderRegion(cellSize(), location, GetType(), rowHeaderSurface());
        header->setParent(rowHeaderSurface());
        header->CreateCells();
        mSocketRowHeaders[location] = header;
        mRowHeadersInOrder.push_back(header);
    }
}

void cQuickTieLineMatrix::CreateSubSurfaces()
{
    for (const auto& [columnTab, output] : mSocketTabMap) {
        for (const auto& [rowTab, input] : mRowTabMap) {
            auto* region = new cPatchingMatrixRegion(cellSize(), output, PATCH_GROUPING_SOCKET_SOURCE, GetType(), input);
            region->setParent(this);
            region->setParentItem(this);
            region->CreateCells();
            mRegionsByOutput[output][input] = region;
            mRegionsByInput[input][output] = region;
            mRegions.append(region);
        }
    }
}

cIORow* cQuickTieLineMatrix::lookupSocketAssignment(cSocketProxy* Socket) const
{
    cSocketProxy* input = cTieLinePatching::FeedingInput(Socket);
    if (input == nullptr)
        return nullptr;
    auto header = mSocketRowHeaders.find(input->GetProxyKey().mLocation);
    return header != mSocketRowHeaders.end() ? header->second->RowFromData(input) : nullptr;
}

void cQuickTieLineMatrix::UpdateOutputAssignment(cSocketProxy* output)
{
    auto found = mCells.find(output);
    if (found == mCells.end())
        return;
    cIOCell* cell = found->second;
    const cSocket* socket = output->GetMappedSocket();
    cSocketProxy* input = socket != nullptr && socket->TieLineAssigned() && lookupSocketAssignment(output) != nullptr
                              ? cTieLinePatching::FeedingInput(output)
                              : nullptr;
    if (input == nullptr) {
        cell->setVisible(false);
        cell->setParentItem(this);
        return;
    }
    cell->setParentItem(GetTieLineRegion(input->GetProxyKey().mLocation, output->GetProxyKey().mLocation));
    cell->setRow(input->SocketIndex());
    cell->setSocket(output);
    cell->setSocket2(input);
    cell->setVisible(true);
}

void cQuickTieLineMatrix::CreateCells()
{
    cSocketProxyManager* proxies = IOPatchingModel::Proxies();
    if (proxies != nullptr) {
        for (const auto& [tab, location] : mSocketTabMap) {
            const cSocketProxyList* list = proxies->GetOutputSockets(location);
            if (list == nullptr)
                continue;
            for (int i = 0; i < list->size(); ++i) {
                cSocketProxy* output = list->At(i);
                cIOCell* cell = CreateCell();
                cell->setColumn(i);
                mCells[output] = cell;
                UpdateOutputAssignment(output);
                connect(output, &cSocketProxy::SocketAudioChanged, this, &cQuickTieLineMatrix::OutputAssignmentChanged,
                        Qt::UniqueConnection);
            }
        }
    }
}

void cQuickTieLineMatrix::CleanupCells()
{
    QList<cIOCell*> cells;
    for (const auto& [output, cell] : mCells) {
        disconnect(output, &cSocketProxy::SocketAudioChanged, this, &cQuickTieLineMatrix::OutputAssignmentChanged);
        cells.append(cell);
    }
    ReleaseCells(cells);
    mCells.clear();
}

void cQuickTieLineMatrix::OutputAssignmentChanged()
{
    if (auto* output = qobject_cast<cSocketProxy*>(sender()))
        UpdateOutputAssignment(output);
}

void cQuickTieLineMatrix::assign(cIORow* Channel, cSocketProxy* Socket, bool Assign)
{
    cTieLinePatching::Assign(ProxyOf(Channel), Socket, Assign);
}

bool cQuickTieLineMatrix::CrosspointAssigned(cIORow* row, cSocketProxy* socket) const
{
    return cTieLinePatching::CrosspointAssigned(ProxyOf(row), socket);
}

cSocketProxy* cQuickTieLineMatrix::lookupRowAssignment(cIORow*) const
{
    return nullptr;
}

cSocketProxy* cQuickTieLineMatrix::lookupChannelAssignment(cChannel*) const
{
    return nullptr;
}

bool cQuickTieLineMatrix::AssignForSquish(uint InputSocketLocation, uint InputSocketIndex, uint OutputSocketLocation,
                                          uint OutputSocketIndex, bool Assign)
{
    return cTieLinePatching::AssignForSquish(InputSocketLocation, InputSocketIndex, OutputSocketLocation,
                                             OutputSocketIndex, Assign);
}

cQuickMatrix::eDragDirection cQuickTieLineMatrix::GetDirectionFromAngle(double sector) const
{
    // An output takes one input: a vertical drag is bent to a diagonal.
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

void cQuickTieLineMatrix::channelTypeTabActivated(int TabIndex, bool Active, bool NoRelayout)
{
    const auto tab = mRowTabMap.find(TabIndex);
    if (tab == mRowTabMap.end()) {
        DebugErrTrace(TRACE_HERE, "Unknown row tab %d", TabIndex);
        return;
    }
    CancelDragAssignment();
    Q_EMIT channelTabChangeResponse(TabIndex, Active);
    const auto header = mSocketRowHeaders.find(tab->second);
    if (header != mSocketRowHeaders.end()) {
        header->second->setActive(Active);
        if (Active)
            header->second->FadeIn();
        else
            header->second->FadeOut();
    }
    RefreshRegions();
    if (NoRelayout)
        return;
    if (RadioMode() && Active && TabIndex != mCurrentRadioRowTab) {
        const int previous = mCurrentRadioRowTab;
        mCurrentRadioRowTab = TabIndex;
        channelTypeTabActivated(previous, false, true);
    }
    relayoutSubRegionsVertically();
}

void cQuickTieLineMatrix::relayoutSubRegionsHorizontally()
{
    double x = 0.0;
    bool stripe = false;
    for (const auto& [tab, output] : mSocketTabMap) {
        const auto header = mColumnHeaders.find(output);
        if (header == mColumnHeaders.end())
            continue;
        header->second->setAlternateColour(stripe);
        header->second->MoveToX(x);
        const auto regions = mRegionsByOutput.find(output);
        if (regions != mRegionsByOutput.end()) {
            for (const auto& [input, region] : regions->second)
                region->MoveToX(x);
        }
        if (header->second->Active()) {
            x += header->second->width();
            stripe = !stripe;
        }
    }
    setImplicitWidth(x + cellSize());
    setWidth(x);
}

void cQuickTieLineMatrix::relayoutSubRegionsVertically()
{
    double y = 0.0;
    bool stripe = false;
    for (const auto& [tab, input] : mRowTabMap) {
        const auto header = mSocketRowHeaders.find(input);
        if (header == mSocketRowHeaders.end())
            continue;
        header->second->setAlternateColour(stripe);
        header->second->MoveToY(y);
        const auto regions = mRegionsByInput.find(input);
        if (regions != mRegionsByInput.end()) {
            for (const auto& [output, region] : regions->second)
                region->MoveToY(y);
        }
        if (header->second->Active()) {
            y += header->second->height();
            stripe = !stripe;
        }
    }
    setImplicitHeight(y + cellSize());
    setHeight(y);
}

cPatchingMatrixRowHeaderRegion* cQuickTieLineMatrix::RowHeaderOf(const cPatchingMatrixRegion* region) const
{
    const auto header = mSocketRowHeaders.find(region->GetRowSocketLocation());
    return header != mSocketRowHeaders.end() ? header->second : nullptr;
}

void cQuickTieLineMatrix::KeepOneRowTabOpen()
{
    // Its row tabs are socket locations, not the base's groupings.
    bool found = false;
    for (const auto& [tab, input] : mRowTabMap) {
        if (!RowActive(input))
            continue;
        if (!found) {
            found = true;
            mCurrentRadioRowTab = tab;
        } else {
            channelTypeTabActivated(tab, false, true);
        }
    }
    if (!found && !mRowTabMap.empty())
        mCurrentRadioRowTab = mRowTabMap.begin()->first;
}

void cQuickTieLineMatrix::TopologyChanged(eVeloxConnection VeloxConnection)
{
    cQuickMatrix::TopologyChanged(VeloxConnection);
    cSocketProxyManager* proxies = IOPatchingModel::Proxies();
    TabModel* model = channelTabModel();
    if (proxies == nullptr || model == nullptr)
        return;
    int index = 0;
    for (const auto& [tab, location] : mRowTabMap) {
        if (index < model->count())
            model->at(index)->setEnabled(!proxies->IsInvalidIOPort(location));
        ++index;
    }
    for (const auto& [output, cell] : mCells)
        UpdateOutputAssignment(output);
}

#include "moc_QuickTieLineMatrix.cpp"
