#include "TouchScreen/Forms/Scenes/SafesFilterConversion.h"

#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"

bool GSDirtyCheck::mDirty = false;
bool RFDirtyCheck::mDirty = false;
bool RoFDirtyCheck::mDirty = false;

void TraceBusOutsideRecord(eChannelStripType type, UBYTE number, UBYTE bus)
{
    DebugErrTrace(TRACE_HERE, "Bus %d of channel strip type %d has mix number %d, beyond the safes records", int(number),
                  int(type), int(bus));
}

template <typename tValue>
void GetStageBoxFilterFromCells(cUISceneSafeManager& manager, cStageBoxSceneSafesOrRecallFilter& filter)
{
    GetInputFilterFromCells<tValue>(manager, filter);
    GetMixFilterFromCells<tValue>(manager, filter);
    GetFXFilterFromCells<tValue>(manager, filter);
    GetFXSendFilterFromCells<tValue>(manager, filter);
    GetFXReturnFilterFromCells<tValue>(manager, filter);
    GetDCAFilterFromCells<tValue>(manager, filter);
    GetOtherFilterFromCells<tValue>(manager, filter);
}

template <typename tValue>
void SetStageBoxCellsFromFilter(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter)
{
    SetInputCellsFromFilter<tValue>(manager, filter);
    SetMixCellsFromFilter<tValue>(manager, filter);
    SetFXCellsFromFilter<tValue>(manager, filter);
    SetFXSendCellsFromFilter<tValue>(manager, filter);
    SetFXReturnCellsFromFilter<tValue>(manager, filter);
    SetDCACellsFromFilter<tValue>(manager, filter);
    SetOtherCellsFromFilter<tValue>(manager, filter);
}

template <typename tValue>
void GetFiltersFromCells(cUISceneSafeManager& manager, cStageBoxSceneSafesOrRecallFilter& stageBox,
                         cSurfaceSceneSafesOrRecallFilter& surface)
{
    GetStageBoxFilterFromCells<tValue>(manager, stageBox);
    GetSurfaceFilterFromCells<tValue>(manager, surface);
}

template <typename tValue>
void SetCellsFromFilters(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& stageBox,
                         const cSurfaceSceneSafesOrRecallFilter& surface)
{
    SetStageBoxCellsFromFilter<tValue>(manager, stageBox);
    SetSurfaceCellsFromFilter<tValue>(manager, surface);
}

template <typename tValue>
bool CheckFiltersDirty(cUISceneSafeManager& manager, const cStageBoxSceneSafesOrRecallFilter& stageBox,
                       const cSurfaceSceneSafesOrRecallFilter& surface)
{
    using tCheck = bool (*)(cUISceneSafeManager&, const cStageBoxSceneSafesOrRecallFilter&);
    static constexpr tCheck kStageBoxChecks[] = {
        &CheckInputFilterDirty<tValue>,    &CheckMixFilterDirty<tValue>, &CheckFXFilterDirty<tValue>,
        &CheckFXSendFilterDirty<tValue>,   &CheckFXReturnFilterDirty<tValue>,
        &CheckDCAFilterDirty<tValue>,      &CheckOtherFilterDirty<tValue>,
    };
    tValue::tDirtyCheck::mDirty = false;
    for (tCheck check : kStageBoxChecks)
        if (check(manager, stageBox))
            return true;
    return CheckSurfaceFilterDirty<tValue>(manager, surface);
}

#define VANTOR_SAFES_WHOLE_RECORD_OPERATIONS(tValue)                                                              \
    template void GetStageBoxFilterFromCells<tValue>(cUISceneSafeManager&, cStageBoxSceneSafesOrRecallFilter&);    \
    template void SetStageBoxCellsFromFilter<tValue>(cUISceneSafeManager&,                                        \
                                                     const cStageBoxSceneSafesOrRecallFilter&);                   \
    template void GetFiltersFromCells<tValue>(cUISceneSafeManager&, cStageBoxSceneSafesOrRecallFilter&,           \
                                              cSurfaceSceneSafesOrRecallFilter&);                                 \
    template void SetCellsFromFilters<tValue>(cUISceneSafeManager&, const cStageBoxSceneSafesOrRecallFilter&,     \
                                              const cSurfaceSceneSafesOrRecallFilter&);

VANTOR_SAFES_WHOLE_RECORD_OPERATIONS(GlobalSafes)
VANTOR_SAFES_WHOLE_RECORD_OPERATIONS(RoleFilters)
VANTOR_SAFES_WHOLE_RECORD_OPERATIONS(RecallFilters)
VANTOR_SAFES_WHOLE_RECORD_OPERATIONS(UpdateFilters)

#undef VANTOR_SAFES_WHOLE_RECORD_OPERATIONS

template bool CheckFiltersDirty<GlobalSafes>(cUISceneSafeManager&, const cStageBoxSceneSafesOrRecallFilter&,
                                             const cSurfaceSceneSafesOrRecallFilter&);
template bool CheckFiltersDirty<RoleFilters>(cUISceneSafeManager&, const cStageBoxSceneSafesOrRecallFilter&,
                                             const cSurfaceSceneSafesOrRecallFilter&);
template bool CheckFiltersDirty<RecallFilters>(cUISceneSafeManager&, const cStageBoxSceneSafesOrRecallFilter&,
                                               const cSurfaceSceneSafesOrRecallFilter&);
