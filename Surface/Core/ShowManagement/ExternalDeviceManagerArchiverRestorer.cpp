#include "Surface/Core/ShowManagement/ExternalDeviceManagerArchiverRestorer.h"

cExternalDeviceManagerArchiverRestorer::cExternalDeviceManagerArchiverRestorer(const std::string& rackPrefix)
    : cRecordArchiverRestorer(kObjectName, rackPrefix + kTargetName,
                              {"cExternalDeviceManagerArchiverRestorer", kDirectory, kFile, kMaximumRecordLength,
                               false})
{
}
