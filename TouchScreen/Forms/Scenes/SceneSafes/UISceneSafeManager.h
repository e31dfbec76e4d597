#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafeTypes.h"

#include <QHash>
#include <QObject>

#include <array>

class cChannelProxy;
class cChannelProxyManager;
class cSceneSafeCell;
class cSocketProxy;
class cSocketProxyManager;

// The leaf cells of one grid by column type, column index, row type and row index.
using tSafeCellIndex = QHash<int, QHash<UBYTE, QHash<int, QHash<UBYTE, cSceneSafeCell*>>>>;

// The place of each grid's index, by either of its two enums.
template <typename tType>
struct sSafeCategory;

#define VANTOR_SAFE_CATEGORY(tColumn, tRow, position)                                  \
    template <> struct sSafeCategory<tColumn> { static constexpr int kPosition = position; }; \
    template <> struct sSafeCategory<tRow> { static constexpr int kPosition = position; };

VANTOR_SAFE_CATEGORY(eInputSafeColumnType, eInputSafeRowType, 0)
VANTOR_SAFE_CATEGORY(eMixSafeColumnType, eMixSafeRowType, 1)
VANTOR_SAFE_CATEGORY(eFXUnitSafeColumnType, eFXUnitSafeRowType, 2)
VANTOR_SAFE_CATEGORY(eFXSendSafeColumnType, eFXSendSafeRowType, 3)
VANTOR_SAFE_CATEGORY(eFXReturnSafeColumnType, eFXReturnSafeRowType, 4)
VANTOR_SAFE_CATEGORY(eDCASafeColumnType, eDCASafeRowType, 5)
VANTOR_SAFE_CATEGORY(eMuteGroupSafeColumnType, eMuteGroupSafeRowType, 6)
VANTOR_SAFE_CATEGORY(eSoftKeySafeColumnType, eSoftKeySafeRowType, 7)
VANTOR_SAFE_CATEGORY(eMIDISafeColumnType, eMIDISafeRowType, 8)
VANTOR_SAFE_CATEGORY(eIPControllerSafeColumnType, eIPControllerSafeRowType, 9)
VANTOR_SAFE_CATEGORY(eDynamicsSafeColumnType, eDynamicsSafeRowType, 10)
VANTOR_SAFE_CATEGORY(eSocketSafeColumnType, eSocketSafeRowType, 11)
VANTOR_SAFE_CATEGORY(eOtherSafeColumnType, eOtherSafeRowType, 12)

#undef VANTOR_SAFE_CATEGORY

// The one index of every grid's leaf cells, through which the safes editors reach a cell by its
// types and indexes, and the links between cells of different grids.
class cUISceneSafeManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCategories = 13;

    explicit cUISceneSafeManager(QObject* parent = nullptr);

    template <typename tColumnType, typename tRowType>
    tSafeCellIndex& GetCells()
    {
        static_assert(sSafeCategory<tColumnType>::kPosition == sSafeCategory<tRowType>::kPosition,
                      "the column and row types of one grid");
        return mCells[sSafeCategory<tColumnType>::kPosition];
    }
    // The indexed cell, null when there is none.
    template <typename tColumnType, typename tRowType>
    cSceneSafeCell* FindCell(tColumnType column, UBYTE columnIndex, tRowType row, UBYTE rowIndex)
    {
        return GetCells<tColumnType, tRowType>().value(column).value(columnIndex).value(row).value(rowIndex);
    }

    template <typename tColumnType, typename tRowType>
    cSceneSafeCell* GetCell(tColumnType column, UBYTE columnIndex, tRowType row, UBYTE rowIndex)
    {
        return FindCell(column, columnIndex, row, rowIndex);
    }

    // Makes two cells that stand for one setting each other's unique twin; nothing when either
    // is missing.
    static void PairCells(cSceneSafeCell* a, cSceneSafeCell* b);
    // The Mixes row of a mix bus: its row type, and its number within its strip type through
    // rowIndex. The right leg of a stereo bus, the FX sends and a mix number of no bus give
    // kNoMixRow, with rowIndex untouched; a strip type of no mix at all also traces.
    static eMixSafeRowType GetMixTypeAndOffset(UBYTE mix, UBYTE& rowIndex, const sMixerConfigurationSettings& settings);
    // The Preamps row of an input socket, or kNoSocketRow (traced) for a socket without a preamp
    // row, with rowIndex untouched.
    static eSocketSafeRowType GetRowTypeAndOffset(int location, int socket, UBYTE& rowIndex);
    static constexpr eMixSafeRowType kNoMixRow = eMixSafeRowType(8);
    static constexpr eSocketSafeRowType kNoSocketRow = eSocketSafeRowType(19);

    void MixerConfigChanged(const sMixerConfigurationSettings& settings);
    const sMixerConfigurationSettings& MixerConfiguration() const { return mMixerConfiguration; }

    void SetStaticTwins();
    void SetDynamicTwins(const cChannelProxyManager& channelProxies, const cSocketProxyManager& socketProxies);
    void UpdateMainPans(const cChannelProxyManager& channelProxies, const sMixerConfigurationSettings& settings);
    // The Controllers grid has GPIO columns for sixteen rows, of which eight are wired.
    void HideExtraGPIOs();

    // A channel's preamp cells follow the sockets feeding it: each is the unique twin of its
    // socket's Preamps cell, which pushes to every channel that socket feeds, and exists only
    // while the socket can carry a preamp.
    void UpdateInputChannelPreampTwin(cChannelProxy* proxy);
    void UpdateMixChannelPreampTwin(cChannelProxy* proxy);
    // A socket's Preamps cell exists while the socket can carry a preamp.
    void UpdateSocketPreamp(cSocketProxy* socket);
    void PairPreampWithChannel(cSocketProxy* socket, cSceneSafeCell* channelCell);

public Q_SLOTS:
    // The sender is the channel proxy whose patch, or the socket proxy whose existence, changed.
    void UpdateInputChannelPreampTwinSlot();
    void UpdateMixChannelPreampTwinSlot();
    void UpdateSocketPreampSlot();

private:
    void PairInputSends();
    void PairFXReturnSends();
    void PairBusSends();
    void PairMemberships(int dcaOrMuteGroup, bool dca);
    // The Preamps cell of a socket, null for a socket without a row.
    cSceneSafeCell* SocketCell(const cSocketProxy* socket);

    std::array<tSafeCellIndex, kCategories> mCells;
    sMixerConfigurationSettings mMixerConfiguration{};
};
