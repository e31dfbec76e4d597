#pragma once

#include "QRVCommon/NameColourManager.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/TestUserLogin.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

class QWidget;
class cAudioReceivePoint;
class cAudioSendPoint;

// Who tells the UI which channel is selected: the test alone, or, as in the program, the surface's
// bank switcher through the UI's channel select listener as well.
enum eOfflineSelectionSource { SELECTION_BY_TEST, SELECTION_FOLLOWS_SURFACE };

// The editor's offline rack and surface under the UI manager holder, through its initial enquiry,
// with the touch screen's looks: channels carry the rack's names and colours and write back to
// it, and every permission is granted until a test takes one away.
class cOfflineSystemTest : public ::testing::Test, protected cHolderOnOfflineSystem
{
protected:
    using eSelectionSource = eOfflineSelectionSource;

    explicit cOfflineSystemTest(eSelectionSource selection = SELECTION_BY_TEST);
    ~cOfflineSystemTest() override;

    static tUserPermissions AllPermissions();
    static cChannel* Channel(eChannelStripType type, int number);
    static void Select(cChannel* channel);
    // A net object of the rack by its name; a name the rack lacks fails the test and gives null.
    static const cNetObject* RackObject(const char* name);
    static const cNameColourManager& RackNames(const char* name);
    static const cNameColourManager& RackInputs() { return RackNames("Input Channel Name Colour Manager"); }
    // What a rack object's parameter reports to a new link, as a form's driver hears it: the
    // payload bytes of the link's first value (empty when the rack lacks the object or sends
    // nothing). The link is removed again.
    std::vector<UBYTE> RackParameter(const char* name, UWORD method);

    cUILooks mLooks{TouchScreenLooks()};
};

// Whether a shared system brings the touch screen's looks, or leaves them to a fixture that makes
// its own for every case (the shown form test's), which a second set would make and free twice.
enum eOfflineLooks { TOUCH_SCREEN_LOOKS, LOOKS_OF_THE_CASES };

// The system of cOfflineSystemTest as an object of its own, for a suite that builds it once
// (cOfflineSuiteTest).
class cOfflineSystem : public cHolderOnOfflineSystem
{
public:
    explicit cOfflineSystem(eOfflineSelectionSource selection = SELECTION_BY_TEST,
                            eOfflineLooks looks = TOUCH_SCREEN_LOOKS);
    ~cOfflineSystem();

    using cHolderOnOfflineSystem::Holder;
    using cHolderOnOfflineSystem::PassReportsToTheHolder;
    using cHolderOnOfflineSystem::Settle;
    cRKBoxTestRack& Rack() { return mRack; }
    cSurface& Surface() { return *mSurface; }

private:
    std::optional<cUILooks> mLooks;
};

// cOfflineSystemTest's system built once for a whole suite, where building it for every case was
// most of the suite's time: SetUpTestSuite builds it and TearDownTestSuite takes it down, and every
// case starts from an empty log with every permission granted. Only for suites whose cases change
// nothing of the system that outlives them (the widgets, layouts and forms a case makes go with
// it) or put back what they change: every case must pass alone and in any order.
class cOfflineSuiteTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    cOfflineSuiteTest();
    ~cOfflineSuiteTest() override;

    static cOfflineSystem& System() { return *sSystem; }
    // The rack's log of errors, emptied before every case.
    static cRecordingEventLogger& Log();

    // cOfflineSystemTest's helpers, on the suite's system.
    static cUIManagerHolder& Holder() { return System().Holder(); }
    static void Settle() { System().Settle(); }
    static tUserPermissions AllPermissions();
    static cChannel* Channel(eChannelStripType type, int number);
    static void Select(cChannel* channel);
    static const cNetObject* RackObject(const char* name);
    static const cNameColourManager& RackNames(const char* name);
    static const cNameColourManager& RackInputs() { return RackNames("Input Channel Name Colour Manager"); }
    static std::vector<UBYTE> RackParameter(const char* name, UWORD method);

    // For a suite fixture of its own set-up (a window, a dialog) on the shared system: the
    // system, with the surface's channel selection reaching the UI or not.
    static void BuildSystem(eOfflineSelectionSource selection);

    // A patch target whose source the case is about to change: given its source back when the
    // case ends, whether its checks passed or not, through the holder's patch points, so that the
    // rack follows.
    void KeepPatch(cAudioReceivePoint* target);
    // A rack object's parameter whose value the case is about to change, itself or through a
    // form's controls: given its value back when the case ends, whether its checks passed or not,
    // as a set from outside the rack, before the patches. Kept once, at its first call.
    void KeepRackParameter(const char* name, UWORD method);
    // The kept values given back now, for a case whose fixture must first end on the state they
    // were kept in (the channel a selector's value belongs to) and then put that back too.
    void GiveBackRackParameters();
    // For a case that leaves what cannot cheaply be put back (pairs of inputs, a mixer
    // configuration, on the rack): the next case gets a system of its own. Not for a suite that
    // keeps a window or a dialog on the system.
    void LeaveANewSystem() { mLeavesANewSystem = true; }

private:
    struct sKeptParameter
    {
        std::string mObject;
        UWORD mMethod;
        std::vector<UBYTE> mBytes;
    };

    static inline std::unique_ptr<cOfflineSystem> sSystem;
    std::vector<sKeptParameter> mKeptParameters;
    std::vector<std::pair<cAudioReceivePoint*, cAudioSendPoint*>> mKeptPatches;
    bool mLeavesANewSystem = false;
};

// The picture of a widget as the folder's PNG of that name; the folder is made when missing.
void SaveWidgetPicture(QWidget* widget, const QString& folder, const char* name);

// The folder a test executable declared with PICTURES_DIR writes its pictures into, defined in a
// source of its own: a function, not the macro, since this header is precompiled for every test
// executable that links the fixtures, with no folder of any one of them.
const char* TestPicturesFolder();

// Into the test's own pictures folder.
inline void SavePicture(QWidget* widget, const char* name)
{
    SaveWidgetPicture(widget, QString::fromUtf8(TestPicturesFolder()), name);
}
