#pragma once

#include "QRVQtGUIComponents/ControlData.h"

// The object names a unit's drivers register under; the simulator's take a name prefix first
// and then the touch screen's prefix.
constexpr const char* kSimSoftSwitchName = "IP Controller Soft Switch %02d";
constexpr const char* kSimSoftLEDName = "IP Controller Soft LED %02d";
constexpr const char* kSimMultiCCSwitchName = "IP Controller Multi CC Switch %02d";
constexpr const char* kSimLatchingSwitchName = "IP Controller Latching Switch Control %02d";
constexpr const char* kSimContinuousControllerName = "IP Controller Continuous Ctlr %02d";
constexpr const char* kSimLCDScreenName = "IP Controller LCD Screen %02d";
constexpr const char* kSimBrightnessSwitchName = "IP Controller Brightness Switch";
constexpr const char* kSimBrightnessObjectName = "IP Controller Brightness Object";

// namePrefix, then format filled with number (formats without a number ignore it), under the
// control data's screen prefix.
sScreenObjectName SimObjectName(const cControlData& controlData, const char* namePrefix, const char* format,
                                int number = 0);
