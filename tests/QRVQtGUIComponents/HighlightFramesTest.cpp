#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TestUserLogin.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr eUserPermissions Permission(int number)
{
    return static_cast<eUserPermissions>(number);
}

sChannelStripKey Key(eChannelStripType type, UBYTE number)
{
    sChannelStripKey key;
    key.mChannelStripType = type;
    key.mChannelStripTypeNumber = number;
    return key;
}

// The clicks a frame reports (the strip key is no Qt meta-type, so no signal spy).
struct sClicks
{
    explicit sClicks(cCPRHighlightWidget& frame)
    {
        QObject::connect(&frame, &cCPRHighlightWidget::MousePressed,
                         [this](eCopyPasteResetTarget target, sChannelStripKey key) { mClicks.push_back({target, key}); });
    }
    int count() const { return static_cast<int>(mClicks.size()); }
    std::vector<std::pair<eCopyPasteResetTarget, sChannelStripKey>> mClicks;
};

class cHighlightFramesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mLooks = std::make_unique<cUILooks>(ProjectLooks());
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->SetUserProfileManager(&mProfiles);
        holder->SetCopyPasteResetManager(&mClient);
        holder->SetChannelManager(&mChannels);
        holder->SetCurrentlySelectedChannel(&mInput);
        mForm.resize(600, 400);
    }

    void TearDown() override
    {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->SetCurrentlySelectedChannel(nullptr);
        holder->SetChannelManager(nullptr);
        holder->SetCopyPasteResetManager(nullptr);
        holder->SetUserProfileManager(nullptr);
        mFrames.clear();
        mLooks.reset();
    }

    cCPRHighlightWidget& Frame(eCopyPasteResetTarget target)
    {
        mFrames.push_back(std::make_unique<cCPRHighlightWidget>(&mForm, target, QString(), QString(), QColor(0, 0, 0, 0)));
        cCPRHighlightWidget& frame = *mFrames.back();
        frame.resize(300, 200);
        mClient.ConnectCPRHighlightWidget(&frame);
        return frame;
    }

    static bool Shown(const QWidget& frame) { return !frame.isHidden(); }
    // The client's tick sends the touches; the surface answers that it did the task.
    void SurfaceCompletes(eCopyPasteResetTask task, eCopyPasteResetTarget target, const sChannelStripKey& key)
    {
        mClient.ActionTick();
        mClient.TaskCompleted(task, target, key);
    }

    // The clients are net objects: their touches go out through the registry's queue. No system
    // builder, so that their links to a surface wait for none.
    cKVNetTestSystem mSystem{false};
    cUIUserProfileManager mProfiles;
    cUICopyPasteResetManager mClient;
    cChannelManager mChannels;
    cChannel mInput{Key(CST_INPUT, 0), false};
    cChannel mMix{Key(CST_MONO_AUX, 1), false};
    cChannel mFXReturn{Key(CST_FX_RETURN, 0), true};
    QWidget mForm;
    std::vector<std::unique_ptr<cCPRHighlightWidget>> mFrames;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(cHighlightFramesTest, EachTaskGivesItsColourCaptionAndIconAndNoTaskHidesAll)
{
    cCPRHighlightWidget& frame = Frame(CHANNEL_TARGET);
    EXPECT_FALSE(Shown(frame));

    struct sCase
    {
        eCopyPasteResetTask task;
        QColor colour;
        const char* caption;
    };
    const sCase cases[] = {
        {COPY_TASK, QColor(46, 204, 113, 200), "Copy"},
        {RESET_TASK, QColor(255, 20, 50, 200), "Reset"},
    };
    for (const sCase& c : cases) {
        mClient.SetPendingTask(c.task);
        EXPECT_TRUE(Shown(frame)) << c.caption;
        EXPECT_EQ(frame.Colour(), c.colour) << c.caption;
        EXPECT_EQ(frame.HighlightColour(), QColor(c.colour.red(), c.colour.green(), c.colour.blue(), 240));
        EXPECT_EQ(frame.BorderColour(), QColor(c.colour.red(), c.colour.green(), c.colour.blue(), 255));
        EXPECT_EQ(frame.Caption()->GetText(), QString(c.caption));
        EXPECT_FALSE(frame.Indicator()->Pixmap().isNull());
    }
    mClient.SetPendingTask(NO_TASK);
    EXPECT_FALSE(Shown(frame));
    EXPECT_EQ(frame.Colour(), QColor(0, 0, 0, 0));
    EXPECT_TRUE(frame.Caption()->GetText().isEmpty());
}

