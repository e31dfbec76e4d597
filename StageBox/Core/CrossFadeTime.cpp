#include "StageBox/Core/CrossFadeTime.h"

UWORD gCrossFadeTimeInFrames = 0;
