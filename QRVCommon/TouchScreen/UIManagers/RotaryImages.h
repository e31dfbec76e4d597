#pragma once

#include "QtGUIComponents/Widgets/RotaryWidget.h"

#include <QPoint>
#include <QSize>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

// The image sets of the coloured rotaries, one per colour and standard size, drawn by the
// graphics factory on first use at the screen scaling of that moment and shared by every rotary
// of that kind. The UI manager holder makes it anew, empty, whenever the touch screen is made
// again. A size outside the five standard ones is drawn at the regular side and kept apart from
// the standard slots.
class cRotaryImages
{
public:
    enum eColour { YELLOW, RED, BLUE, GREEN, MAGENTA, CYAN, GREY, WHITE, NUMBER_OF_COLOURS };
    static constexpr int kNumberOfSizes = 5;

    cRotaryImages() = default;
    // Has the UI manager holder make the cache, and make it again with every touch screen.
    static void InstallInUIManagerHolder();
    virtual ~cRotaryImages() = default;

    const sAffinePotImages* GetYellowRotary(cRotaryWidget::eStandardRotarySizes size) { return Get(YELLOW, size); }
    const sAffinePotImages* GetRedRotary(cRotaryWidget::eStandardRotarySizes size) { return Get(RED, size); }
    const sAffinePotImages* GetBlueRotary(cRotaryWidget::eStandardRotarySizes size) { return Get(BLUE, size); }
    const sAffinePotImages* GetGreenRotary(cRotaryWidget::eStandardRotarySizes size) { return Get(GREEN, size); }
    const sAffinePotImages* GetMagentaRotary(cRotaryWidget::eStandardRotarySizes size) { return Get(MAGENTA, size); }
    const sAffinePotImages* GetCyanRotary(cRotaryWidget::eStandardRotarySizes size) { return Get(CYAN, size); }
    const sAffinePotImages* GetGreyRotary(cRotaryWidget::eStandardRotarySizes size) { return Get(GREY, size); }
    const sAffinePotImages* GetWhiteRotary(cRotaryWidget::eStandardRotarySizes size) { return Get(WHITE, size); }

    // The square of the size's side times the screen scaling, rounded (halves up).
    static QSize GetStandardSize(cRotaryWidget::eStandardRotarySizes size);
    static QPoint GetStandardOffset(cRotaryWidget::eStandardRotarySizes size);

private:
    const sAffinePotImages* Get(eColour colour, cRotaryWidget::eStandardRotarySizes size);
    static std::unique_ptr<sAffinePotImages> Make(eColour colour, cRotaryWidget::eStandardRotarySizes size);

    std::mutex mMutex;
    std::array<std::array<std::unique_ptr<sAffinePotImages>, kNumberOfSizes>, NUMBER_OF_COLOURS> mSlots;
    // Sets of sizes outside the standard ones, by colour and size.
    std::map<std::pair<int, int>, std::unique_ptr<sAffinePotImages>> mOtherSizes;
};
