#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxy.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <algorithm>

cUISceneSafeManager::cUISceneSafeManager(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("cUISceneSafeManager"));
}

void cUISceneSafeManager::MixerConfigChanged(const sMixerConfigurationSettings& settings)
{
    mMixerConfiguration = settings;
}

void cUISceneSafeManager::PairCells(cSceneSafeCell* a, cSceneSafeCell* b)
{
    if (a == nullptr || b == nullptr)
        return;
    a->setUniqueTwin(b);
    b->setUniqueTwin(a);
}

eMixSafeRowType cUISceneSafeManager::GetMixTypeAndOffset(UBYTE mix, UBYTE& rowIndex,
                                                         const sMixerConfigurationSettings& settings)
{
    if (settings.IsMixChannelStereo(mix) && !settings.IsMixChannelStereoLHS(mix))
        return kNoMixRow;
    eMixSafeRowType type = kNoMixRow;
    switch (settings.GetChannelStripTypeFromMixNumber(mix)) {
    case CST_MONO_GROUP:
        type = eMixSafeRowType(1);
        break;
    case CST_STEREO_GROUP:
        type = eMixSafeRowType(2);
        break;
    case CST_MONO_AUX:
        type = eMixSafeRowType(3);
        break;
    case CST_STEREO_AUX:
        type = eMixSafeRowType(4);
        break;
    case CST_MONO_MATRIX:
        type = eMixSafeRowType(5);
        break;
    case CST_STEREO_MATRIX:
        type = eMixSafeRowType(6);
        break;
    case CST_MAIN:
        type = eMixSafeRowType(7);
        break;
    case CST_NONE:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
        return kNoMixRow;
    default:
        DebugErrTrace(TRACE_HERE, "Not a valid mix type");
        return kNoMixRow;
    }
    rowIndex = settings.GetChannelStripTypeNumberFromMixNumber(mix);
    return type;
}

eSocketSafeRowType cUISceneSafeManager::GetRowTypeAndOffset(int location, int socket, UBYTE& rowIndex)
{
    // A Q-snake's sockets take one row type per slot of eight.
    auto qSnake = [&](int firstType) {
        const int slot = socket < 0 ? 0 : std::min(socket / 8, 3);
        rowIndex = UBYTE(socket - slot * 8);
        return eSocketSafeRowType(firstType + slot);
    };
    // A number no row index holds would wrap onto another socket's cell: such a socket has no row.
    if (socket < 0 || socket > 255) {
        DebugErrTrace(TRACE_HERE, "Socket type doesn't have a preamp");
        return kNoSocketRow;
    }
    switch (location) {
    case cSocket::LOC_KORVO_LOCAL:
        rowIndex = UBYTE(socket);
        return eSocketSafeRowType(0);
    case cSocket::LOC_SURFACE_LOCAL:
        if (socket < 8) {
            rowIndex = UBYTE(socket);
            return eSocketSafeRowType(1);
        }
        break;
    case cSocket::LOC_KORVO_IO_PORT_A:
    case cSocket::LOC_KORVO_IO_PORT_B:
    case cSocket::LOC_KORVO_IO_PORT_C:
        rowIndex = UBYTE(socket);
        return eSocketSafeRowType(2 + location - cSocket::LOC_KORVO_IO_PORT_A);
    case cSocket::LOC_SURFACE_IO_PORT_A:
    case cSocket::LOC_SURFACE_IO_PORT_B:
        rowIndex = UBYTE(socket);
        return eSocketSafeRowType(5 + location - cSocket::LOC_SURFACE_IO_PORT_A);
    case cSocket::LOC_KORVO_Q_SNAKE_12:
        return qSnake(7);
    case cSocket::LOC_KORVO_Q_SNAKE_34:
        return qSnake(11);
    case cSocket::LOC_SURFACE_Q_SNAKE:
        return qSnake(15);
    default:
        break;
    }
    DebugErrTrace(TRACE_HERE, "Socket type doesn't have a preamp");
    return kNoSocketRow;
}