TEST_F(cHighlightFramesTest, PasteShowsOnlyTheLastCopiedTargetAndEitherDynamicsInsert)
{
    cCPRHighlightWidget& gate = Frame(GATE_TARGET);
    cCPRHighlightWidget& insertA = Frame(DYNAMICS_INSERT_A_TARGET);
    cCPRHighlightWidget& insertB = Frame(DYNAMICS_INSERT_B_TARGET);
    SetCurrentUserPermission(mProfiles, Permission(13), true);

    mClient.SetPendingTask(COPY_TASK);
    sClicks clicks(insertB);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&insertB, &press);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.mClicks.at(0).second, mInput.Key());
    SurfaceCompletes(COPY_TASK, DYNAMICS_INSERT_B_TARGET, mInput.Key());
    EXPECT_TRUE(insertB.IsHighlighted());

    mClient.SetPendingTask(PASTE_TASK);
    EXPECT_EQ(gate.Colour(), QColor(0, 174, 239, 200));
    EXPECT_EQ(gate.Caption()->GetText(), QString("Paste"));
    EXPECT_FALSE(Shown(gate));
    EXPECT_TRUE(Shown(insertA));
    EXPECT_TRUE(Shown(insertB));
}

TEST_F(cHighlightFramesTest, PermissionAndValidityFollowTheTargetAndTheChannelKind)
{
    struct sCase
    {
        cChannel* channel;
        eCopyPasteResetTarget target;
        int permission; // -1: none asked
        bool valid;
    };
    const sCase cases[] = {
        {&mMix, GATE_TARGET, 20, false},       // mixes ask for the compressor permission
        {&mInput, GATE_TARGET, 13, true},
        {&mFXReturn, GATE_TARGET, -1, false},  // no permission, but FX returns have no gate
        {&mMix, PREAMP_AND_DIGITAL_ATTENUATOR_TARGET, 17, true},
        {&mFXReturn, FX_UNIT_PEQ_TARGET, 26, true},
        {&mMix, GEQ_TARGET, 19, true},
        {&mInput, AMM_PRIORITY_TARGET, 47, true},
        {&mInput, DIGITAL_ATTENUATOR_TARGET, 11, true},
        {&mFXReturn, DIGITAL_ATTENUATOR_TARGET, -1, false},
        {&mInput, CHANNEL_TARGET, -1, true},
    };
    for (const sCase& c : cases) {
        SetCurrentUserPermissions(mProfiles, {});
        const bool withoutGrant = cCPRHighlightWidget::UserHasPermissionForTarget(c.channel, c.target);
        EXPECT_EQ(withoutGrant, c.permission < 0) << c.target;
        if (c.permission >= 0) {
            SetCurrentUserPermission(mProfiles, Permission(c.permission), true);
            EXPECT_TRUE(cCPRHighlightWidget::UserHasPermissionForTarget(c.channel, c.target)) << c.target;
        }
        EXPECT_EQ(cCPRHighlightWidget::TargetValidOnChannel(c.channel, c.target), c.valid) << c.target;
    }

    // Unknown targets and a missing channel or profile manager are refused; ballistics never.
    EXPECT_FALSE(cCPRHighlightWidget::UserHasPermissionForTarget(&mInput, NO_TARGET));
    EXPECT_FALSE(cCPRHighlightWidget::UserHasPermissionForTarget(&mInput, static_cast<eCopyPasteResetTarget>(30)));
    EXPECT_FALSE(cCPRHighlightWidget::TargetValidOnChannel(&mInput, static_cast<eCopyPasteResetTarget>(99)));
    EXPECT_FALSE(cCPRHighlightWidget::UserHasPermissionForTarget(nullptr, CHANNEL_TARGET));
    EXPECT_TRUE(cCPRHighlightWidget::UserHasPermissionForTarget(nullptr, METERING_BALLISTICS_TARGET));
    EXPECT_TRUE(cCPRHighlightWidget::TargetValidOnChannel(nullptr, METERING_BALLISTICS_TARGET));
    cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
    EXPECT_FALSE(cCPRHighlightWidget::UserHasPermissionForTarget(&mInput, CHANNEL_TARGET));
}

