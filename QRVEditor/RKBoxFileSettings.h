#pragma once

#include "StageBox/Root/RKBox.h"

// The rack root's files where the program keeps them (cFileLocations); no jumper is set and no
// device is opened, as in every editor.
sRKBoxSettings RKBoxFileSettings();
