#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"

// All 64 buses in use: 8 mono and 4 stereo groups, 4 mono and 4 stereo FX sends, 8 mono and 4
// stereo auxes, LR mains as a stereo pair, 2 listen pairs, 6 mono and 4 stereo matrices.
sMixerConfigurationSettings BenchFullConfiguration();
