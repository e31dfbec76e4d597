#pragma once

#include "KVNet/Core/KVTypes.h"

class cFXControlUnitBase;
class cMeterWidget;
struct sMeterWidgetImages;

// What the memory test panels share: three two-image indicators that turn the test program's
// output levels into its messages, "Passed", "Failed" and "Running" (else "Finished"). They keep
// their pixel size and place at every scaling of the panel.
namespace SDRAMTestIndicators {

enum eIndicator
{
    PASSED = 0,
    FAILED = 1,
    RUNNING = 2,
    NUMBER_OF_INDICATORS = 3,
};

// An indicator shows its message from this output level up (-6 dB, 1/256 dB).
constexpr SWORD kThreshold = -1536;
constexpr int kWidth = 101;
constexpr int kHeight = 39;

// Makes, sets up, links and places the three indicators on the panel, in the order passed,
// failed, running, from the panel's three image sets in that order; their drivers carry plain
// names "<prefix> FXUnit <unit> Passed Meter" and so on.
void Build(cFXControlUnitBase* panel, sMeterWidgetImages* const (&images)[NUMBER_OF_INDICATORS],
           cMeterWidget* (&indicators)[NUMBER_OF_INDICATORS]);

} // namespace SDRAMTestIndicators
