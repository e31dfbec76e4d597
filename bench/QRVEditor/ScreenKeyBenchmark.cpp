// A screen key as a person presses it in the running editor, to the window repainted with the
// menu it opens: the time from the key's press on the main view to the end of the first flush
// of the window that painted the new form, on the key's first visit and on its second. Goals:
// 100 ms on a first visit, 50 ms on a second, worst of every mode key, in both cases below.
//
//   BM_ScreenKeyMadeAhead      one pass of the editor, offline, in this process on a virtual
//                              display; the first press 2 s after the window first showed, when the
//                              forms made in idle time are made; every mode key pressed twice in
//                              turn, with input 1 selected so that the Processing key opens its
//                              form; the anchor: the shown menu repainted without a key
//   BM_ScreenKeyAtOnce/<key>   a pass of its own for each mode key but Home (shown at start): the
//                              key pressed the moment the window has mapped and flushed its first
//                              frame (a person sees nothing before), before its form is made,
//                              then Home, then the key again; Processing's press is the
//                              selection of input 1, which opens its form on Home
//
// Every key's figures and the worst of each are printed against the goals, with how long each
// form made in idle time held the loop (the longest wait a press during that work can have).
// Run it with nothing else of the editor running (it listens on the KVNet ports):
//   build/bench/QRVEditor/ScreenKeyBenchmark
//
// The program's own QML is compiled when it is built; a first visit still compiles the few of Qt's
// own controls its form loads unless the QML disk cache holds them. Every build
// of the editor shares the user's cache and evicts the others' entries, so the benchmark keeps a
// cache of its own beside its binary (unless QML_DISK_CACHE_PATH names one): its first run after
// a build measures a first start, later runs the usual start. The figures say which. A run that
// starts cold empties the cache before every pass, so that each key's first visit is a first
// start's.

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/ApplicationLauncher.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/Graphics/GraphicsGlobals.h"
#include "QRVEditor/Graphics/RenderPath.h"
#include "QRVEditor/ProgramEntry.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/ProjectUIConfigurationNames.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Core/FormsMadeAhead.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/support/VirtualDisplay.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kFirstVisitGoalMs = 100;
constexpr double kSecondVisitGoalMs = 50;
// A press that has not repainted the window by then counts as not answered.
constexpr int kAnswerTimeoutMs = 5000;

// The mode keys of the main view in the order pressed: each opens a menu other than the one
// before it. Processing opens the processing form of the channel selected after Meters; Home
// lets the channel go and shows Home.
struct sModeKey
{
    const char* mName;
    const char* mItem;
};
constexpr sModeKey kModeKeys[] = {
    {"Meters", "modeKeyMeters"},         {"FX", "modeKeyFX"},
    {"I/O", "modeKeyIO"},                {"Scenes", "modeKeyScenes"},
    {"Ganging", "modeKeyGanging"},       {"Korvo", "modeKeySetupKorvo"},
    {"Surface", "modeKeySetupSurface"},  {"Utility", "modeKeySetupUtility"},
    {"Routing", "modeKeyRouting"},       {"Processing", "modeKeyProcessing"},
    {"Home", "homeKey"},
};
constexpr int kKeyCount = int(sizeof(kModeKeys) / sizeof(kModeKeys[0]));
constexpr int kProcessingKey = 9;
constexpr int kHomeKey = 10;
// From the window mapped to the first press of the made-ahead pass.
constexpr int kMadeAheadDelayMs = 2000;

// The holder the touch screen shows its menu in: full screen when a menu is, else the centre.
cFormHolder* ShownMenuHolder(const cUserInterfaceDialog& window)
{
    if (cFormHolder* full = window.GetShownHolder(FORM_POSITION_FULL_SCREEN))
        return full;
    return window.GetShownHolder(FORM_POSITION_CENTRE);
}

// One press being answered: armed at the press with the holder shown before it, answered at
// the end of the first flush of the window during which a widget of another holder painted.
struct sAnswerWatch
{
    bool mArmed = false;
    const cUserInterfaceDialog* mWindow = nullptr;
    const QWidget* mTopLevel = nullptr;
    const cFormHolder* mBefore = nullptr;
    bool mNewFormPainted = false;
    QElapsedTimer mSincePress;
    // The new menu's first paint: what comes before it is the key's way to the window and the
    // menu's build and show, what comes after it the window's painting and flush.
    qint64 mFirstPaintNs = -1;
    qint64 mAnsweredNs = -1;
    QEventLoop* mWaiting = nullptr;
};
sAnswerWatch gWatch;

