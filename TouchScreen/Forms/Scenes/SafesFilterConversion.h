#pragma once

#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <cstring>
#include <type_traits>

// Between the safes grid and the filter records. The rack record travels in seven areas (Input,
// Mix, FX, FXSend, FXReturn, DCA, Other) and the surface record is the eighth (Surface). Every
// area has one walk, the ordered pairs of record flag and grid cell, taken by three steps:
//   Get   cells to record: a cell the grid holds writes its value, whether it exists or not;
//   Set   record to cells: an existing cell takes the flag through the value's setter;
//   Check compare: an existing cell that differs from its flag sets the value's dirty flag.
// A cell the grid does not hold (a bus the configuration lacks, the right input of a stereo
// pair) is skipped by all three, so its flag keeps whatever it held.
// The walks pair the cells with the records' fields under the names the records give them (the
// rack and the message and file forms share those records), not under the grid's column names.

// Whether the last whole-record check of a value found a difference. One per value that is
// checked, shared by every grid editing that value; CheckFiltersDirty clears it, the area checks
// only ever set it.
struct GSDirtyCheck
{
    static bool mDirty;
};
struct RFDirtyCheck
{
    static bool mDirty;
};
struct RoFDirtyCheck
{
    static bool mDirty;
};

// The value policies: which of a cell's four values a conversion reads and writes (the one a view
// of that node type edits), and the dirty flag its checks set (none for the update scope, which
// is never compared).
struct GlobalSafes
{
    static constexpr cSceneSafeNode::eNodeType kNodeType = cSceneSafeNode::GlobalSafe;
    using tKind = cSceneSafeNode::GSOn;
    using tDirtyCheck = GSDirtyCheck;
    static cSceneSafeNode::eSceneSafeOn On(const cSceneSafeCell* cell) { return cell->onGS(); }
    static void SetOn(cSceneSafeCell* cell, cSceneSafeNode::eSceneSafeOn on) { cell->setOn<tKind>(on); }
};

struct RoleFilters
{
    static constexpr cSceneSafeNode::eNodeType kNodeType = cSceneSafeNode::RoleFilter;
    using tKind = cSceneSafeNode::RoFOn;
    using tDirtyCheck = RoFDirtyCheck;
    static cSceneSafeNode::eSceneSafeOn On(const cSceneSafeCell* cell) { return cell->onRoF(); }
    static void SetOn(cSceneSafeCell* cell, cSceneSafeNode::eSceneSafeOn on) { cell->setOn<tKind>(on); }
};

struct RecallFilters
{
    static constexpr cSceneSafeNode::eNodeType kNodeType = cSceneSafeNode::RecallFilter;
    using tKind = cSceneSafeNode::RFOn;
    using tDirtyCheck = RFDirtyCheck;
    static cSceneSafeNode::eSceneSafeOn On(const cSceneSafeCell* cell) { return cell->onRF(); }
    static void SetOn(cSceneSafeCell* cell, cSceneSafeNode::eSceneSafeOn on) { cell->setOn<tKind>(on); }
};

struct UpdateFilters
{
    static constexpr cSceneSafeNode::eNodeType kNodeType = cSceneSafeNode::UpdateFilter;
    using tKind = cSceneSafeNode::UFOn;
    using tDirtyCheck = void;
    static cSceneSafeNode::eSceneSafeOn On(const cSceneSafeCell* cell) { return cell->onUF(); }
    static void SetOn(cSceneSafeCell* cell, cSceneSafeNode::eSceneSafeOn on) { cell->setOn<tKind>(on); }
};

template <typename tValue>
constexpr bool kHasDirtyCheck = !std::is_void<typename tValue::tDirtyCheck>::value;

// A flag's stored byte. Records read from a file or a message only ever hold 0 or 1, but a copied
// image may hold anything: Set takes any other byte as set, Check matches only 0 and 1.
inline UBYTE FlagByte(const bool& flag)
{
    UBYTE byte;
    std::memcpy(&byte, &flag, 1);
    return byte;
}

