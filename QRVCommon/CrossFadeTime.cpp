#include "QRVCommon/CrossFadeTime.h"

UWORD gCrossFadeTimeInFrames = 0;
