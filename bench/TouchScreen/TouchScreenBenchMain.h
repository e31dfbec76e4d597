#pragma once

#include <functional>

class cRatioReporter;

// How a touch-screen benchmark program starts the UI manager holder's world.
enum class eTouchScreenBench
{
    // The forms draw with the fonts and switch images each benchmark sets up for itself.
    kPlain,
    // The forms draw with the touch screen's fonts and switch images, as in the program.
    kTouchScreenLooks,
    // The holder made and its start-up enquiry answered before the first run, as the forms find it
    // once the surface has replied.
    kEnquiryComplete,
};

// Before the Qt application: the offscreen platform unless one is named, and there Qt Quick's
// software scene graph, since the offscreen platform has no OpenGL for the forms' QML views.
void ChooseBenchPlatform();

// The main of a touch-screen benchmark program: a Qt application (offscreen unless a platform is
// named), the bench's messaging run time, `setUp` once that runs, the benchmarks the command line
// selects on a ratio reporter of two decimals, `printRatios` on that reporter, and the UI manager
// holder deleted after the posted deletes. Returns the exit status: 1 when the messaging cannot
// start.
int RunTouchScreenBenchmarks(int argc, char** argv, eTouchScreenBench start,
                             const std::function<void(cRatioReporter&)>& printRatios,
                             const std::function<void()>& setUp = {});