// The three steps a walk takes per pair. A walk hands each step the cell it looked up (null when
// the grid does not hold it) and the flag paired with it.
template <typename tValue>
struct sGetStep
{
    static void Visit(const cSceneSafeCell* cell, bool& flag)
    {
        if (cell)
            flag = OnToBool(tValue::On(cell));
    }
};

template <typename tValue>
struct sSetStep
{
    static void Visit(cSceneSafeCell* cell, const bool& flag)
    {
        if (cell && cell->exists())
            tValue::SetOn(cell, FlagByte(flag) != 0 ? cSceneSafeNode::On : cSceneSafeNode::Off);
    }
};

// Once a difference is found the walk goes on but converts nothing more.
template <typename tValue>
struct sCheckStep
{
    static_assert(kHasDirtyCheck<tValue>, "the update scope is never compared");
    static void Visit(const cSceneSafeCell* cell, const bool& flag)
    {
        if (!cell || !cell->exists() || tValue::tDirtyCheck::mDirty)
            return;
        if (FlagByte(flag) != (OnToBool(tValue::On(cell)) ? 1 : 0))
            tValue::tDirtyCheck::mDirty = true;
    }
};

void TraceBusOutsideRecord(eChannelStripType type, UBYTE number, UBYTE bus);

// One pair of a walk: the cell at the grid's keys and its flag.
template <typename tStep, typename tColumnType, typename tRowType, typename tFlag>
inline void VisitCell(cUISceneSafeManager& manager, tColumnType column, UBYTE columnIndex, tRowType row,
                      UBYTE rowIndex, tFlag& flag)
{
    tStep::Visit(manager.GetCell(column, columnIndex, row, rowIndex), flag);
}

// The pairs the rack's and the surface's records both have, at their own rows and columns: a
// socket's preamp flag on the "Preamps" grid, a controller's flag on the "Controllers" grid.
template <typename tStep, typename tFlag>
inline void VisitPreampCell(cUISceneSafeManager& manager, int row, int socket, tFlag& flag)
{
    VisitCell<tStep>(manager, eSocketSafeColumnType(0), 0, eSocketSafeRowType(row), UBYTE(socket), flag.mSafe);
}

template <typename tStep, typename tFlag>
inline void VisitControllerCell(cUISceneSafeManager& manager, int column, int columnIndex, int unit, tFlag& flag)
{
    VisitCell<tStep>(manager, eIPControllerSafeColumnType(column), UBYTE(columnIndex), eIPControllerSafeRowType(0),
                     UBYTE(unit), flag);
}

// The Linx slots' sockets, a row per slot from firstRow, socketsPerSlot flags each from preamps.
template <typename tStep, typename tFlag>
inline void VisitLinxPreampCells(cUISceneSafeManager& manager, int firstRow, int slots, int socketsPerSlot,
                                 tFlag* preamps)
{
    for (int slot = 0; slot < slots; ++slot) {
        for (int i = 0; i < socketsPerSlot; ++i)
            VisitPreampCell<tStep>(manager, firstRow + slot, i, preamps[slot * socketsPerSlot + i]);
    }
}

// One model's remote controllers, count flags from controllers, on its column of the grid.
template <typename tStep, typename tFlag>
inline void VisitRemoteControllerCells(cUISceneSafeManager& manager, int column, int count, tFlag* controllers)
{
    for (int i = 0; i < count; ++i)
        VisitControllerCell<tStep>(manager, column, 0, i, controllers[i]);
}

// Each GPIO unit's input ports, then its output ports, on the grid's two GPIO columns.
template <typename tStep, typename tGPIOUnit, size_t kUnits>
inline void VisitGPIOCells(cUISceneSafeManager& manager, int inColumn, int outColumn, tGPIOUnit (&units)[kUnits])
{
    for (int unit = 0; unit < int(kUnits); ++unit) {
        for (int port = 0; port < kSceneSafeNumberOfGPIOPorts; ++port)
            VisitControllerCell<tStep>(manager, inColumn, port, unit, units[unit].mInput[port]);
        for (int port = 0; port < kSceneSafeNumberOfGPIOPorts; ++port)
            VisitControllerCell<tStep>(manager, outColumn, port, unit, units[unit].mOutput[port]);
    }
}

