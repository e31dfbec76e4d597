#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"

namespace {

// Each effects unit's row of the FX Units grid: the unit itself, then its parametric EQ. Every
// system has all sixteen, so the walk does not depend on the mixer configuration.
template <typename tStep, typename tFilter>
void WalkFX(cUISceneSafeManager& manager, tFilter& filter)
{
    for (UBYTE u = 0; u < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXUnits; ++u) {
        auto& entry = filter.mFX[u];
        VisitCell<tStep>(manager, eFXUnitSafeColumnType(0), 0, eFXUnitSafeRowType(0), u, entry.mUnit);
        VisitCell<tStep>(manager, eFXUnitSafeColumnType(1), 0, eFXUnitSafeRowType(0), u, entry.mPEQ);
    }
}

} // namespace

VANTOR_SAFES_FILTER_AREA_OPERATIONS(FX, cStageBoxSceneSafesOrRecallFilter, WalkFX)
