#pragma once

#include "Surface/Core/ShowManagement/RecordArchiverRestorer.h"

#include <string>

// The wireless receiver assignments of the rack's "External Device Manager": its current-store
// record in "ExternalDeviceManager/ExternalDeviceManager.dat".
class cExternalDeviceManagerArchiverRestorer final : public cRecordArchiverRestorer
{
public:
    static constexpr const char* kObjectName = " External Device Manager Archiver Restorer";
    static constexpr const char* kTargetName = "External Device Manager";
    static constexpr const char* kDirectory = "ExternalDeviceManager";
    static constexpr const char* kFile = "ExternalDeviceManager.dat";
    // The record's header and the largest set of device records its message carries.
    static constexpr int kMaximumRecordLength = 2048;

    explicit cExternalDeviceManagerArchiverRestorer(const std::string& rackPrefix);

protected:
    const char* UnreadableFileTrace() const override { return "Unable to open file"; }
};
