#pragma once

// What the UI manager holder asks of the touch screen's configuration-dependent names, which live
// in the widget layers above it: made when the holder is made, rebuilt from the rack's input and
// mixer configuration when those arrive, freed when the holder goes.
class cUIConfigurationNames
{
public:
    virtual ~cUIConfigurationNames() = default;

    virtual void Init() = 0;
    virtual void CleanUp() = 0;
    virtual void InputConfigurationChanged() = 0;
    virtual void MixerConfigurationChanged() = 0;
};