namespace {

// One kind of bus a source sends to: its strip type (for its count), the source grid's column
// types of the send ("On", "Sends", "Pan"; 0 where the kind has fewer), the twin's grid (Mixes
// or FX Sends), its column types and its row type.
struct sSendKind
{
    eChannelStripType mStrip;
    int mSource[3];
    bool mFXSends;
    int mTwin[3];
    int mTwinRow;
};

} // namespace

// A send appears on the source's row in the destination's column, and on the destination's row
// under the source's column: the two cells are one setting.
void cUISceneSafeManager::PairInputSends()
{
    static const sSendKind kinds[] = {
        {CST_MONO_GROUP, {13}, false, {10}, 1},
        {CST_STEREO_GROUP, {14}, false, {10}, 2},
        {CST_MONO_AUX, {15, 16}, false, {10, 11}, 3},
        {CST_STEREO_AUX, {17, 18, 19}, false, {10, 11, 12}, 4},
        {CST_MONO_FX_SEND, {20, 21}, true, {2, 3}, 1},
        {CST_STEREO_FX_SEND, {22, 23, 24}, true, {2, 3, 4}, 2},
        {CST_MONO_MATRIX, {25, 26}, false, {10, 11}, 5},
        {CST_STEREO_MATRIX, {27, 28, 29}, false, {10, 11, 12}, 6},
    };
    for (int input = 0; input < 128; ++input) {
        const auto row = eInputSafeRowType(GetInputRowGrouping(UBYTE(input)));
        for (const sSendKind& kind : kinds) {
            const int count = mMixerConfiguration.GetNumberOfChannels(kind.mStrip);
            for (int bus = 0; bus < count; ++bus) {
                for (int leaf = 0; leaf < 3 && kind.mSource[leaf] != 0; ++leaf) {
                    cSceneSafeCell* source = FindCell(eInputSafeColumnType(kind.mSource[leaf]), UBYTE(bus), row,
                                                      UBYTE(input));
                    cSceneSafeCell* twin =
                        kind.mFXSends ? FindCell(eFXSendSafeColumnType(kind.mTwin[leaf]), UBYTE(input),
                                                 eFXSendSafeRowType(kind.mTwinRow), UBYTE(bus))
                                      : FindCell(eMixSafeColumnType(kind.mTwin[leaf]), UBYTE(input),
                                                 eMixSafeRowType(kind.mTwinRow), UBYTE(bus));
                    PairCells(source, twin);
                }
            }
        }
    }
}

void cUISceneSafeManager::PairFXReturnSends()
{
    static const sSendKind kinds[] = {
        {CST_MONO_GROUP, {3}, false, {13}, 1},
        {CST_STEREO_GROUP, {4}, false, {13}, 2},
        {CST_MONO_AUX, {5, 6}, false, {13, 14}, 3},
        {CST_STEREO_AUX, {7, 8, 9}, false, {13, 14, 15}, 4},
        {CST_MONO_FX_SEND, {10, 11}, true, {5, 6}, 1},
        {CST_STEREO_FX_SEND, {12, 13, 14}, true, {5, 6, 7}, 2},
        {CST_MONO_MATRIX, {15, 16}, false, {13, 14}, 5},
        {CST_STEREO_MATRIX, {17, 18, 19}, false, {13, 14, 15}, 6},
    };
    for (int fxReturn = 0; fxReturn < 16; ++fxReturn) {
        for (const sSendKind& kind : kinds) {
            const int count = mMixerConfiguration.GetNumberOfChannels(kind.mStrip);
            for (int bus = 0; bus < count; ++bus) {
                for (int leaf = 0; leaf < 3 && kind.mSource[leaf] != 0; ++leaf) {
                    cSceneSafeCell* source = FindCell(eFXReturnSafeColumnType(kind.mSource[leaf]), UBYTE(bus),
                                                      eFXReturnSafeRowType(0), UBYTE(fxReturn));
                    cSceneSafeCell* twin =
                        kind.mFXSends ? FindCell(eFXSendSafeColumnType(kind.mTwin[leaf]), UBYTE(fxReturn),
                                                 eFXSendSafeRowType(kind.mTwinRow), UBYTE(bus))
                                      : FindCell(eMixSafeColumnType(kind.mTwin[leaf]), UBYTE(fxReturn),
                                                 eMixSafeRowType(kind.mTwinRow), UBYTE(bus));
                    PairCells(source, twin);
                }
            }
        }
    }
}

