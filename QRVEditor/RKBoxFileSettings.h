#pragma once

#include "StageBox/Core/Root/RKBox.h"

// The application setting that holds the administrator's password for as long as its profile
// file is missing; blank when not set, as the built-in default was. It is a setting so that the
// password guarding a unit without its profile file is not one built into every copy of the
// program.
constexpr const char* kAdminDefaultPasswordKey = "Users/Admin Default Password";

// The rack root's files where the program keeps them (cFileLocations) and the administrator's
// default password from the application settings; no jumper is set and no device is opened, as
// in every editor.
sRKBoxSettings RKBoxFileSettings();
