#include "Surface/Core/ShowManagement/ExternalDeviceManagerArchiverRestorer.h"

cExternalDeviceManagerArchiverRestorer::cExternalDeviceManagerArchiverRestorer(const std::string& rackPrefix)
    : cStoredRecordArchiverRestorer(kObjectName, (rackPrefix + kTargetName).c_str(),
                                    {"cExternalDeviceManagerArchiverRestorer", kDirectory, kFile, kMaximumRecordLength})
{
}
