#include "Surface/Core/ShowManagement/ExternalScreenArchiverRestorer.h"

cExternalScreenArchiverRestorer::cExternalScreenArchiverRestorer() = default;

cExternalScreenArchiverRestorer::~cExternalScreenArchiverRestorer() = default;
