#include "TouchScreen/Forms/Scenes/SceneSafes/Filters/SafesFilterAreas.h"

namespace {

template <typename tStep, typename tFilter>
void WalkDCA(cUISceneSafeManager&, tFilter&)
{
}

} // namespace

VANTOR_SAFES_FILTER_AREA_OPERATIONS(DCA, cStageBoxSceneSafesOrRecallFilter, WalkDCA)
