#pragma once

#include "bench/support/BenchMain.h"

#include <functional>
#include <memory>

class QTemporaryDir;
class cRatioReporter;
class cTouchScreenStandIns;
class cSurfaceHardwareDiscoveryBase;
class cUIBankSwitcherManager;
class cUICopyPasteResetManager;
class cUIListenManager;
class cUIUserProfileManager;
class cUILooks;

// How a touch-screen benchmark source starts the UI manager holder's world.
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

// The world of one source's benchmarks in the touch screen's program, a base of the environment
// the source enters (EnterBenchEnvironment): the stand-ins of the rack's and the surface's objects
// the forms link to and a data folder of its own, then made as `start` gives, with the copy/paste/reset, listen, user profile
// and bank switcher clients the holder has once it has started, then `setUp`; on leaving, the posted deletes
// delivered, the UI manager holder deleted and the stand-ins after it, so that the next source's
// benchmarks start on a holder of their own, as when each source was a program.
class cTouchScreenBench
{
public:
    explicit cTouchScreenBench(eTouchScreenBench start, const std::function<void()>& setUp = {});
    ~cTouchScreenBench();

private:
    std::unique_ptr<cTouchScreenStandIns> mStandIns;
    std::unique_ptr<QTemporaryDir> mHome;
    std::unique_ptr<cUILooks> mLooks;
    // Made here when the holder has not run its start-up, which would make them.
    std::shared_ptr<cUICopyPasteResetManager> mCopyPasteReset;
    std::shared_ptr<cUIListenManager> mListen;
    std::unique_ptr<cUIUserProfileManager> mUserProfiles;
    std::unique_ptr<cSurfaceHardwareDiscoveryBase> mSurfaceHardware;
    std::unique_ptr<cUIBankSwitcherManager> mBankSwitcher;
};

// The main of a touch-screen benchmark program of its own: a Qt application (offscreen unless a
// platform is named), the bench's messaging run time, `setUp` once that runs, the benchmarks the
// command line selects on a ratio reporter of two decimals, `printRatios` on that reporter, and the
// UI manager holder deleted after the posted deletes. Returns the exit status: 1 when the messaging
// cannot start.
int RunTouchScreenBenchmarks(int argc, char** argv, eTouchScreenBench start,
                             const std::function<void(cRatioReporter&)>& printRatios,
                             const std::function<void()>& setUp = {});
