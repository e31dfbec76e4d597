#pragma once

#include "StageBox/Root/RKBox.h"

// The application setting that holds the administrator's password for as long as its profile
// file is missing; blank when not set, as the password once built into the program was. A setting
// rather than a constant, so that the password is not fixed in the program for every site.
constexpr const char* kAdminDefaultPasswordKey = "Users/Admin Default Password";

// The rack root's files where the program keeps them (cFileLocations) and the administrator's
// default password from the application settings; no jumper is set and no device is opened, as
// in every editor.
sRKBoxSettings RKBoxFileSettings();