// The main window's flushes since it mapped: a person sees the window at the first.
struct sFirstDraw
{
    const QWidget* mTopLevel = nullptr;
    int mFlushes = 0;
    QElapsedTimer mSinceMapped;
    qint64 mDrawnNs = -1;
};
sFirstDraw gFirstDraw;

// Sees every event the window's widgets get: the paint of the new menu's widgets and the flush
// of the top-level window (its update request, in which Qt paints what is dirty and then
// flushes the backing store to the display).
class cRepaintWatchingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!gWatch.mArmed) {
            const bool result = QApplication::notify(receiver, event);
            CountFirstDraw(receiver, event);
            return result;
        }
        if (event->type() == QEvent::Paint && !gWatch.mNewFormPainted) {
            const cFormHolder* shown = ShownMenuHolder(*gWatch.mWindow);
            auto* widget = static_cast<QWidget*>(receiver);
            if (shown != nullptr && shown != gWatch.mBefore && (widget == shown || shown->isAncestorOf(widget))) {
                gWatch.mNewFormPainted = true;
                gWatch.mFirstPaintNs = gWatch.mSincePress.nsecsElapsed();
            }
        }
        const bool flush = event->type() == QEvent::UpdateRequest && receiver == gWatch.mTopLevel;
        const bool result = QApplication::notify(receiver, event);
        CountFirstDraw(receiver, event);
        if (flush && gWatch.mNewFormPainted) {
            gWatch.mAnsweredNs = gWatch.mSincePress.nsecsElapsed();
            gWatch.mArmed = false;
            if (gWatch.mWaiting != nullptr)
                gWatch.mWaiting->quit();
        }
        return result;
    }

private:
    static void CountFirstDraw(QObject* receiver, QEvent* event)
    {
        if (gFirstDraw.mTopLevel == nullptr || receiver != gFirstDraw.mTopLevel || event->type() != QEvent::UpdateRequest)
            return;
        if (gFirstDraw.mFlushes++ == 0)
            gFirstDraw.mDrawnNs = gFirstDraw.mSinceMapped.nsecsElapsed();
    }
};

// Runs the event loop for a while, as a person looking at a screen lets it.
void Look(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QQuickItem* FindItem(QQuickItem* item, const QString& name)
{
    if (item == nullptr || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindItem(child, name))
            return found;
    }
    return nullptr;
}

struct sAnswer
{
    // From the press to the window flushed with the new menu; -1 when not answered in time.
    double mMs = -1;
    // Of that, from the menu's first paint to the end of the flush.
    double mPaintingMs = -1;
};

// Does what a person does (a press, a selection), then waits for the window to repaint with
// another menu.
sAnswer ActAndTimeRepaint(cApplication& application, const std::function<void()>& act)
{
    QEventLoop waiting;
    gWatch.mWindow = application.GetUserInterfaceDialog();
    gWatch.mTopLevel = application.GetMainWindow();
    gWatch.mBefore = ShownMenuHolder(*gWatch.mWindow);
    gWatch.mNewFormPainted = false;
    gWatch.mFirstPaintNs = -1;
    gWatch.mAnsweredNs = -1;
    gWatch.mWaiting = &waiting;
    gWatch.mSincePress.start();
    gWatch.mArmed = true;
    act();
    if (gWatch.mArmed) {
        QTimer::singleShot(kAnswerTimeoutMs, &waiting, &QEventLoop::quit);
        waiting.exec();
    }
    gWatch.mArmed = false;
    gWatch.mWaiting = nullptr;
    if (gWatch.mAnsweredNs < 0)
        return {};
    return {gWatch.mAnsweredNs / 1e6, (gWatch.mAnsweredNs - gWatch.mFirstPaintNs) / 1e6};
}

