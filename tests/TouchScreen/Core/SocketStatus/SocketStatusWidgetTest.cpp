#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Core/SocketStatus/SocketStatusWidget.h"
#include "tests/QRVCommon/TouchScreen/Patching/SocketTestContext.h"
#include "tests/support/KVNetTestSystem.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

using L = cSocket;

// Which of the three marks are shown, as "unavailable AES USB" flags.
struct sMarks
{
    bool mUnavailable;
    bool mAES;
    bool mUSB;
};

// The rack's sockets of this process, without any unit to link to, and the widget's fonts and
// icons.
class SocketStatusWidgetTest : public ::testing::Test
{
protected:
    SocketStatusWidgetTest()
    {
        cUIManagerHolder::Instance()->SetSocketManager(mSockets.get());
        gSystemBuilder->AbortAllLinksAndExitbusy();
        mWidget = std::make_unique<cSocketStatusWidget>();
    }
    ~SocketStatusWidgetTest() override
    {
        mWidget.reset();
        mProxies.clear();
        cUIManagerHolder::Instance()->SetSocketManager(nullptr);
        mSockets.reset();
        cUIManagerHolder::DeleteInstance();
    }

    cSocketProxy* Proxy(L::eDirection direction, L::eSocketLocation location, int number,
                        eVeloxConnection topology = VELOX_CONNECTION_NONE)
    {
        mProxies.push_back(
            std::make_unique<cSocketProxy>(ProxySocketKey{direction, location, number}, mSockets.get(), topology));
        return mProxies.back().get();
    }
    sMarks Marks() const
    {
        return {!mWidget->UnavailableMark()->isHidden(), !mWidget->AESLabel()->isHidden(),
                !mWidget->USBLabel()->isHidden()};
    }
    void ExpectMarks(sMarks expected) const
    {
        const sMarks shown = Marks();
        EXPECT_EQ(shown.mUnavailable, expected.mUnavailable) << "unavailable mark";
        EXPECT_EQ(shown.mAES, expected.mAES) << "AES label";
        EXPECT_EQ(shown.mUSB, expected.mUSB) << "USB label";
    }

    cKVNetTestSystem mSystem;
    cUILooks mLooks{TouchScreenLooks()};
    cAudioSendReceivePointManager mPoints;
    cSocketTestContext mContext;
    bool mContextReady = (mContext.SetPointManager(&mPoints), true);
    std::unique_ptr<cSocketManager> mSockets = std::make_unique<cSocketManager>();
    std::vector<std::unique_ptr<cSocketProxy>> mProxies;
    std::unique_ptr<cSocketStatusWidget> mWidget;
};

TEST_F(SocketStatusWidgetTest, ShowsTheFollowedSocketsTypeAndFollowsItsChanges)
{
    ExpectMarks({false, false, false});
    cSocketProxy* proxy = Proxy(L::Input, L::LOC_KORVO_LOCAL, 3);
    proxy->GetOwnSocket()->SetSocketType(L::SOCKET_AES);
    mWidget->SetSocket(proxy);
    ExpectMarks({false, true, false});

    // The proxy's own change swaps the labels; no new SetSocket.
    proxy->GetOwnSocket()->SetSocketType(L::SOCKET_USB);
    ExpectMarks({false, false, true});
    proxy->GetOwnSocket()->SetSocketType(L::SOCKET_XLR);
    ExpectMarks({false, false, false});

    // A record send of the virtual soundcheck takes the socket.
    proxy->GetOwnSocket()->SetSocketType(L::SOCKET_AES);
    proxy->GetMappedSocket()->setVirtualRecordSendActive(true);
    ExpectMarks({true, true, false});
    proxy->GetMappedSocket()->setVirtualRecordSendActive(false);
    ExpectMarks({false, true, false});
}

TEST_F(SocketStatusWidgetTest, AMissingSocketShowsOnlyTheUnavailableMark)
{
    cSocketProxy* proxy = Proxy(L::Output, L::LOC_KORVO_LOCAL, 1);
    proxy->GetOwnSocket()->SetSocketType(L::SOCKET_USB);
    proxy->setExists(false);
    mWidget->SetSocket(proxy);
    ExpectMarks({true, false, false});

    // A type change of a missing socket changes nothing; its return shows the type again.
    proxy->GetOwnSocket()->SetSocketType(L::SOCKET_AES);
    ExpectMarks({true, false, false});
    proxy->setExists(true);
    EXPECT_FALSE(Marks().mUnavailable);
}

TEST_F(SocketStatusWidgetTest, NoSocketHidesEverythingAndLeavesTheOldProxyUnheard)
{
    cSocketProxy* first = Proxy(L::Input, L::LOC_KORVO_LOCAL, 0);
    first->GetOwnSocket()->SetSocketType(L::SOCKET_AES);
    mWidget->SetSocket(first);
    ExpectMarks({false, true, false});

    mWidget->SetSocket(nullptr);
    ExpectMarks({false, false, false});
    EXPECT_EQ(mWidget->GetSocket(), nullptr);
    EXPECT_FALSE(QObject::disconnect(first, nullptr, mWidget.get(), nullptr)) << "no connection was left";
    first->GetOwnSocket()->SetSocketType(L::SOCKET_USB);
    first->setExists(false);
    ExpectMarks({false, false, false});

    // Moving to another proxy leaves the first one unheard as well.
    cSocketProxy* second = Proxy(L::Input, L::LOC_KORVO_LOCAL, 1);
    mWidget->SetSocket(first);
    mWidget->SetSocket(second);
    ExpectMarks({false, false, false});
    first->setExists(true);
    first->setExists(false);
    ExpectMarks({false, false, false});
}

// A surface socket while no link carries the surface: it has no socket on the rack, yet its own
// socket exists, so it is not marked.
TEST_F(SocketStatusWidgetTest, AProxyMappedToNoSocketIsNotMarked)
{
    cSocketProxy* proxy = Proxy(L::Input, L::LOC_SURFACE_LOCAL, 2);
    ASSERT_EQ(proxy->GetMappedSocket(), nullptr);
    ASSERT_TRUE(proxy->GetOwnSocket()->Exists());
    mWidget->SetSocket(proxy);
    ExpectMarks({false, false, false});
}

TEST_F(SocketStatusWidgetTest, DrawsEachState)
{
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    QWidget strip;
    auto* layout = new QHBoxLayout(&strip);
    const struct
    {
        L::eSocketType mType;
        bool mExists;
        bool mRecordSend;
    } states[] = {
        {L::SOCKET_XLR, true, false}, {L::SOCKET_AES, true, false}, {L::SOCKET_USB, true, false},
        {L::SOCKET_AES, false, false}, {L::SOCKET_USB, true, true},
    };
    int number = 0;
    for (const auto& state : states) {
        cSocketProxy* proxy = Proxy(L::Input, L::LOC_KORVO_LOCAL, number++);
        proxy->GetOwnSocket()->SetSocketType(state.mType);
        proxy->setExists(state.mExists);
        proxy->GetMappedSocket()->setVirtualRecordSendActive(state.mRecordSend);
        auto* widget = new cSocketStatusWidget(&strip);
        widget->SetSocket(proxy);
        layout->addWidget(widget, 0, Qt::AlignTop);
    }
    strip.setStyleSheet(QStringLiteral("background-color: rgb(45, 45, 45);"));
    strip.setAttribute(Qt::WA_StyledBackground);
    strip.resize(240, 90);
    EXPECT_TRUE(strip.grab().save(QStringLiteral(PICTURES_DIR "/socket-status-states.png")));
}

} // namespace
