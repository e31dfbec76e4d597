#include "TouchScreen/Forms/Scenes/SceneSafes/Filters/SafesFilterAreas.h"

namespace {

template <typename tStep, typename tFilter>
void WalkMix(cUISceneSafeManager&, tFilter&)
{
}

} // namespace

VANTOR_SAFES_FILTER_AREA_OPERATIONS(Mix, cStageBoxSceneSafesOrRecallFilter, WalkMix)
