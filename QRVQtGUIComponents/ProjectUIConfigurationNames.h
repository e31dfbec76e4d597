#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UIConfigurationNames.h"

// The UI utility's tables as the UI manager holder makes, rebuilds and frees them.
class cProjectUIConfigurationNames : public cUIConfigurationNames
{
public:
    // Hands the holder the process's one instance; call before the holder's first Instance.
    static void Install();

    void Init() override;
    void CleanUp() override;
    void InputConfigurationChanged() override;
    void MixerConfigurationChanged() override;
};
