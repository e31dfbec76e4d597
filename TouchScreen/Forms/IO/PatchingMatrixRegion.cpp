#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/Patching/PAFLManager.h"
#include "QRVCommon/TouchScreen/Patching/PAFLObject.h"
#include "TouchScreen/Forms/IO/ChannelIORow.h"
#include "TouchScreen/Forms/IO/FXUnitIORow.h"
#include "TouchScreen/Forms/IO/IOMatrixModels.h"
#include "TouchScreen/Forms/IO/PAFLIORow.h"
#include "TouchScreen/Forms/IO/SocketIORow.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

constexpr int kFXRowCount = 2 * cFXRack::kNumberOfFXUnits;
// The mono wedge and the two legs of the IEM follow the PAFL legs.
constexpr int kMonitorRowCount = 3;

bool IsInputGrouping(ePatchScreenGroupings grouping)
{
    return grouping == PATCH_GROUPING_INPUT_CHANNELS || grouping == PATCH_GROUPING_IP_DIRECT_OUT;
}

bool IsMixGrouping(ePatchScreenGroupings grouping)
{
    return grouping == PATCH_GROUPING_MIX_EXT_IN || grouping == PATCH_GROUPING_MIX_OUT;
}

bool ShowsVisibleChannelsOnly(ePatchingMatrixType type)
{
    return type == PATCHING_MATRIX_INPUT || type == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK;
}

QList<cChannel*> MixRows(ePatchingMatrixType type)
{
    QList<cChannel*> rows;
    const cChannelManager* channels = IOMatrixModels::ChannelManager();
    if (channels == nullptr)
        return rows;
    if (ShowsVisibleChannelsOnly(type)) {
        for (cChannel* channel : channels->GetVisibleMixOutputChannels())
            if (!channel->IsFXSend() && !channel->IsFXReturn())
                rows.append(channel);
    } else {
        for (cChannel* channel : channels->GetAllMixOutputChannels())
            if (channel->IsValid() && !channel->IsFXSend())
                rows.append(channel);
    }
    return rows;
}

QList<cChannel*> InputRows(ePatchingMatrixType type)
{
    const cChannelManager* channels = IOMatrixModels::ChannelManager();
    if (channels == nullptr)
        return {};
    return ShowsVisibleChannelsOnly(type) ? channels->GetVisibleInputChannels() : channels->GetAllInputChannels();
}

QList<cChannel*> MonitorRows()
{
    QList<cChannel*> rows;
    const cChannelManager* channels = IOMatrixModels::ChannelManager();
    if (channels == nullptr)
        return rows;
    for (cChannel* channel : channels->GetMonitorChannels())
        if (channel->IsValid() && !channel->IsFXSend())
            rows.append(channel);
    return rows;
}

} // namespace

cPatchingMatrixRegion::cPatchingMatrixRegion(double cellSize, cSocket::eSocketLocation location,
                                             ePatchScreenGroupings grouping, ePatchingMatrixType type,
                                             cSocket::eSocketLocation rowLocation)
    : cSubSurface(cellSize, type, nullptr)
    , mLocation(location)
    , mGrouping(grouping)
    , mRowLocation(rowLocation)
{
    UpdateSize();
}

cPatchingMatrixRegion::~cPatchingMatrixRegion() = default;

int cPatchingMatrixRegion::GetSocketCount() const
{
    return IOMatrixModels::ColumnSockets(GetMatrixType(), mLocation).size();
}

int cPatchingMatrixRegion::GetRowCount() const
{
    if (mGrouping == PATCH_GROUPING_SOCKET_SOURCE)
        return IOMatrixModels::InputSockets(mRowLocation).size();
    return GetRowCountForTab(mGrouping, GetMatrixType(), cSocket::NUMBER_OF_SOCKET_LOCATIONS);
}

void cPatchingMatrixRegion::UpdateSize()
{
    const double cell = GetCellSize();
    setSize(QSizeF(GetSocketCount() * cell, GetRowCount() * cell));
}