// Presses and lets go of the key on the main view, then waits for the window to repaint with
// another menu.
sAnswer PressAndTimeRepaint(cApplication& application, const char* item)
{
    cQQuickWidgetWithOwnContext* view = application.GetMainQmlView();
    QQuickItem* key = view != nullptr ? FindItem(view->rootObject(), QString::fromLatin1(item)) : nullptr;
    if (key == nullptr)
        return {};
    const QPoint centre = key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint();
    return ActAndTimeRepaint(application, [&] {
        QTest::mousePress(view, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(view, Qt::LeftButton, {}, centre);
    });
}

void SelectInput1()
{
    cUIManagerHolder::Instance()->GetChannelSelectListener()->SelectChannel({CST_INPUT, 0});
}

// The anchor: the menu the touch screen shows marked dirty and repainted, no key pressed; the
// milliseconds to the end of the flush, or -1.
double TimeTouchScreenRepaint(cApplication& application)
{
    QEventLoop waiting;
    gWatch.mWindow = application.GetUserInterfaceDialog();
    gWatch.mTopLevel = application.GetMainWindow();
    // No holder before: the one shown counts as the menu to see painted.
    gWatch.mBefore = nullptr;
    gWatch.mNewFormPainted = false;
    gWatch.mAnsweredNs = -1;
    gWatch.mWaiting = &waiting;
    gWatch.mSincePress.start();
    gWatch.mArmed = true;
    ShownMenuHolder(*gWatch.mWindow)->update();
    QTimer::singleShot(kAnswerTimeoutMs, &waiting, &QEventLoop::quit);
    waiting.exec();
    gWatch.mArmed = false;
    gWatch.mWaiting = nullptr;
    return gWatch.mAnsweredNs >= 0 ? gWatch.mAnsweredNs / 1e6 : -1;
}

double gAnchorMs = -1;
bool gQmlCacheWarm = false;

struct sKeyFigures
{
    sAnswer mFirst;
    sAnswer mSecond;
};
std::vector<sKeyFigures> gMadeAhead(kKeyCount);
std::vector<sKeyFigures> gAtOnce(kKeyCount);
// From the window mapped to its first frame flushed, in each key's pass of its own.
std::vector<double> gFirstDrawMs(kKeyCount, -1);
// The forms the made-ahead pass made in idle time, with how long each held the loop.
std::vector<cFormsMadeAhead::sMadeForm> gMadeInIdleTime;

// Presses every key once in the window's order; input 1 is selected once Meters shows, where
// the selection changes nothing on the screen.
void VisitEveryKey(cApplication& application, bool first)
{
    for (int index = 0; index < kKeyCount; ++index) {
        (first ? gMadeAhead[index].mFirst : gMadeAhead[index].mSecond) =
            PressAndTimeRepaint(application, kModeKeys[index].mItem);
        // What the menu does once shown (its lazy loads, the next meter frame) is not the next
        // key's.
        Look(500);
        if (index == 0) {
            SelectInput1();
            Look(500);
        }
    }
}

// A key's visit in a pass of its own: Processing's is the selection that opens it on Home.
sAnswer VisitAlone(cApplication& application, int index)
{
    if (index == kProcessingKey)
        return ActAndTimeRepaint(application, SelectInput1);
    return PressAndTimeRepaint(application, kModeKeys[index].mItem);
}

bool WindowReady(cApplication* application)
{
    return application != nullptr && application->GetTouchscreenApplicationState() == TSAS_CONNECTED_OK
           && application->GetUserInterfaceDialog() != nullptr && application->GetMainQmlView() != nullptr
           && application->GetMainQmlView()->rootObject() != nullptr && application->GetMainWindow() != nullptr
           && application->GetMainWindow()->windowHandle() != nullptr
           && application->GetMainWindow()->windowHandle()->isExposed();
}

QString QmlCachePath()
{
    return QString::fromLocal8Bit(qgetenv("QML_DISK_CACHE_PATH"));
}

// Only the compiled QML goes: the folder may be one QML_DISK_CACHE_PATH names.
void EmptyQmlCache()
{
    QDir cache(QmlCachePath());
    for (const QString& name : cache.entryList({QStringLiteral("*.qmlc"), QStringLiteral("*.jsc")}, QDir::Files))
        cache.remove(name);
}

// One pass of the editor, offline on a fresh home, with the visit run the moment its window is
// up; false when the window never came up.
bool RunPass(const std::function<void(cApplication&)>& visit)
{
    if (!gQmlCacheWarm)
        EmptyQmlCache();
    QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path() + "/settings");
    cFileLocations::SetRootDirectory(folder.path() + "/home");
    QSettings().setValue("Setup/ShowInitialSetup", false);
    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
    InitGraphicsGlobals();
    cProjectUIConfigurationNames::Install();
    bool visited = false;
    gFirstDraw = {};
    {
        cApplicationLauncher launcher;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            cApplication* application = cApplication::Get();
            if (visited || !WindowReady(application))
                return;
            if (gFirstDraw.mTopLevel == nullptr) {
                gFirstDraw.mTopLevel = application->GetMainWindow();
                gFirstDraw.mSinceMapped.start();
            }
            // A person presses once the window shows, not before its first frame.
            if (gFirstDraw.mFlushes == 0)
                return;
            visited = true;
            poll.stop();
            visit(*application);
            QCoreApplication::quit();
        });
        // Each turn of the loop, so that "at once" is the first turn after the window first showed.
        poll.start(0);
        launcher.exec(QCoreApplication::instance());
        gFirstDraw.mTopLevel = nullptr;
    }
    cUIManagerHolder::SetConfigurationNames(nullptr);
    UnInitGraphicsGlobals();
    cQMLEngineManager::Instance()->Cleanup();
    cFileLocations::SetRootDirectory(QString());
    return visited;
}

