#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

cArchiverRestorerBase::~cArchiverRestorerBase() = default;