// The sends of groups to auxes, FX sends and matrices, and of auxes to matrices.
void cUISceneSafeManager::PairBusSends()
{
    struct sSource
    {
        eChannelStripType mStrip;
        int mRow;
        int mColumns[3];
        int mFXSendColumns[3];
        bool mGroup;
    };
    static const sSource sources[] = {
        {CST_MONO_GROUP, 1, {16, 17, 18}, {8, 9, 10}, true},
        {CST_STEREO_GROUP, 2, {19, 20, 21}, {11, 12, 13}, true},
        {CST_MONO_AUX, 3, {22, 23, 24}, {0, 0, 0}, false},
        {CST_STEREO_AUX, 4, {25, 26, 27}, {0, 0, 0}, false},
    };
    struct sDestination
    {
        eChannelStripType mStrip;
        int mColumns[3];
        int mLeaves;
        bool mFXSend;
        int mRow;
        bool mGroupsOnly;
    };
    static const sDestination destinations[] = {
        {CST_MONO_AUX, {22, 23}, 2, false, 3, true},
        {CST_STEREO_AUX, {25, 26, 27}, 3, false, 4, true},
        {CST_MONO_FX_SEND, {28, 29}, 2, true, 1, true},
        {CST_STEREO_FX_SEND, {30, 31, 32}, 3, true, 2, true},
        {CST_MONO_MATRIX, {33, 34}, 2, false, 5, false},
        {CST_STEREO_MATRIX, {35, 36, 37}, 3, false, 6, false},
    };
    for (const sSource& source : sources) {
        const int sourceCount = mMixerConfiguration.GetNumberOfChannels(source.mStrip);
        for (int g = 0; g < sourceCount; ++g) {
            for (const sDestination& destination : destinations) {
                if (destination.mGroupsOnly && !source.mGroup)
                    continue;
                const int count = mMixerConfiguration.GetNumberOfChannels(destination.mStrip);
                for (int b = 0; b < count; ++b) {
                    for (int leaf = 0; leaf < destination.mLeaves; ++leaf) {
                        cSceneSafeCell* cell = FindCell(eMixSafeColumnType(destination.mColumns[leaf]), UBYTE(b),
                                                        eMixSafeRowType(source.mRow), UBYTE(g));
                        cSceneSafeCell* twin =
                            destination.mFXSend
                                ? FindCell(eFXSendSafeColumnType(source.mFXSendColumns[leaf]), UBYTE(g),
                                           eFXSendSafeRowType(destination.mRow), UBYTE(b))
                                : FindCell(eMixSafeColumnType(source.mColumns[leaf]), UBYTE(g),
                                           eMixSafeRowType(destination.mRow), UBYTE(b));
                        PairCells(cell, twin);
                    }
                }
            }
        }
    }
}

