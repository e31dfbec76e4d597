#pragma once

#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"

struct cUIModelFuzzUnit::sParts
{
    cAudioSendReceivePointManager mPointManager;
};
