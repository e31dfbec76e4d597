#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightBackEnd.h"
#include "QRVQtGUIComponents/Highlight/TargetHighlightBackEnd.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TestUserLogin.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

sChannelStripKey Key(eChannelStripType type, UBYTE number)
{
    sChannelStripKey key;
    key.mChannelStripType = type;
    key.mChannelStripTypeNumber = number;
    return key;
}

class cHighlightBackEndsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cScreenScaling::SetScalingFactor(1.0);
        RegisterTouchScreenMetaTypes();
        tUserPermissions all;
        all.fill(true);
        SetCurrentUserPermissions(mProfiles, all);
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->SetUserProfileManager(&mProfiles);
        holder->SetCopyPasteResetManager(&mClient);
        holder->SetListenManager(&mListen);
        holder->SetChannelManager(&mChannels);
    }

    void TearDown() override
    {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->SetChannelManager(nullptr);
        holder->SetListenManager(nullptr);
        holder->SetCopyPasteResetManager(nullptr);
        holder->SetUserProfileManager(nullptr);
    }

    // The QML component made from its resource, with its back end.
    std::unique_ptr<QObject> Load(const char* url, const QByteArray& backEndType)
    {
        QQmlComponent component(&mEngine, QUrl(url));
        std::unique_ptr<QObject> item(component.create());
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (item)
            EXPECT_EQ(QByteArray(item->property("backEnd").value<QObject*>()->metaObject()->className()), backEndType);
        return item;
    }

    // The clients are net objects: their touches go out through the registry's queue. No system
    // builder, so that their links to a surface wait for none.
    cKVNetTestSystem mSystem{false};
    cUIUserProfileManager mProfiles;
    cUICopyPasteResetManager mClient;
    cUIListenManager mListen;
    cChannelManager mChannels;
    cChannel mInput{Key(CST_INPUT, 4), false};
    QQmlEngine mEngine;
};

TEST_F(cHighlightBackEndsTest, TargetHighlightFollowsTheTaskAndKeepsAPressedFrameUntilTheTaskEnds)
{
    std::unique_ptr<QObject> item = Load("qrc:/qml/TargetHighlight.qml", "cTargetHighlightBackEnd");
    ASSERT_TRUE(item);
    auto* backEnd = qobject_cast<cTargetHighlightBackEnd*>(item->property("backEnd").value<QObject*>());
    ASSERT_NE(backEnd, nullptr);
    backEnd->setChannel(&mInput);
    backEnd->setTarget(cTargetHighlightBackEnd::GATE_TARGET);
    EXPECT_FALSE(item->property("visible").toBool());
    EXPECT_EQ(backEnd->borderWidth(), 2.0);
    EXPECT_EQ(backEnd->cornerRadius(), 3);

    mClient.SetPendingTask(COPY_TASK);
    EXPECT_TRUE(backEnd->visible());
    EXPECT_EQ(backEnd->colour(), QColor(46, 204, 113, 200));
    EXPECT_EQ(backEnd->text(), QString("Copy"));
    EXPECT_EQ(backEnd->pendingTask(), cTargetHighlightBackEnd::COPY_TASK);
    backEnd->mousePressed();
    // The tick sends the touch; the surface answers that it copied.
    mClient.ActionTick();
    mClient.TaskCompleted(COPY_TASK, GATE_TARGET, mInput.Key());
    EXPECT_EQ(mClient.LastCopiedTarget(), GATE_TARGET);
    EXPECT_EQ(mClient.LastCopiedChannel(), mInput.Key());

    mClient.SetPendingTask(PASTE_TASK);
    EXPECT_TRUE(backEnd->visible());
    backEnd->mousePressed();
    mClient.ActionTick();
    const QColor pasted = backEnd->colour();
    // Another strip is pasted next: the pressed frame keeps its highlight fill.
    mClient.TargetClicked(GATE_TARGET, Key(CST_INPUT, 9));
    mClient.ActionTick();
    EXPECT_EQ(backEnd->colour().rgb(), pasted.rgb());
    EXPECT_EQ(backEnd->colour().alpha(), 240);

    mClient.SetPendingTask(NO_TASK);
    EXPECT_FALSE(backEnd->visible());
    EXPECT_EQ(backEnd->pendingTask(), cTargetHighlightBackEnd::NO_TASK);
    EXPECT_EQ(backEnd->colour(), QColor(0, 0, 0, 0));
}