double Worst(const std::vector<sKeyFigures>& figures, sAnswer sKeyFigures::*visit, int skip = -1)
{
    double worst = 0;
    for (int index = 0; index < kKeyCount; ++index) {
        if (index == skip)
            continue;
        const double ms = (figures[index].*visit).mMs;
        worst = std::max(worst, ms < 0 ? kAnswerTimeoutMs : ms);
    }
    return worst;
}

void BM_ScreenKeyMadeAhead(benchmark::State& state)
{
    for (auto _ : state) {
        const bool visited = RunPass([](cApplication& application) {
            Look(kMadeAheadDelayMs);
            if (cFormsMadeAhead* work = application.GetUserInterfaceDialog()->GetFormsMadeAhead())
                gMadeInIdleTime = work->Made();
            std::vector<double> anchors;
            for (int repeat = 0; repeat < 5; ++repeat) {
                anchors.push_back(TimeTouchScreenRepaint(application));
                Look(200);
            }
            std::sort(anchors.begin(), anchors.end());
            gAnchorMs = anchors[anchors.size() / 2];
            VisitEveryKey(application, true);
            VisitEveryKey(application, false);
        });
        const double worstSecond = Worst(gMadeAhead, &sKeyFigures::mSecond);
        state.SetIterationTime(worstSecond / 1e3);
        state.counters["worst_first_visit_ms"] = Worst(gMadeAhead, &sKeyFigures::mFirst);
        state.counters["worst_second_visit_ms"] = worstSecond;
        state.counters["menu_repaint_ms"] = gAnchorMs;
        if (!visited)
            state.SkipWithError("the window never came up");
    }
}

void BM_ScreenKeyAtOnce(benchmark::State& state)
{
    const int index = int(state.range(0));
    state.SetLabel(kModeKeys[index].mName);
    for (auto _ : state) {
        const bool visited = RunPass([index](cApplication& application) {
            gFirstDrawMs[index] = gFirstDraw.mDrawnNs / 1e6;
            gAtOnce[index].mFirst = VisitAlone(application, index);
            Look(500);
            PressAndTimeRepaint(application, kModeKeys[kHomeKey].mItem);
            Look(500);
            gAtOnce[index].mSecond = VisitAlone(application, index);
        });
        state.SetIterationTime(std::max(gAtOnce[index].mFirst.mMs, 0.0) / 1e3);
        state.counters["first_visit_ms"] = gAtOnce[index].mFirst.mMs;
        state.counters["second_visit_ms"] = gAtOnce[index].mSecond.mMs;
        if (!visited)
            state.SkipWithError("the window never came up");
    }
}

void PrintFigure(const sAnswer& answer)
{
    if (answer.mMs < 0)
        std::printf("  %22s", "no repaint");
    else
        std::printf("  %7.1f ms (%6.1f ms)", answer.mMs, answer.mPaintingMs);
}

void PrintAgainstGoal(const char* what, double ms, const char* key, double goal)
{
    std::printf("%-34s %7.1f ms (%s) against %.0f ms: %s\n", what, ms, key, goal, ms <= goal ? "met" : "MISSED");
}