TEST_F(cHighlightFramesTest, BallisticsShowWithoutChannelWhileDisabledAndIgnoringFramesNeverChange)
{
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(nullptr);
    cCPRHighlightWidget& ballistics = Frame(METERING_BALLISTICS_TARGET);
    cCPRHighlightWidget& channel = Frame(CHANNEL_TARGET);
    cCPRHighlightWidget& disabled = Frame(METERING_BALLISTICS_TARGET);
    disabled.setEnabled(false);
    cCPRHighlightWidget& ignoring = Frame(METERING_BALLISTICS_TARGET);
    ignoring.SetIgnoreVisibilityChanges(true);

    mClient.SetPendingTask(RESET_TASK);
    EXPECT_TRUE(Shown(ballistics));
    EXPECT_FALSE(Shown(channel));
    EXPECT_FALSE(Shown(disabled));
    EXPECT_FALSE(Shown(ignoring)); // hidden when registered, then left alone

    ignoring.setVisible(true);
    mClient.SetPendingTask(NO_TASK);
    ignoring.SetVisibleIfMatchingTarget(CHANNEL_TARGET);
    EXPECT_TRUE(Shown(ignoring));
    EXPECT_FALSE(Shown(ballistics));

    // With no channel selected and no lock a press reports nothing.
    mClient.SetPendingTask(RESET_TASK);
    sClicks clicks(ballistics);
    QSignalSpy pressed(&ballistics, &cColouredWidget::Pressed);
    ballistics.BeginGesture(QPoint(3, 3));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(pressed.count(), 0);
}

TEST_F(cHighlightFramesTest, HideDuringPasteStillShowsForTheCopiedTarget)
{
    cCPRHighlightWidget& frame = Frame(CHANNEL_TARGET);
    frame.mHideDuringPaste = true;
    frame.SetVisible(true, PASTE_TASK);
    EXPECT_FALSE(Shown(frame));
    frame.SetVisibleIfMatchingTarget(CHANNEL_TARGET);
    EXPECT_TRUE(Shown(frame));
    frame.mHideDuringCopy = true;
    frame.SetVisible(true, COPY_TASK);
    EXPECT_FALSE(Shown(frame));
}

TEST_F(cHighlightFramesTest, LockedFrameHighlightsOnlyForItsStripWhicheverIsSelected)
{
    cCPRHighlightWidget& locked = Frame(CHANNEL_TARGET);
    locked.SetChannelLocked(Key(CST_INPUT, 3));
    cCPRHighlightWidget& unlocked = Frame(CHANNEL_TARGET);
    mClient.SetPendingTask(COPY_TASK);
    EXPECT_TRUE(Shown(locked)); // the locked strip comes from the channel manager

    locked.HighlightIfMatchingTargetAndChannel(CHANNEL_TARGET, mInput.Key());
    unlocked.HighlightIfMatchingTargetAndChannel(CHANNEL_TARGET, mInput.Key());
    EXPECT_FALSE(locked.IsHighlighted());
    EXPECT_TRUE(unlocked.IsHighlighted());
    EXPECT_EQ(unlocked.Colour(), unlocked.HighlightColour());

    locked.HighlightIfMatchingTargetAndChannel(CHANNEL_TARGET, Key(CST_INPUT, 3));
    unlocked.HighlightIfMatchingTargetAndChannel(CHANNEL_TARGET, Key(CST_INPUT, 3));
    EXPECT_TRUE(locked.IsHighlighted());
    EXPECT_FALSE(unlocked.IsHighlighted());
    EXPECT_EQ(unlocked.Colour(), unlocked.BaseColour());
    locked.HighlightIfMatchingTargetAndChannel(GATE_TARGET, Key(CST_INPUT, 3));
    EXPECT_FALSE(locked.IsHighlighted());

    sClicks clicks(locked);
    locked.BeginGesture(QPoint(1, 1));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.mClicks.at(0).second, Key(CST_INPUT, 3));
}