// A member's DCA or mute group cell on its own row and the DCAs or Mute Groups cell of that
// member on the group's row.
void cUISceneSafeManager::PairMemberships(int group, bool dca)
{
    const UBYTE g = UBYTE(group);
    auto twin = [&](int memberKind, int member) {
        return dca ? FindCell(eDCASafeColumnType(memberKind), UBYTE(member), eDCASafeRowType(0), g)
                   : FindCell(eMuteGroupSafeColumnType(memberKind), UBYTE(member), eMuteGroupSafeRowType(0), g);
    };
    const auto inputColumn = eInputSafeColumnType(dca ? 32 : 33);
    const auto fxReturnColumn = eFXReturnSafeColumnType(dca ? 22 : 23);
    const auto mixColumn = eMixSafeColumnType(dca ? 40 : 41);
    const auto fxSendColumn = eFXSendSafeColumnType(dca ? 15 : 16);
    for (int input = 0; input < 128; ++input)
        PairCells(FindCell(inputColumn, g, eInputSafeRowType(GetInputRowGrouping(UBYTE(input))), UBYTE(input)),
                  twin(0, input));
    for (int fxReturn = 0; fxReturn < 16; ++fxReturn)
        PairCells(FindCell(fxReturnColumn, g, eFXReturnSafeRowType(0), UBYTE(fxReturn)), twin(1, fxReturn));
    struct sMember
    {
        int mKind;
        bool mFXSend;
        int mRow;
        int mCount;
    };
    const sMixerConfigurationSettings& mixer = mMixerConfiguration;
    const sMember members[] = {
        {2, false, 1, mixer.GetNumberOfChannels(CST_MONO_GROUP)},
        {3, false, 2, mixer.GetNumberOfChannels(CST_STEREO_GROUP)},
        {4, false, 3, mixer.GetNumberOfChannels(CST_MONO_AUX)},
        {5, false, 4, mixer.GetNumberOfChannels(CST_STEREO_AUX)},
        {6, true, 1, mixer.GetNumberOfChannels(CST_MONO_FX_SEND)},
        {7, true, 2, mixer.GetNumberOfChannels(CST_STEREO_FX_SEND)},
        {8, false, 7, mixer.GetNumberOfActiveMainMixChannels()},
        {9, false, 5, mixer.GetNumberOfChannels(CST_MONO_MATRIX)},
        {10, false, 6, mixer.GetNumberOfChannels(CST_STEREO_MATRIX)},
    };
    for (const sMember& member : members) {
        for (int i = 0; i < member.mCount; ++i) {
            cSceneSafeCell* cell = member.mFXSend
                                       ? FindCell(fxSendColumn, g, eFXSendSafeRowType(member.mRow), UBYTE(i))
                                       : FindCell(mixColumn, g, eMixSafeRowType(member.mRow), UBYTE(i));
            PairCells(cell, twin(member.mKind, i));
        }
    }
}

// The settings that stand in two grids whatever the patch: sends and memberships. A rebuild
// has already unlinked every reused cell.
void cUISceneSafeManager::SetStaticTwins()
{
    PairInputSends();
    PairFXReturnSends();
    PairBusSends();
    for (int dca = 0; dca < 24; ++dca)
        PairMemberships(dca, true);
    for (int muteGroup = 0; muteGroup < 8; ++muteGroup)
        PairMemberships(muteGroup, false);
}

// Pairs follow the channel proxies' patch and the expanders' sockets; without a channel model, or
// over no sockets, there is nothing to pair. The connections are unique, so every rebuild may make
// them again.
void cUISceneSafeManager::SetDynamicTwins(const cChannelProxyManager& channelProxies,
                                          const cSocketProxyManager& socketProxies)
{
    if (channelProxies.HasChannelModel()) {
        const cChannelProxyList& inputs = channelProxies.GetProxies(CST_INPUT);
        for (auto it = inputs.constBegin(); it != inputs.constEnd(); ++it) {
            cChannelProxy* proxy = *it;
            UpdateInputChannelPreampTwin(proxy);
            connect(proxy, &cChannelProxy::ReceivePointUpdated, this,
                    &cUISceneSafeManager::UpdateInputChannelPreampTwinSlot, Qt::UniqueConnection);
            const UBYTE input = UBYTE(proxy->GetKey().mChannelStripTypeNumber);
            if (cSceneSafeCell* image = FindCell(eInputSafeColumnType(3), 0,
                                                 eInputSafeRowType(GetInputRowGrouping(input)), input))
                image->setExists(proxy->IsStereo() && proxy->IsLeftHandSide());
        }
        for (eChannelStripType type : {CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX, CST_STEREO_AUX, CST_MAIN,
                                       CST_MONO_MATRIX, CST_STEREO_MATRIX}) {
            const cChannelProxyList& mixes = channelProxies.GetProxies(type);
            for (auto it = mixes.constBegin(); it != mixes.constEnd(); ++it) {
                UpdateMixChannelPreampTwin(*it);
                connect(*it, &cChannelProxy::ReceivePointUpdated, this,
                        &cUISceneSafeManager::UpdateMixChannelPreampTwinSlot, Qt::UniqueConnection);
            }
        }
    }
    for (cSocket::eSocketLocation location :
         {cSocket::LOC_KORVO_Q_SNAKE_12, cSocket::LOC_KORVO_Q_SNAKE_34, cSocket::LOC_SURFACE_Q_SNAKE}) {
        const cSocketProxyList* sockets = socketProxies.GetInputSockets(location);
        if (sockets == nullptr)
            continue;
        for (auto it = sockets->constBegin(); it != sockets->constEnd(); ++it) {
            cSocketProxy* socket = it->get();
            connect(socket, &cSocketProxy::ExistsChanged, this, &cUISceneSafeManager::UpdateSocketPreampSlot,
                    Qt::UniqueConnection);
            UpdateSocketPreamp(socket);
        }
    }
}

