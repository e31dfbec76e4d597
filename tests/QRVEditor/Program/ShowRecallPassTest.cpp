#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/ConnectionBaseQt.h"
#include "KVNet/QT/UtilityPayload.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

using ShowRecallPassTest = LauncherPassTest;

constexpr quint16 kKVNetPort = 51321;

constexpr UWORD kRequest = PARAMETER_BASE + 0;
constexpr UWORD kReportCompleted = PARAMETER_BASE + 3;
constexpr UWORD kPeerHandle = 0x0033;
constexpr UWORD kReplyMethod = PARAMETER_BASE + 0x20;

QByteArray Bytes(const sTransmitFrame& frame)
{
    return QByteArray(reinterpret_cast<const char*>(frame.mBuffer.get()), int(frame.mLength));
}

QByteArray MessageFrame(UWORD destination, UWORD source, UWORD method, const QByteArray& payload)
{
    cKVNetMessage message(UWORD(payload.size()));
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(payload.constData()), payload.size(), 0);
    message.mConnectionId = 0;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    return Bytes(cConnectionBaseQt::PackageMessage(message));
}

UWORD Word(const QByteArray& bytes, int at)
{
    return UWORD((UBYTE(bytes.at(at)) << 8) | UBYTE(bytes.at(at + 1)));
}

UWORD ManagerHandle()
{
    cMessagesPollLocker lock;
    const cNetObject* manager = gRegistryRouter.Load()->FindObjectByName("Show Recall Activation Manager");
    return manager != nullptr ? manager->GetHandle() : 0;
}

bool HomeShown(cUserInterfaceDialog& window)
{
    cFormHolder* holder = window.GetShownHolder(FORM_POSITION_CENTRE);
    return holder != nullptr && holder->isVisible() && qobject_cast<cHomeScreen*>(holder->GetForm()) != nullptr;
}

// A peer that finishes its recall as soon as it is granted: both messages arrive in one read, so
// the recall's end is announced while the touch screen is still letting go of its menus.
TEST_F(ShowRecallPassTest, ARequestAndItsCompletionInOneSendBringTheScreenBackOnHome)
{
    const int result = Run({
        [&] {
            const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(window, nullptr);
            // The bank view, whose strips' drivers the teardown lets go of, has been shown.
            cUIManagerHolder::Instance()->GetChannelSelectListener()->SelectChannel({CST_INPUT, 0});
            cProcessingForm* processing = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE);
                    processing = centre != nullptr ? qobject_cast<cProcessingForm*>(centre->GetForm()) : nullptr;
                    return processing != nullptr;
                },
                5000));
            cStyledTab* bankTab = processing->GetTabBar()->GetStyledTab(processing->GetTab(cProcessingForm::TAB_BANK));
            ASSERT_NE(bankTab, nullptr);
            QTest::mouseClick(bankTab, Qt::LeftButton, Qt::NoModifier, bankTab->rect().center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChild<cMultiChannelWidget*>() != nullptr; }, 5000));
            window->SetTFTState(TFT_STATE_HOME);
            ASSERT_TRUE(QTest::qWaitFor([&] { return HomeShown(*window); }, 5000));
            const UWORD manager = ManagerHandle();
            ASSERT_NE(manager, 0);

            QTcpSocket peer;
            peer.connectToHost(QHostAddress::LocalHost, kKVNetPort);
            ASSERT_TRUE(peer.waitForConnected(5000));
            QUdpSocket peerUdp;
            ASSERT_TRUE(peerUdp.bind(QHostAddress(QHostAddress::LocalHost), 0));
            const UBYTE hello[] = {UTILITY_HELLO, KVNET_PROTOCOL_VERSION, UBYTE(peerUdp.localPort() >> 8),
                                   UBYTE(peerUdp.localPort())};
            peer.write(Bytes(cConnectionBaseQt::PackageMessage(hello, sizeof hello)));
            ASSERT_TRUE(QTest::qWaitFor([&] { return peer.bytesAvailable() >= 8; }, 5000)) << "no HELLO ACK";
            peer.read(8);
            QSignalSpy rebuilt(cUIManagerHolder::Instance(), &cUIManagerHolder::UserInterfaceDialogCreated);
            const QByteArray reply{char(kReplyMethod >> 8), char(kReplyMethod & 0xFF)};
            peer.write(MessageFrame(manager, kPeerHandle, kRequest, reply)
                       + MessageFrame(manager, kPeerHandle, kReportCompleted, QByteArray()));
            peer.flush();

            // The peer's answer, in a frame of a start byte, five words (connection, destination,
            // source, method, length), the granted byte and an end byte; then the screen, rebuilt
            // once the recall is over.
            constexpr int kAnswerFrame = 1 + 10 + 1 + 1;
            EXPECT_TRUE(QTest::qWaitFor([&] { return peer.bytesAvailable() >= kAnswerFrame; }, 5000));
            const QByteArray answer = peer.read(kAnswerFrame);
            ASSERT_EQ(answer.size(), kAnswerFrame);
            EXPECT_EQ(Word(answer, 3), kPeerHandle);
            EXPECT_EQ(Word(answer, 5), manager);
            EXPECT_EQ(Word(answer, 9), 1);
            EXPECT_EQ(answer.at(11), 1) << "the recall granted";
            EXPECT_TRUE(QTest::qWaitFor([&] { return rebuilt.count() == 1; }, 10000)) << "no recall";
            EXPECT_FALSE(window->IsShowRecallInProgress());
            ASSERT_NE(window->GetMainWidget(), nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return HomeShown(*window); }, 5000)) << "not back on Home";
            // The kept Home menu's form is shown again after another menu, as a key press shows it.
            window->SetTFTState(TFT_STATE_SCENES);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !HomeShown(*window); }, 5000));
            window->SetTFTState(TFT_STATE_HOME);
            EXPECT_TRUE(QTest::qWaitFor([&] { return HomeShown(*window); }, 5000));
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