TEST_F(cHighlightFramesTest, FramePaintsItsFillBorderAndCentredCaption)
{
    cHighlightWidget frame(&mForm, "Copy", QString(), QColor(46, 204, 113, 200), true, true);
    frame.resize(300, 200);
    // The widget library drops the class prefix of object names.
    EXPECT_EQ(frame.objectName(), QString("HighlightWidget T:\"Copy\" P:\"\""));

    QImage image(frame.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    frame.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(frame.Caption()->geometry(), QRect(50, 70, 200, 30));
    // No icon name: a transparent indicator of the default size, under the caption.
    EXPECT_EQ(frame.Indicator()->geometry(), QRect(-90, 100, 480, 80));
    EXPECT_EQ(frame.Indicator()->Pixmap().toImage().pixelColor(10, 10).alpha(), 0);
    frame.SetImageOffset(5);
    EXPECT_EQ(frame.Indicator()->y(), 105);

    EXPECT_EQ(image.pixelColor(150, 1), QColor(46, 204, 113)); // the border, opaque, inside the outline
    EXPECT_EQ(image.pixelColor(150, 20).alpha(), 200);           // the fill
    EXPECT_LT(image.pixelColor(0, 0).alpha(), 50);               // the rounded corner

    // A press with state changes on release lifts the fill by 65 as feedback.
    QSignalSpy pressed(&frame, &cColouredWidget::Pressed);
    frame.BeginGesture(QPoint(2, 2));
    EXPECT_EQ(frame.GetAlpha(), 255);
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(cHighlightFramesTest, SquareFrameDrawsARectBorderAndReportingOffIgnoresPresses)
{
    cHighlightWidget frame(&mForm, "Reset", QString(), QColor(255, 20, 50, 200), true, true);
    frame.resize(300, 200);
    const auto paint = [&frame] {
        QImage image(frame.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        frame.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    EXPECT_LT(paint().pixelColor(0, 0).alpha(), 50); // rounded at first
    frame.SetCornerRadius(0, 0);
    const QImage square = paint();
    EXPECT_EQ(square.pixelColor(0, 0), QColor(255, 20, 50)); // the square corner of the border
    EXPECT_EQ(square.pixelColor(299, 199), QColor(255, 20, 50));

    QSignalSpy pressed(&frame, &cColouredWidget::Pressed);
    frame.SetMouseReportingEnabled(false);
    frame.BeginGesture(QPoint(2, 2));
    EXPECT_EQ(frame.GetAlpha(), 200);
    EXPECT_EQ(pressed.count(), 0);

    cCPRHighlightWidget& target = Frame(CHANNEL_TARGET);
    sClicks clicks(target);
    target.SetMouseReportingEnabled(false);
    target.BeginGesture(QPoint(1, 1));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    EXPECT_EQ(clicks.count(), 0);
    target.SetMouseReportingEnabled(true);
    target.BeginGesture(QPoint(1, 1));
    EXPECT_EQ(clicks.count(), 1);
}

// The surface's unknown values are followed: a touched unknown target is sent, and an unknown
// task is taken with the frames left as they were.
TEST_F(cHighlightFramesTest, ClientFollowsUnknownTargetsAndTasksButLeavesTheFrames)
{
    int active = 0;
    int colours = 0;
    QObject::connect(&mClient, &cUICopyPasteResetManager::CurrentActiveTarget, [&active] { ++active; });
    QObject::connect(&mClient, &cUICopyPasteResetManager::UpdateWidgetColour, [&colours] { ++colours; });
    mClient.SetPendingTask(COPY_TASK);
    mClient.TargetClicked(static_cast<eCopyPasteResetTarget>(40), mInput.Key());
    EXPECT_EQ(active, 0) << "not before the tick";
    mClient.ActionTick();
    EXPECT_EQ(active, 1);
    EXPECT_EQ(mClient.LastCopiedTarget(), NO_TARGET) << "only a completed copy records it";
    colours = 0;
    mClient.SetPendingTask(static_cast<eCopyPasteResetTask>(9));
    EXPECT_EQ(mClient.PendingTask(), static_cast<eCopyPasteResetTask>(9));
    EXPECT_EQ(colours, 0);
}

using tListen = cUIListenManager;

class cListenFramesTest : public cHighlightFramesTest
{
protected:
    void SetUp() override
    {
        cHighlightFramesTest::SetUp();
        cUIManagerHolder::Instance()->SetListenManager(&mListen);
    }

    void TearDown() override
    {
        cUIManagerHolder::Instance()->SetListenManager(nullptr);
        mListenFrames.clear();
        cHighlightFramesTest::TearDown();
    }

    cListenHighlightWidget& ListenFrame(tListen::eMonitorSourcePoint point)
    {
        mListenFrames.push_back(std::make_unique<cListenHighlightWidget>(&mForm, point, "Listen"));
        cListenHighlightWidget& frame = *mListenFrames.back();
        frame.resize(300, 200);
        mListen.ConnectListenHighlightWidget(&frame);
        return frame;
    }

    cUIListenManager mListen;
    std::vector<std::unique_ptr<cListenHighlightWidget>> mListenFrames;
};

TEST_F(cListenFramesTest, TouchingAFrameListensToItAndTheFrameTurnsFaintAndLetsTouchesThrough)
{
    SetCurrentUserPermission(mProfiles, Permission(13), true);
    cListenHighlightWidget& gate = ListenFrame(tListen::MONITOR_GATE);
    cListenHighlightWidget& peq = ListenFrame(tListen::MONITOR_PEQ);
    EXPECT_FALSE(Shown(gate));
    EXPECT_EQ(gate.Colour(), QColor(255, 180, 50, 200));
    EXPECT_EQ(gate.Caption()->GetText(), QString("Listen"));

    mForm.show(); // frames tell the manager when they are really shown
    mListen.SetListenSwitch(true);
    EXPECT_TRUE(Shown(gate));
    EXPECT_FALSE(Shown(peq)); // no EQ permission
    cListenHighlightWidget& hpf = ListenFrame(tListen::MONITOR_HPF);
    SetCurrentUserPermission(mProfiles, Permission(12), true);
    mListen.SetListenSwitch(false);
    mListen.SetListenSwitch(true);
    EXPECT_TRUE(Shown(hpf));

    gate.BeginGesture(QPoint(4, 4));
    mSystem.DeliverAll();
    EXPECT_EQ(mListen.CurrentPoint(), tListen::MONITOR_GATE);
    EXPECT_EQ(mListen.CurrentChannel(), mInput.Key());
    EXPECT_TRUE(gate.IsHighlighted());
    EXPECT_EQ(gate.Colour(), QColor(255, 180, 50, 40));
    EXPECT_EQ(gate.BorderLineWidth(), 3);
    EXPECT_TRUE(gate.IsBorderVisible());
    EXPECT_FALSE(gate.Caption()->isVisibleTo(&gate));
    EXPECT_TRUE(gate.testAttribute(Qt::WA_TransparentForMouseEvents));

    // A highlighted frame stays through the end of the switch, until the source changes.
    mListen.SetListenSwitch(false);
    EXPECT_TRUE(Shown(gate));
    mListen.SetCurrentSource(tListen::MONITOR_FX_POINT_2, mInput.Key(), 0);
    EXPECT_FALSE(gate.IsHighlighted());
    EXPECT_FALSE(Shown(gate));
    EXPECT_EQ(gate.Colour(), QColor(255, 180, 50, 200));
    EXPECT_EQ(gate.BorderLineWidth(), 2);
    EXPECT_FALSE(gate.IsBorderVisible());
    EXPECT_FALSE(gate.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(cListenFramesTest, PermissionAndValidityFollowThePointAndTheChannelKind)
{
    struct sCase
    {
        cChannel* channel;
        tListen::eMonitorSourcePoint point;
        int permission; // -1: none asked
        bool valid;
    };
    const sCase cases[] = {
        {&mFXReturn, tListen::MONITOR_TRIM, -1, false}, // trim only on inputs and mixes
        {&mMix, tListen::MONITOR_TRIM, -1, true},
        {&mInput, tListen::MONITOR_TRIM, 11, true},
        {&mInput, tListen::MONITOR_GEQ, -1, true},
        {&mMix, tListen::MONITOR_PREAMP, 17, false},
        {&mMix, tListen::MONITOR_COMP, 20, true},
        {&mFXReturn, tListen::MONITOR_PEQ, 26, false},
        {&mInput, tListen::MONITOR_MBC_BAND_2, -1, true},
    };
    for (const sCase& c : cases) {
        SetCurrentUserPermissions(mProfiles, {});
        cListenHighlightWidget frame(&mForm, c.point, "Listen");
        EXPECT_EQ(cListenHighlightWidget::UserHasPermissionsForSourcePoint(c.channel, c.point), c.permission < 0)
            << c.point;
        if (c.permission >= 0) {
            SetCurrentUserPermission(mProfiles, Permission(c.permission), true);
            EXPECT_TRUE(cListenHighlightWidget::UserHasPermissionsForSourcePoint(c.channel, c.point)) << c.point;
        }
        EXPECT_EQ(frame.SourcePointValidOnSelectedChannel(c.channel), c.valid) << c.point;
    }
    cRecordingEventLogger log;
    for (int point : {0, 7, 24}) {
        log.Clear();
        EXPECT_FALSE(cListenHighlightWidget::UserHasPermissionsForSourcePoint(
            &mInput, static_cast<tListen::eMonitorSourcePoint>(point)));
        ASSERT_EQ(log.ErrorCount(), 1) << point;
        // The text alone, then where it was said.
        EXPECT_NE(log.Entries().front().mText.find("Unkown eMonitorSourcePoint type\t("), std::string::npos)
            << log.Entries().front().mText;
    }
    EXPECT_FALSE(cListenHighlightWidget::UserHasPermissionsForSourcePoint(nullptr, tListen::MONITOR_GEQ));
}

TEST_F(cListenFramesTest, DynamicsBandsFollowTheirUnitAndNothingListenedHidesEveryFrame)
{
    cListenHighlightWidget& band = ListenFrame(tListen::MONITOR_MBC_BAND_1);
    band.SetDynamicsUnit(2, true);
    cListenHighlightWidget& geq = ListenFrame(tListen::MONITOR_GEQ);
    mListen.SetListenSwitch(true);

    std::vector<std::tuple<int, int, bool>> pressed;
    QObject::connect(&band, &cListenHighlightWidget::DynamicsMonitorSourcePressed,
                     [&pressed](tListen::eMonitorSourcePoint point, UBYTE unit, bool stereo) {
                         pressed.emplace_back(point, unit, stereo);
                     });
    band.BeginGesture(QPoint(1, 1));
    mSystem.DeliverAll();
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], std::make_tuple(int(tListen::MONITOR_MBC_BAND_1), 2, true));
    EXPECT_TRUE(band.IsHighlighted());

    mListen.SetCurrentSource(tListen::MONITOR_MBC_BAND_1, mMix.Key(), 3);
    EXPECT_FALSE(band.IsHighlighted());
    EXPECT_TRUE(Shown(geq));
    mListen.SetCurrentSource(tListen::MONITOR_OFF, sChannelStripKey(), 0);
    EXPECT_FALSE(Shown(band));
    EXPECT_FALSE(Shown(geq)); // though the switch stays on
}

TEST_F(cListenFramesTest, AnotherSelectedChannelIsCheckedAgainstTheLastListenedSource)
{
    cListenHighlightWidget& geq = ListenFrame(tListen::MONITOR_GEQ);
    SetCurrentUserPermission(mProfiles, Permission(19), true);
    mListen.SetListenSwitch(true);
    mListen.SetCurrentSource(tListen::MONITOR_GEQ, mMix.Key(), 0);
    EXPECT_FALSE(geq.IsHighlighted()); // the input is selected

    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(&mMix);
    mListen.SelectChannel(&mMix);
    EXPECT_TRUE(geq.IsHighlighted());
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(&mInput);
    mListen.SelectChannel(&mInput);
    EXPECT_FALSE(geq.IsHighlighted());
    EXPECT_TRUE(Shown(geq));

    // No channel selected: an unlocked frame hides and reports no touch.
    cUIManagerHolder::Instance()->SetCurrentlySelectedChannel(nullptr);
    mListen.SelectChannel(nullptr);
    EXPECT_FALSE(Shown(geq));
    int touches = 0;
    QObject::connect(&geq, &cListenHighlightWidget::ChannelMonitorSourcePressed, [&touches] { ++touches; });
    geq.BeginGesture(QPoint(1, 1));
    EXPECT_EQ(touches, 0);
}

} // namespace