namespace {

cSocketProxy* SocketProxyOf(QObject* proxy)
{
    return qobject_cast<cSocketProxy*>(proxy);
}

// The socket can hold a preamp, or is a digital input whose preamp safe the rack keeps alike.
bool CarriesPreampSafe(const cSocketProxy* socket)
{
    const cSocket* real = socket->GetOwnSocket();
    return socket->HasPreamp()
           || (real != nullptr && real->Exists() && real->GetSocketType() == cSocket::SOCKET_AES && real->IsInput());
}

// Clears the cell's link to its socket before it stops existing, so the socket's cell is told
// nothing of it.
void Unpair(cSceneSafeCell* cell)
{
    if (cell == nullptr)
        return;
    cell->setUniqueTwin(nullptr);
    cell->setExists(false);
}

} // namespace

void cUISceneSafeManager::UpdateInputChannelPreampTwin(cChannelProxy* proxy)
{
    if (proxy == nullptr)
        return;
    const UBYTE input = UBYTE(proxy->GetKey().mChannelStripTypeNumber);
    if (!proxy->IsLeftHandSide()) {
        // The right leg's socket feeds the pair's "Right" preamp, on the left leg's row.
        const cChannel* partner = proxy->GetPairedChannel();
        if (partner == nullptr)
            return;
        const UBYTE left = partner->Number();
        PairPreampWithChannel(SocketProxyOf(proxy->GetPreampSocket()),
                              FindCell(eInputSafeColumnType(1), 0, eInputSafeRowType(GetInputRowGrouping(left)), left));
        return;
    }
    const auto row = eInputSafeRowType(GetInputRowGrouping(input));
    PairPreampWithChannel(SocketProxyOf(proxy->GetPreampSocket()), FindCell(eInputSafeColumnType(0), 0, row, input));
    if (!proxy->IsStereo())
        Unpair(FindCell(eInputSafeColumnType(1), 0, row, input));
}

void cUISceneSafeManager::UpdateMixChannelPreampTwin(cChannelProxy* proxy)
{
    if (proxy == nullptr) {
        DebugErrTrace(TRACE_HERE, "UpdateMixChannelPreampTwin with NULL Channel");
        return;
    }
    // Without a channel the proxy's mix number would read as the first bus's.
    if (proxy->GetChannel() == nullptr)
        return;
    UBYTE index = 0;
    const eMixSafeRowType row = GetMixTypeAndOffset(UBYTE(proxy->GetMixOutputNumber()), index, mMixerConfiguration);
    if (row == kNoMixRow)
        return;
    PairPreampWithChannel(SocketProxyOf(proxy->GetPreampSocket()), FindCell(eMixSafeColumnType(0), 0, row, index));
    cSceneSafeCell* right = FindCell(eMixSafeColumnType(1), 0, row, index);
    if (proxy->IsStereo()) {
        const cChannel* partner = proxy->GetPairedChannel();
        PairPreampWithChannel(partner != nullptr ? SocketProxyOf(partner->GetPreampSocket()) : nullptr, right);
    } else {
        Unpair(right);
    }
}