void cPatchingMatrixRegion::CreateCells()
{
    if (mBackground != nullptr)
        return;
    QQmlContext* context = parentItem() != nullptr ? qmlContext(parentItem()) : nullptr;
    if (context == nullptr)
        return;
    QQmlComponent* component =
        IOMatrixModels::MakeComponent(context->engine(), QUrl(QStringLiteral("qrc:/IO/CellRegion.qml")), this);
    if (component == nullptr || !component->isReady())
        return;
    QObject* object = component->beginCreate(context);
    mBackground = qobject_cast<QQuickItem*>(object);
    if (mBackground == nullptr) {
        delete object;
        return;
    }
    mBackground->setParent(this);
    mBackground->setParentItem(this);
    mBackground->setProperty("cellSize", GetCellSize());
    component->completeCreate();
}

void cPatchingMatrixRegion::InputConfigurationChanged()
{
    if (IsInputGrouping(mGrouping))
        UpdateSize();
}

void cPatchingMatrixRegion::MixerConfigurationChanged()
{
    if (IsMixGrouping(mGrouping) || mGrouping == PATCH_GROUPING_PAFL_OUT)
        UpdateSize();
}

int cPatchingMatrixRegion::GetRowCountForTab(ePatchScreenGroupings grouping, ePatchingMatrixType type,
                                             cSocket::eSocketLocation location)
{
    if (grouping == PATCH_GROUPING_SOCKET_SOURCE)
        return IOMatrixModels::InputSockets(location).size();
    if (IsInputGrouping(grouping) && type != PATCHING_MATRIX_TIE_LINE)
        return InputRows(type).size();
    if (IsMixGrouping(grouping) && type != PATCHING_MATRIX_TIE_LINE)
        return MixRows(type).size();
    if (type != PATCHING_MATRIX_OUTPUT)
        return 0;
    if (grouping == PATCH_GROUPING_RACK_FX)
        return kFXRowCount;
    if (grouping == PATCH_GROUPING_PAFL_OUT)
        return 2 * IOMatrixModels::RackPAFLCount() + kMonitorRowCount;
    return 0;
}

QList<cIORow*> cPatchingMatrixRegion::GetChannelsForTab(ePatchScreenGroupings grouping, ePatchingMatrixType type,
                                                        cSocket::eSocketLocation location)
{
    QList<cIORow*> rows;
    if (grouping == PATCH_GROUPING_SOCKET_SOURCE) {
        for (cSocketProxy* socket : IOMatrixModels::InputSockets(location))
            rows.append(new cSocketIORow(socket, nullptr));
        return rows;
    }
    const auto appendChannels = [&rows, type](const QList<cChannel*>& channels) {
        for (cChannel* channel : channels)
            rows.append(new cChannelIORow(channel, type, nullptr));
    };
    if (IsInputGrouping(grouping) && type != PATCHING_MATRIX_TIE_LINE) {
        appendChannels(InputRows(type));
    } else if (IsMixGrouping(grouping) && type != PATCHING_MATRIX_TIE_LINE) {
        appendChannels(MixRows(type));
    } else if (type == PATCHING_MATRIX_OUTPUT && grouping == PATCH_GROUPING_RACK_FX) {
        const cFXRack* rack = IOMatrixModels::FXRack();
        for (int unit = 0; rack != nullptr && unit < cFXRack::kNumberOfFXUnits; ++unit) {
            cFXUnit* fx = rack->GetFXUnit(UBYTE(unit));
            if (fx == nullptr)
                continue;
            rows.append(new cFXUnitIORow(fx, 0, nullptr));
            rows.append(new cFXUnitIORow(fx, 1, nullptr));
        }
    } else if (type == PATCHING_MATRIX_OUTPUT && grouping == PATCH_GROUPING_PAFL_OUT) {
        const cPAFLManager* pafls = IOMatrixModels::PAFLManager();
        for (int index = 0; pafls != nullptr && index < cPAFLManager::kNumberOfPAFLObjects; ++index) {
            cPAFLObject* pafl = pafls->GetPAFLObject(UBYTE(index));
            if (pafl != nullptr && pafl->IsValid())
                rows.append(new cPAFLIORow(pafl, type, nullptr));
        }
        appendChannels(MonitorRows());
    }
    return rows;
}

#include "moc_PatchingMatrixRegion.cpp"
