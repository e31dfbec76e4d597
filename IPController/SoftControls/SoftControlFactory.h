#pragma once

#include "IPController/SoftControls/SoftControl.h"

#include <memory>

class cSoftControlAssignmentHelpers;

// Maps a setting's function to the control that runs it. Each side's factory builds its own
// functions and passes the rest to its parent; this base builds the functions every side has and
// makes an unused control, reported ("Unhandled soft funtion: %d"), of any other. Stateless.
class cSoftControlFactoryBase
{
public:
    virtual ~cSoftControlFactoryBase() = default;

    // Null, reported, without a setting or without helpers. The callback is for LED controls;
    // the prefix starts the control's name.
    virtual std::unique_ptr<cSoftControl> FromSoftSetting(const cSoftSetting* setting, UWORD keyIndex, bool isLED,
                                                          cSoftLEDCallback* callback, const char* prefix,
                                                          cSoftControlAssignmentHelpers* helpers) const;

protected:
    // Reports a missing setting ("SoftSetting cannot be NULL") or, when asked, missing helpers
    // ("SoftControlAssignmentHelpers cannot be NULL"); false then.
    static bool CheckArguments(const cSoftSetting* setting, const cSoftControlAssignmentHelpers* helpers,
                               bool helpersNeeded = true);
    // The functions every side has, scene recalls in the role given; any other function is an
    // unused control.
    static std::unique_ptr<cSoftControl> BuildCommonControl(const char* name, const cSoftSetting& setting,
                                                            UWORD keyIndex, bool isLED, cSoftLEDCallback* callback,
                                                            cSoftControlAssignmentHelpers* helpers, UBYTE role);
};

// The setting as the kind its function names; null when another kind carries the function (an
// unused setting kept for a code its factory did not know).
template <typename Setting>
const Setting* SoftSettingAs(const cSoftSetting& setting)
{
    return dynamic_cast<const Setting*>(&setting);
}

// A Control built from the setting as its kind Setting with the further constructor arguments;
// an unused control, reported, when another kind carries the function.
std::unique_ptr<cSoftControl> BuildUnhandledSoftControl(const char* name, const cSoftSetting& setting, UWORD keyIndex,
                                                        bool isLED, cSoftLEDCallback* callback);

template <typename Control, typename Setting, typename... Extra>
std::unique_ptr<cSoftControl> BuildSoftControlOfKind(const char* name, const cSoftSetting& setting, UWORD keyIndex,
                                                     bool isLED, cSoftLEDCallback* callback, Extra... extra)
{
    if (const Setting* kind = SoftSettingAs<Setting>(setting))
        return std::make_unique<Control>(name, *kind, keyIndex, isLED, callback, extra...);
    return BuildUnhandledSoftControl(name, setting, keyIndex, isLED, callback);
}