// The buses of one strip type in the manager's mixer configuration: body(n, bus number) for each
// bus n within the type. A configuration without such buses visits nothing; one numbering a bus
// beyond the records' per-bus arrays (no valid one does) is traced and stops the loop.
template <typename tBody>
inline void ForEachBus(const cUISceneSafeManager& manager, eChannelStripType type, tBody&& body)
{
    const sMixerConfigurationSettings& mixer = manager.MixerConfiguration();
    const UBYTE count = mixer.GetNumberOfChannels(type);
    for (UBYTE n = 0; n < count; ++n) {
        const UBYTE bus = mixer.GetBusNumberForMix(type, n);
        if (bus >= kSceneSafeNumberOfMixes) {
            TraceBusOutsideRecord(type, n, bus);
            return;
        }
        body(n, bus);
    }
}

// The operations of the eight areas, one instance per value policy (Check only for the values
// that are compared); SafesFilterAreas.h declares them.
#define VANTOR_SAFES_FILTER_AREA_OPERATIONS(Area, tFilter, Walk)                                           \
    template <typename tValue>                                                                           \
    void Get##Area##FilterFromCells(cUISceneSafeManager& manager, tFilter& filter)                       \
    {                                                                                                    \
        Walk<sGetStep<tValue>>(manager, filter);                                                         \
    }                                                                                                    \
    template <typename tValue>                                                                           \
    void Set##Area##CellsFromFilter(cUISceneSafeManager& manager, const tFilter& filter)                 \
    {                                                                                                    \
        Walk<sSetStep<tValue>>(manager, filter);                                                         \
    }                                                                                                    \
    template <typename tValue>                                                                           \
    bool Check##Area##FilterDirty(cUISceneSafeManager& manager, const tFilter& filter)                   \
    {                                                                                                    \
        Walk<sCheckStep<tValue>>(manager, filter);                                                       \
        return tValue::tDirtyCheck::mDirty;                                                              \
    }                                                                                                    \
    template void Get##Area##FilterFromCells<GlobalSafes>(cUISceneSafeManager&, tFilter&);               \
    template void Get##Area##FilterFromCells<RoleFilters>(cUISceneSafeManager&, tFilter&);               \
    template void Get##Area##FilterFromCells<RecallFilters>(cUISceneSafeManager&, tFilter&);             \
    template void Get##Area##FilterFromCells<UpdateFilters>(cUISceneSafeManager&, tFilter&);             \
    template void Set##Area##CellsFromFilter<GlobalSafes>(cUISceneSafeManager&, const tFilter&);         \
    template void Set##Area##CellsFromFilter<RoleFilters>(cUISceneSafeManager&, const tFilter&);         \
    template void Set##Area##CellsFromFilter<RecallFilters>(cUISceneSafeManager&, const tFilter&);       \
    template void Set##Area##CellsFromFilter<UpdateFilters>(cUISceneSafeManager&, const tFilter&);       \
    template bool Check##Area##FilterDirty<GlobalSafes>(cUISceneSafeManager&, const tFilter&);           \
    template bool Check##Area##FilterDirty<RoleFilters>(cUISceneSafeManager&, const tFilter&);           \
    template bool Check##Area##FilterDirty<RecallFilters>(cUISceneSafeManager&, const tFilter&);

// The whole records. The rack record's seven areas run in their order; the surface record is
// converted on its own when only it arrived, or after them.
template <typename tValue>
void GetStageBoxFilterFromCells(cUISceneSafeManager& manager, cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
void SetStageBoxCellsFromFilter(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter);
template <typename tValue>
void GetFiltersFromCells(cUISceneSafeManager& manager, cStageBoxSceneSafesOrRecallFilter& stageBox,
                         cSurfaceSceneSafesOrRecallFilter& surface);
template <typename tValue>
void SetCellsFromFilters(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& stageBox,
                         const cSurfaceSceneSafesOrRecallFilter& surface);

// Whether the grid differs from the two records in the value: clears the value's dirty flag,
// checks the areas in order and stops after the first that found a difference.
template <typename tValue>
bool CheckFiltersDirty(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& stageBox,
                       const cSurfaceSceneSafesOrRecallFilter& surface);
