#pragma once

#include <QString>

class cIPCtlrContinuousControllerSetting;
class cSoftSetting;

// The picture of one remote controller model.
class cIPCtlrAdvancedSetupWidget
{
public:
    // The two short lines a control of the picture shows: line 1 names the function, line 2 what
    // it works on. Fixed words are not translated; only channel type names are.
    static QString BuildSwitchDescriptionText1(const cSoftSetting* setting);
    static QString BuildSwitchDescriptionText2(const cSoftSetting* setting);
    static QString BuildCCDescriptionText1(const cIPCtlrContinuousControllerSetting* setting);
    static QString BuildCCDescriptionText2(const cIPCtlrContinuousControllerSetting* setting);
};