cSceneSafeCell* cUISceneSafeManager::SocketCell(const cSocketProxy* socket)
{
    UBYTE index = 0;
    const ProxySocketKey& key = socket->GetProxyKey();
    const eSocketSafeRowType row = GetRowTypeAndOffset(key.mLocation, key.mNumber, index);
    if (row == kNoSocketRow)
        return nullptr;
    return FindCell(eSocketSafeColumnType(0), 0, row, index);
}

void cUISceneSafeManager::UpdateSocketPreamp(cSocketProxy* socket)
{
    if (socket == nullptr)
        return;
    if (cSceneSafeCell* cell = SocketCell(socket))
        cell->setExists(CarriesPreampSafe(socket));
}

void cUISceneSafeManager::PairPreampWithChannel(cSocketProxy* socket, cSceneSafeCell* channelCell)
{
    const bool qualifies = socket != nullptr
                           && (socket->IsQSnakeSocket()
                               || (CarriesPreampSafe(socket) && !socket->IsSurfaceLocalDigitalSocket()
                                   && !socket->IsIOPortSocket()));
    if (!qualifies) {
        Unpair(channelCell);
        return;
    }
    cSceneSafeCell* socketCell = SocketCell(socket);
    if (channelCell == nullptr)
        return;
    if (socketCell == nullptr) {
        // A link left to the socket that fed the channel before would carry the channel's
        // existence and values to that socket's cell.
        Unpair(channelCell);
        return;
    }
    channelCell->setUniqueTwin(socketCell);
    socketCell->addTwin(channelCell);
    if (!socketCell->exists()) {
        channelCell->setExists(false);
        return;
    }
    channelCell->setExists(true);
    channelCell->setOnRF(socketCell->onRF());
    channelCell->setOnGS(socketCell->onGS());
    channelCell->setOnUF(socketCell->onUF());
}

void cUISceneSafeManager::UpdateInputChannelPreampTwinSlot()
{
    UpdateInputChannelPreampTwin(qobject_cast<cChannelProxy*>(sender()));
}

void cUISceneSafeManager::UpdateMixChannelPreampTwinSlot()
{
    UpdateMixChannelPreampTwin(qobject_cast<cChannelProxy*>(sender()));
}

void cUISceneSafeManager::UpdateSocketPreampSlot()
{
    UpdateSocketPreamp(qobject_cast<cSocketProxy*>(sender()));
}

// A main's "Pan" applies to the left leg of a stereo main only.
void cUISceneSafeManager::UpdateMainPans(const cChannelProxyManager& channelProxies,
                                         const sMixerConfigurationSettings& settings)
{
    if (!channelProxies.HasChannelModel())
        return;
    const cChannelProxyList& mains = channelProxies.GetProxies(CST_MAIN);
    for (auto it = mains.constBegin(); it != mains.constEnd(); ++it) {
        const cChannelProxy* proxy = *it;
        if (proxy == nullptr || !proxy->IsValid())
            continue;
        UBYTE index = 0;
        const eMixSafeRowType row = GetMixTypeAndOffset(UBYTE(proxy->GetMixOutputNumber()), index, settings);
        if (row == kNoMixRow)
            continue;
        if (cSceneSafeCell* pan = FindCell(eMixSafeColumnType(9), 0, row, index))
            pan->setExists(proxy->IsStereo() && proxy->IsLeftHandSide());
    }
}

void cUISceneSafeManager::HideExtraGPIOs()
{
    static const int kGPIOColumnTypes[] = {3, 4, 8, 9};
    const auto& rows = GetCells<eIPControllerSafeColumnType, eIPControllerSafeRowType>();
    for (int columnType : kGPIOColumnTypes) {
        const auto columns = rows.value(columnType);
        for (UBYTE columnIndex = 0; columnIndex < 8; ++columnIndex) {
            const auto cells = columns.value(columnIndex).value(0);
            for (UBYTE rowIndex = 8; rowIndex < 16; ++rowIndex) {
                if (cSceneSafeCell* cell = cells.value(rowIndex))
                    cell->setExists(false);
            }
        }
    }
}

#include "moc_UISceneSafeManager.cpp"
