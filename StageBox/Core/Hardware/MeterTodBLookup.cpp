#include "StageBox/Core/Hardware/MeterTodBLookup.h"

cMeterLevelTodBConvertLookup* gMeterTodBLookup = nullptr;
