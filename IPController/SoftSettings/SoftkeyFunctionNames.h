#pragma once

#include "IPController/SoftSettings/SoftFunction.h"

// The name the user interface shows for a soft function, untranslated (translation context
// "Softkey function names"). Function 18 and codes above 27 have none: reported, "" given.
const char* GetSoftkeyFunctionName(eSoftFunction function);
