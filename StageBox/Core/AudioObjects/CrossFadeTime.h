#pragma once

// The rack's status-record readers ramp over the scene manager's crossfade time.
#include "QRVCommon/CrossFadeTime.h"