TEST_F(cHighlightBackEndsTest, TargetHighlightRefusesWithoutPermissionAndOnlyShowsTheCopiedTarget)
{
    cTargetHighlightBackEnd backEnd;
    mClient.ConnectTargetHighlightBackEnd(&backEnd);
    backEnd.setTarget(cTargetHighlightBackEnd::GEQ_TARGET);
    backEnd.SetVisible(true);
    EXPECT_FALSE(backEnd.visible()); // no channel
    backEnd.setChannel(&mInput);
    backEnd.SetVisibleIfMatchingTarget(GEQ_TARGET);
    EXPECT_TRUE(backEnd.visible());
    backEnd.SetVisibleIfMatchingTarget(GATE_TARGET);
    EXPECT_FALSE(backEnd.visible());
    backEnd.setTarget(cTargetHighlightBackEnd::METERING_BALLISTICS_TARGET);
    backEnd.setChannel(nullptr);
    backEnd.SetVisible(true);
    EXPECT_TRUE(backEnd.visible());
}

TEST_F(cHighlightBackEndsTest, ListenHighlightTurnsFaintWhileListenedAndIgnoresPressesThen)
{
    std::unique_ptr<QObject> item = Load("qrc:/qml/ListenHighlight.qml", "cListenHighlightBackEnd");
    ASSERT_TRUE(item);
    auto* backEnd = qobject_cast<cListenHighlightBackEnd*>(item->property("backEnd").value<QObject*>());
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(backEnd->colour(), QColor(255, 180, 50, 200));
    EXPECT_EQ(backEnd->text(), QString("Listen"));
    EXPECT_EQ(backEnd->iconStyle(), QString("LISTEN_INDICATOR_ICON"));
    backEnd->setSourcePoint(cListenHighlightBackEnd::MONITOR_PEQ);
    backEnd->setChannel(&mInput);

    mListen.SetListenSwitch(true);
    EXPECT_TRUE(item->property("visible").toBool());
    std::vector<int> alphas;
    QObject::connect(backEnd, &cListenHighlightBackEnd::colourChanged,
                     [&alphas, backEnd] { alphas.push_back(backEnd->colour().alpha()); });
    backEnd->mousePressed();
    mSystem.DeliverAll();
    // The press look, then the listened look once the client takes the touch.
    EXPECT_EQ(alphas, std::vector<int>({255, 40}));
    EXPECT_EQ(mListen.CurrentPoint(), cUIListenManager::MONITOR_PEQ);
    EXPECT_TRUE(backEnd->highlighted());
    EXPECT_EQ(backEnd->colour(), QColor(255, 180, 50, 40));
    EXPECT_FALSE(backEnd->textVisible());
    EXPECT_FALSE(backEnd->iconVisible());
    EXPECT_EQ(backEnd->borderWidth(), 3.0);

    backEnd->mousePressed();
    EXPECT_EQ(backEnd->colour(), QColor(255, 180, 50, 40)); // ignored while listened to
    mListen.SetListenSwitch(false);
    EXPECT_TRUE(backEnd->visible());
    mListen.SetCurrentSource(cUIListenManager::MONITOR_OFF, sChannelStripKey(), 0);
    EXPECT_FALSE(backEnd->highlighted());
    EXPECT_FALSE(backEnd->visible());
    EXPECT_TRUE(backEnd->textVisible());
}

TEST_F(cHighlightBackEndsTest, ListenHighlightChecksAnotherChannelAgainstTheLastListenedSource)
{
    cListenHighlightBackEnd backEnd;
    backEnd.setSourcePoint(cListenHighlightBackEnd::MONITOR_GATE);
    mListen.SetListenSwitch(true);
    mListen.SetCurrentSource(cUIListenManager::MONITOR_GATE, mInput.Key(), 0);
    mListen.ConnectListenHighlightBackEnd(&backEnd);
    EXPECT_FALSE(backEnd.highlighted());
    backEnd.setChannel(&mInput);
    EXPECT_TRUE(backEnd.highlighted());
}

TEST_F(cHighlightBackEndsTest, WithoutTheirClientsTheFramesStayInert)
{
    cUIManagerHolder::Instance()->SetCopyPasteResetManager(nullptr);
    cUIManagerHolder::Instance()->SetListenManager(nullptr);
    cTargetHighlightBackEnd target;
    target.connectToUICopyPasteResetManager();
    cListenHighlightBackEnd listen;
    listen.connectToUIListenManager();
    mClient.SetPendingTask(RESET_TASK);
    mListen.SetListenSwitch(true);
    EXPECT_FALSE(target.visible());
    EXPECT_FALSE(listen.visible());
}

} // namespace
