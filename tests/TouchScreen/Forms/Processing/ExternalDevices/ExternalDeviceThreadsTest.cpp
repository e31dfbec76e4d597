// Receiver reports arriving on the syscall thread while the receiver rows and the Preamp tab's
// receiver panel follow the mirror on the GUI thread: run under ThreadSanitizer, nothing of the
// panels may be touched off the GUI thread.
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceListItem.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDevicePreampPanel.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>

#include <array>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace {

class ExternalDeviceThreadsTest : public ::testing::Test
{
protected:
    ExternalDeviceThreadsTest()
    {
        cMessagesPollLocker lock;
        mMirror = std::make_unique<cUIExternalDevice>("UI External Device 1", 0);
    }
    ~ExternalDeviceThreadsTest() override
    {
        mSystem.StopThreads();
        cMessagesPollLocker lock;
        mMirror.reset();
    }
    // A report as the rack sends it, handed to the syscall thread's queue.
    void Send(UWORD method, int width, SLONG value)
    {
        cKVNetMessage message{UWORD(width)};
        if (width == 1)
            message.SetDataBufferUBYTE(UBYTE(value), 0);
        else if (width == 2)
            message.SetDataBufferUWORD(UWORD(value), 0);
        else
            message.SetDataBufferSLONG(value, 0);
        Post(message, method);
    }
    void SendText(UWORD method, const char* text)
    {
        cKVNetMessage message(UWORD(std::strlen(text) + 1));
        message.SetDataBufferString(text, 0);
        Post(message, method);
    }
    void Post(cKVNetMessage& message, UWORD method)
    {
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mMirror->GetHandle();
        message.mSource = mRackSlot.GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
    }

    cUILooks mLooks{TouchScreenLooks()};
    cKVNetTestSystem mSystem{true};
    cRecordingNetObject mRackSlot{"External Device 001", 72};
    std::unique_ptr<cUIExternalDevice> mMirror;
};

TEST_F(ExternalDeviceThreadsTest, RowsAndPanelFollowReportsFromTheSyscallThread)
{
    mSystem.DeliverAll();
    std::array<std::unique_ptr<cExternalDeviceListItem>, cUIExternalDevice::kNumberOfChannels> rows;
    for (UBYTE channel = 0; channel < rows.size(); ++channel)
        rows[channel] = std::make_unique<cExternalDeviceListItem>(0, channel, mMirror.get());
    QWidget host;
    auto* panel = new cExternalDevicePreampPanel(&host, nullptr);
    panel->ShowDeviceChannel(mMirror.get(), 1);
    host.show();

    mSystem.StartSyscallThread();
    using D = cUIExternalDevice;
    for (int round = 0; round < 50; ++round) {
        Send(D::kConnected, 1, round % 2);
        Send(UWORD(D::kChannelValidity + 1), 1, 1);
        Send(UWORD(D::kRFLevel + 1), 2, -60 + round);
        Send(UWORD(D::kRMSAudioLevel + 1), 4, -40 + round % 30);
        Send(UWORD(D::kBatteryBars + 1), 1, round % 8);
        QCoreApplication::processEvents();
    }
    Send(D::kConnected, 1, 1);
    SendText(D::kNodeName, "Stage");
    SendText(UWORD(D::kChannelName + 1), "Lead");
    ASSERT_TRUE(mSystem.WaitUntilIdle());
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] {
        QCoreApplication::processEvents();
        return rows[1]->ChannelText() == QStringLiteral("Rx2:Lead") && rows[0]->NodeName() == QStringLiteral("Stage");
    }));
    EXPECT_TRUE(rows[1]->IsOnline());
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_TRUE(panel->IsAssociated());
    EXPECT_EQ(panel->findChild<cTextDisplay*>(QStringLiteral("ChannelName"))->GetText(), QStringLiteral("Rx2:Lead"));
    delete panel;
}

} // namespace
