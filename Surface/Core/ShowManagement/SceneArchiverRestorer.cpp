#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"

cSceneArchiverRestorer::~cSceneArchiverRestorer() = default;
