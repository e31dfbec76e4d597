#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

#include <memory>
#include <vector>

class cSwitchImages;
struct sAffinePotImages;
struct sLEDImages;

// The picture sets a lazily loaded image cache fills its slots with, each from its files: the cache
// keeps the slot, its lock and its count, and asks for the set the first time the slot is empty.
// A file that does not load leaves its picture null.
namespace ImageSetMakers {

// A switch, one file a state: the down look is the up look, the disabled look made from it.
std::unique_ptr<cSwitchImages> MakeSwitch(const std::vector<QString>& files);

// A rotary: its base (also its disabled look), selected and pointer pictures and how it turns; no
// set has a margin.
struct sRotaryFiles
{
    const char* mBase;
    const char* mSelected;
    const char* mPointer;
    UWORD mSteps;
    UWORD mPointerRotation;
    UWORD mDegreesPerStep;
};
// The files are named after folder, which ends in its separator.
std::unique_ptr<sAffinePotImages> MakeRotary(const sRotaryFiles& files, const QString& folder = QString());

std::unique_ptr<sLEDImages> MakeLED(const QString& off, const QString& on);

} // namespace ImageSetMakers
