#include "bench/QRVEditor/EveningSteps.h"

#include "bench/QRVEditor/RunningProgram.h"

#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

namespace {

struct sPlace
{
    int x;
    int y;
};

void Click(const sPlace& place, int thenWaitMs)
{
    ::Click(place.x, place.y);
    QThread::msleep(thenWaitMs);
}

// Utility's first tab and its show manager, then what the manager shows.
constexpr sPlace kMemoryTab = {289, 69};
constexpr sPlace kShowManagerTab = {202, 116};
constexpr sPlace kStoreShow = {496, 223};
// The name keyboard's "e" and its Apply, then the stored message's OK.
constexpr sPlace kKeyE = {359, 316};
constexpr sPlace kKeyboardApply = {709, 225};
constexpr sPlace kStoredOK = {493, 404};
constexpr sPlace kFirstShow = {277, 206};
constexpr sPlace kRecallShow = {277, 501};
constexpr sPlace kRecallYes = {421, 404};
// Korvo's Config tab and its mixer configuration: the mono FX sends' count, Apply and its Yes.
constexpr sPlace kConfigTab = {283, 69};
constexpr sPlace kMixerConfigTab = {200, 116};
constexpr sPlace kMonoFXSends = {278, 287};
// Dragged so far up, the count goes from none to a pair.
constexpr int kTwoMoreFXSends = 50;
constexpr sPlace kMixerApply = {349, 556};
constexpr sPlace kMixerApplyYes = {427, 404};
// The surface's scene panel's New, which stores the next scene, and strip 1's Mute.
constexpr sPlace kNewScene = {1098, 415};
constexpr sPlace kMuteInput1 = {29, 849};
// The Scenes screen's manager tab, its list's first two rows and its Go.
constexpr sPlace kSceneManagerTab = {321, 69};
constexpr sPlace kSceneRows[] = {{286, 173}, {286, 212}};
constexpr sPlace kSceneGo = {591, 351};

// Waits until the program has written the line so many times in all.
bool WaitForOutput(cRunningEditor& editor, const char* line, int count, int seconds)
{
    QElapsedTimer timer;
    timer.start();
    while (editor.Output().count(line) < count) {
        if (timer.hasExpired(seconds * 1000LL)) {
            std::printf("the program did not write \"%s\" %d times within %d s\n", line, count, seconds);
            std::fflush(stdout);
            return false;
        }
        QThread::msleep(200);
    }
    return true;
}

} // namespace

bool RecallAShowThatChangesTheFXSends(cRunningEditor& editor)
{
    ClickModeKey("Utility");
    QThread::msleep(1500);
    Click(kMemoryTab, 700);
    Click(kShowManagerTab, 700);
    Click(kStoreShow, 1000);
    Click(kKeyE, 500);
    Click(kKeyboardApply, 3000);
    Click(kStoredOK, 1000);

    ClickModeKey("Korvo");
    QThread::msleep(1500);
    Click(kConfigTab, 700);
    Click(kMixerConfigTab, 700);
    DragUp(kMonoFXSends.x, kMonoFXSends.y, kTwoMoreFXSends);
    QThread::msleep(500);
    Click(kMixerApply, 1000);
    Click(kMixerApplyYes, 15000);

    const int recalls = editor.Output().count("Recalling Show: e");
    const int rebuilds = editor.Output().count("UID Complete in:");
    ClickModeKey("Utility");
    QThread::msleep(1500);
    Click(kFirstShow, 700);
    Click(kRecallShow, 1000);
    Click(kRecallYes, 0);
    // The recall builds the touch screen anew once it is over.
    if (!WaitForOutput(editor, "Recalling Show: e", recalls + 1, 20)
        || !WaitForOutput(editor, "UID Complete in:", rebuilds + 1, 60))
        return false;
    QThread::sleep(3);
    return true;
}

bool RecallScenes(cRunningEditor& editor, int recalls)
{
    Click(kNewScene, 2000);
    Click(kMuteInput1, 700);
    Click(kNewScene, 2000);
    ClickModeKey("Scenes");
    QThread::msleep(1500);
    Click(kSceneManagerTab, 700);
    const int before = editor.Output().count("Korvo Scene Recall:");
    for (int recall = 0; recall < recalls; ++recall) {
        Click(kSceneRows[recall % 2], 500);
        Click(kSceneGo, 0);
        if (!WaitForOutput(editor, "Korvo Scene Recall:", before + recall + 1, 10))
            return false;
        QThread::msleep(1500);
    }
    return true;
}
