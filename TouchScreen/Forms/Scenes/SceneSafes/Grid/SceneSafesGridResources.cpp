#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafesGridResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace; a static library's resources are not
// loaded by themselves.
void InitSceneSafesGridResources()
{
    Q_INIT_RESOURCE(SceneSafesGrid);
}
