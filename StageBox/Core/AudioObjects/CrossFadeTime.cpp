#include "StageBox/Core/AudioObjects/CrossFadeTime.h"

UWORD gCrossFadeTimeInFrames = 0;