// The keys' figures of one case and its worst against the goals; the key skipped has none.
void PrintCase(const char* title, const std::vector<sKeyFigures>& figures, int skip)
{
    std::printf("\n%s\n", title);
    std::printf("%-12s  %22s  %22s\n", "screen key", "first visit", "second visit");
    double worstFirst = 0;
    double worstSecond = 0;
    const char* worstFirstKey = "";
    const char* worstSecondKey = "";
    bool unanswered = false;
    for (int index = 0; index < kKeyCount; ++index) {
        if (index == skip)
            continue;
        const sKeyFigures& key = figures[index];
        std::printf("%-12s", kModeKeys[index].mName);
        PrintFigure(key.mFirst);
        PrintFigure(key.mSecond);
        std::printf("\n");
        unanswered = unanswered || key.mFirst.mMs < 0 || key.mSecond.mMs < 0;
        if (key.mFirst.mMs > worstFirst) {
            worstFirst = key.mFirst.mMs;
            worstFirstKey = kModeKeys[index].mName;
        }
        if (key.mSecond.mMs > worstSecond) {
            worstSecond = key.mSecond.mMs;
            worstSecondKey = kModeKeys[index].mName;
        }
    }
    PrintAgainstGoal("worst first visit", worstFirst, worstFirstKey, kFirstVisitGoalMs);
    PrintAgainstGoal("worst second visit", worstSecond, worstSecondKey, kSecondVisitGoalMs);
    if (unanswered)
        std::printf("a key without a repaint within %d ms was not answered: MISSED\n", kAnswerTimeoutMs);
}

void PrintFigures()
{
    std::printf("\nQML disk cache %s\n", gQmlCacheWarm ? "warm (a usual start)"
                                                       : "cold (a first start, every pass: first visits compile Qt's own controls' QML)");
    std::printf("from the press to the window flushed (of it, from the menu's first paint)\n");
    PrintCase("pressed 2 s after the window first showed (forms made ahead)", gMadeAhead, -1);
    std::printf("anchor: the shown menu repainted without a key, median of 5: %.1f ms\n", gAnchorMs);
    PrintCase("pressed the moment the window first showed (its form not yet made; Processing: input 1 selected)",
              gAtOnce, kHomeKey);
    std::vector<double> firstDraws;
    for (double ms : gFirstDrawMs)
        if (ms >= 0)
            firstDraws.push_back(ms);
    std::sort(firstDraws.begin(), firstDraws.end());
    if (!firstDraws.empty())
        std::printf("from the window mapped to its first frame, before that press: %.1f to %.1f ms\n", firstDraws.front(),
                    firstDraws.back());
    std::printf("\nforms made in idle time by the first press, and how long each held the loop\n");
    double longest = 0;
    for (const cFormsMadeAhead::sMadeForm& made : gMadeInIdleTime) {
        std::printf("  %-16s %6.1f ms\n", MenuHandlerName(made.mKind), made.mNanoseconds / 1e6);
        longest = std::max(longest, made.mNanoseconds / 1e6);
    }
    std::printf("the longest a press during that work waits: %.1f ms\n", longest);
}

// The QML disk cache this run reads and fills; true when it held compiled QML already.
bool UseOwnQmlCache(const char* program)
{
    if (!qEnvironmentVariableIsSet("QML_DISK_CACHE_PATH")) {
        const QString path = QFileInfo(QString::fromLocal8Bit(program)).absolutePath() + "/ScreenKeyBenchmark-qmlcache";
        qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(path));
    }
    const QDir cache(QmlCachePath());
    return !cache.entryList({QStringLiteral("*.qmlc")}, QDir::Files).isEmpty();
}

} // namespace

BENCHMARK(BM_ScreenKeyMadeAhead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ScreenKeyAtOnce)->DenseRange(0, kHomeKey - 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    gQmlCacheWarm = UseOwnQmlCache(argv[0]);
    if (!StartVirtualDisplay()) {
        std::fprintf(stderr, "Xvfb could not start: the benchmark needs it (package xvfb)\n");
        return 1;
    }
    int result = 0;
    {
        cRepaintWatchingApplication application(argc, argv);
        QCoreApplication::setOrganizationName("Kelvane");
        QCoreApplication::setApplicationName(ProgramApplicationName());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        RegisterMetaTypes();
        // The scene graph the program would draw with on this display, chosen before any view.
        RenderPath::Apply();
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            result = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
            PrintFigures();
            benchmark::Shutdown();
        }
        Clearup();
    }
    StopVirtualDisplay();
    return result;
}
