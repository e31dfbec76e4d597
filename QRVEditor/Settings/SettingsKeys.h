#pragma once

#include "QRVCommon/Settings/EditorSettingsKeys.h"

// The I/O ports of the offline system.
constexpr int kNumberOfRackIOPorts = 3;
constexpr int kNumberOfSurfaceIOPorts = 2;
constexpr int kNumberOfIOPorts = kNumberOfRackIOPorts + kNumberOfSurfaceIOPorts;
constexpr int kNumberOfLinxaPortPairs = 3;
constexpr int kNumberOfLinxaSlots = 4;
