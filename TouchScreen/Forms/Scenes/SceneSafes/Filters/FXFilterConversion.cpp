#include "TouchScreen/Forms/Scenes/SceneSafes/Filters/SafesFilterAreas.h"

namespace {

template <typename tStep, typename tFilter>
void WalkFX(cUISceneSafeManager&, tFilter&)
{
}

} // namespace

VANTOR_SAFES_FILTER_AREA_OPERATIONS(FX, cStageBoxSceneSafesOrRecallFilter, WalkFX)
