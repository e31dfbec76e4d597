#include "TouchScreen/Forms/IO/AESInSRCBypassController.h"
#include "TouchScreen/Forms/IO/DigitalOutputSRCListBoxBackend.h"
#include "TouchScreen/Forms/IO/MicPreController.h"

#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace {

// The sockets' controllers on the suite's offline rack and surface; every value a case sets on a
// unit, itself or through a controller, is given back when the case ends.
class SocketControllersTest : public cOfflineSuiteTest
{
protected:
    SocketControllersTest()
        : mRecord(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
    {
    }
    ~SocketControllersTest() override { cControlData(mRecord).DestroyControlData(); }

    static cSocketProxyList& Sockets(cSocket::eDirection direction, cSocket::eSocketLocation location)
    {
        return *Holder().GetSocketProxyManager()->GetSockets(direction, location);
    }
    // The first socket of the list the test finds one in.
    static cSocketProxy* First(cSocket::eDirection direction, cSocket::eSocketLocation location,
                               const std::function<bool(const cSocket&)>& wanted, int skip = 0)
    {
        for (const auto& proxy : Sockets(direction, location)) {
            const cSocket* socket = proxy->GetMappedSocket();
            if (socket != nullptr && wanted(*socket) && skip-- == 0)
                return proxy.get();
        }
        return nullptr;
    }
    void SetOnUnit(const char* object, UWORD parameter, std::vector<UBYTE> payload)
    {
        const cNetObject* target = RackObject(object);
        ASSERT_NE(target, nullptr);
        KeepRackParameter(object, parameter);
        PostToObject(System().Rack().System(), *target, parameter, payload);
        Settle();
    }

    cControlData::cControlDataInternal* mRecord;
};

TEST_F(SocketControllersTest, TheMicPreControlsWorkTheShownSocketOnlyWhileLinked)
{
    cMicPreController controller{cControlData(mRecord)};
    EXPECT_STREQ(controller.PadDriver()->GetObjectName(), "Un Input Socket Mic Pre Pad");
    cSocketProxy* proxy = First(cSocket::Input, cSocket::LOC_KORVO_LOCAL, [](const cSocket& s) { return s.CouldHavePreamp(); });
    ASSERT_NE(proxy, nullptr);
    const std::string preamp = proxy->GetMappedSocket()->GetPreampName();
    SetOnUnit(preamp.c_str(), cMicPreController::kPadParameter, {1});
    SetOnUnit(preamp.c_str(), cMicPreController::kPhantomPowerParameter, {0});

    QSignalSpy pad(&controller, &cMicPreController::padChanged);
    controller.link(proxy);
    Settle();
    EXPECT_TRUE(controller.IsLinked());
    EXPECT_TRUE(controller.pad()) << "the synchronised link brings the socket's pad";
    EXPECT_GE(pad.count(), 1);

    controller.setPhantomPower(true);
    Settle();
    EXPECT_EQ(RackParameter(preamp.c_str(), cMicPreController::kPhantomPowerParameter), std::vector<UBYTE>{1});
    SetOnUnit(preamp.c_str(), cMicPreController::kPadParameter, {0});
    EXPECT_FALSE(controller.pad());

    controller.unlink();
    Settle();
    EXPECT_FALSE(controller.IsLinked());
    EXPECT_EQ(controller.GetSocket(), proxy) << "the socket is kept";
    SetOnUnit(preamp.c_str(), cMicPreController::kPadParameter, {1});
    EXPECT_FALSE(controller.pad()) << "no longer linked";
    controller.setPhantomPower(false);
    Settle();
    EXPECT_EQ(RackParameter(preamp.c_str(), cMicPreController::kPhantomPowerParameter), std::vector<UBYTE>{1});
    controller.unlink();
    controller.link(nullptr);
    EXPECT_FALSE(controller.IsLinked());
}

// A popup opened on a second socket without closing the first must not leave the first linked.
TEST_F(SocketControllersTest, RelinkingTheSampleRateListLetsGoOfTheFormerSocket)
{
    auto digitalOut = [](const cSocket& socket) { return socket.GetDigitalOutputName()[0] != 0; };
    // The expander link's outputs share one rate object per pair.
    cSocketProxy* first = First(cSocket::Output, cSocket::LOC_KORVO_Q_SNAKE_12, digitalOut);
    cSocketProxy* second = First(cSocket::Output, cSocket::LOC_KORVO_Q_SNAKE_12, digitalOut, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const std::string firstPath = first->GetMappedSocket()->GetDigitalOutputName();
    const std::string secondPath = second->GetMappedSocket()->GetDigitalOutputName();
    ASSERT_NE(firstPath, secondPath);
    SetOnUnit(firstPath.c_str(), cSocket::GetDigitalOutputSampleRateParameter(), {1});
    SetOnUnit(secondPath.c_str(), cSocket::GetDigitalOutputSampleRateParameter(), {3});

    cDigitalOutputSRCListBoxBackend rates(cControlData(mRecord), "Un Digital Out SRC Rate Select");
    EXPECT_EQ(rates.currentDescription(), "96kHz") << "the first entry before any link";
    rates.link(first);
    Settle();
    EXPECT_EQ(rates.currentDescription(), "48kHz");
    rates.link(second);
    Settle();
    EXPECT_EQ(rates.currentDescription(), "96kHz");
    SetOnUnit(firstPath.c_str(), cSocket::GetDigitalOutputSampleRateParameter(), {0});
    EXPECT_EQ(rates.currentDescription(), "96kHz") << "the first socket is no longer heard";
    rates.setCurrentIndex(3);
    Settle();
    EXPECT_EQ(RackParameter(secondPath.c_str(), cSocket::GetDigitalOutputSampleRateParameter()), std::vector<UBYTE>{0});
    EXPECT_EQ(RackParameter(firstPath.c_str(), cSocket::GetDigitalOutputSampleRateParameter()), std::vector<UBYTE>{0});
    rates.unlink();
    EXPECT_FALSE(rates.IsLinked());
}

TEST_F(SocketControllersTest, TheSRCBypassLinksToTheDigitalInput)
{
    cAESInSRCBypassController controller{cControlData(mRecord)};
    cSocketProxy* proxy =
        First(cSocket::Input, cSocket::LOC_KORVO_Q_SNAKE_12, [](const cSocket& s) { return s.GetDigitalInputName()[0] != 0; });
    ASSERT_NE(proxy, nullptr);
    const cSocket& socket = *proxy->GetMappedSocket();
    const std::string path = socket.GetDigitalInputName();
    controller.link(proxy);
    Settle();
    QSignalSpy bypass(&controller, &cAESInSRCBypassController::srcBypassChanged);
    SetOnUnit(path.c_str(), socket.GetDigitalInputSRCBypassParameter(), {1});
    EXPECT_TRUE(controller.srcBypass());
    EXPECT_EQ(bypass.count(), 1);
    controller.setSrcBypass(false);
    controller.setSrcBypass(false);
    Settle();
    EXPECT_EQ(bypass.count(), 2) << "told once per change";
    EXPECT_EQ(RackParameter(path.c_str(), socket.GetDigitalInputSRCBypassParameter()), std::vector<UBYTE>{0});
}

} // namespace
