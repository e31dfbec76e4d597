#pragma once

#include "QRVCommon/UserPermissions.h"

#include <QMetaType>

// The touch screen passes permissions through queued signals.
Q_DECLARE_METATYPE(eUserPermissions)
