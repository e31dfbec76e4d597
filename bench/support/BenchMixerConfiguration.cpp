#include "bench/support/BenchMixerConfiguration.h"

sMixerConfigurationSettings BenchFullConfiguration()
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = 8;
    configuration.mNumberOfStereoGroups = 4;
    configuration.mNumberOfMonoFXSends = 4;
    configuration.mNumberOfStereoFXSends = 4;
    configuration.mNumberOfMonoAuxes = 8;
    configuration.mNumberOfStereoAuxes = 4;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfStereoMatrices = 4;
    configuration.mNumberOfMonoMatrices = 6;
    configuration.mNumberOfPAFLs = 2;
    return configuration;
}
