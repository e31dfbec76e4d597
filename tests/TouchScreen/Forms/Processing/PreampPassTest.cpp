#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/PreampForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

using PreampPassTest = LauncherPassTest;

// Input 1's socket on the rack, and its gain and 48V parameters.
constexpr const char* kRackPreamp = "StageBox Analogue Input, Number 01";
constexpr UWORD kRackPreampGain = 0x1001;
constexpr const char* kRackSelector = "Control Surface Channel Selector 01";
constexpr UWORD kSelectorPhantomPower = 0x100A;

cProcessingForm* CentreFormOfPreampPass()
{
    cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
    if (window == nullptr)
        return nullptr;
    cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE);
    if (centre == nullptr || centre->objectName() != QLatin1String("ProcessingFormHolder"))
        return nullptr;
    return qobject_cast<cProcessingForm*>(centre->GetForm());
}

// A probe on the inform list of one parameter of a rack object: it hears the value at once and
// every change after.
class cParameterProbe
{
public:
    cParameterProbe(const char* object, UWORD parameter)
    {
        cMessagesPollLocker lock;
        mProbe = std::make_unique<cRecordingNetObject>("Preamp Pass Probe", 1);
        const cNetObject* target = gRegistryRouter->FindObjectByName(object);
        if (target == nullptr)
            return;
        mTarget = target->GetHandle();
        mEntry.mHandle = mProbe->GetHandle();
        mEntry.mDestinationMethod = PARAMETER_BASE;
        mEntry.mSourceMethod = parameter;
        mEntry.mSync = 1;
        Request(M_OBJECT_ADD_TO_INFORM_LIST);
    }
    ~cParameterProbe()
    {
        cMessagesPollLocker lock;
        if (mTarget != INVALID_HANDLE)
            Request(M_OBJECT_REMOVE_FROM_INFORM_LIST);
        mProbe.reset();
    }
    bool Found() const { return mTarget != INVALID_HANDLE; }
    int Word() const
    {
        cMessagesPollLocker lock;
        const std::vector<cKVNetMessage> heard = mProbe->ReceivedWithMethod(PARAMETER_BASE);
        if (heard.empty() || heard.back().GetLength() < 2)
            return -1;
        return heard.back().GetDataBufferUWORD(0);
    }

private:
    void Request(UWORD method)
    {
        cKVNetMessage request;
        MakeInformListRequest(request, method, LOCAL_CONNECTION_ID, mTarget, mProbe->GetHandle(), mEntry);
        SyscallSendMessage(request);
    }

    std::unique_ptr<cRecordingNetObject> mProbe;
    UWORD mTarget = INVALID_HANDLE;
    sInformListEntry mEntry;
};

void RackSetsByte(const char* object, UWORD parameter, UBYTE value)
{
    cMessagesPollLocker lock;
    const cNetObject* target = gRegistryRouter->FindObjectByName(object);
    ASSERT_NE(target, nullptr) << object;
    cKVNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = target->GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = parameter;
    message.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(message);
}

// In the running editor, offline: with input 1 selected, a touch on "Preamp" shows the preamp of
// the socket that feeds it; its gain reaches the rack's preamp, and 48V set on the rack lights.
TEST_F(PreampPassTest, InputOnesPreampTabEditsTheSocketFeedingIt)
{
    const int result = Run({
        [&] {
            cUIChannelSelectListener* listener = cUIManagerHolder::Instance()->GetChannelSelectListener();
            ASSERT_NE(listener, nullptr);
            listener->SelectChannel({CST_INPUT, 0});
        },
        [&] {
            ASSERT_TRUE(QTest::qWaitFor([] { return CentreFormOfPreampPass() != nullptr; }, 5000));
            cProcessingForm* form = CentreFormOfPreampPass();
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->GetHelpSubTag() == "InputChannelProcessing"; }, 5000));
            cStyledTab* tab = form->GetTabBar()->GetStyledTab(form->GetTab(cProcessingForm::TAB_PREAMP));
            ASSERT_NE(tab, nullptr);
            QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return form->GetTabWidget()->GetActiveTab() == form->GetTab(cProcessingForm::TAB_PREAMP); },
                5000));
            auto* preamp = qobject_cast<cPreampForm*>(form->GetBlockForm(cProcessingForm::FORM_PREAMP));
            ASSERT_NE(preamp, nullptr);
            EXPECT_EQ(form->ActiveChild(), preamp);
            ASSERT_TRUE(QTest::qWaitFor([&] { return preamp->GetPreampBlock() == cPreampForm::BLOCK_PREAMP; }, 5000));
            cChannel* input = preamp->GetChannel();
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->Key().mChannelStripType, CST_INPUT);
            EXPECT_EQ(input->Number(), 0);
            EXPECT_EQ(preamp->GetSocket(), input->GetPreampSocket()) << "the socket feeding input 1";

            // +30 dB in the gain box reaches the selector and the rack's preamp of that socket.
            cParameterProbe rackGain(kRackPreamp, kRackPreampGain);
            ASSERT_TRUE(rackGain.Found());
            cUserControlDriverWrapper* gain = preamp->GetGainValue()->findChild<cUserControlDriverWrapper*>();
            ASSERT_NE(gain, nullptr);
            gain->PostContinuousControllerValue(0x9E00);
            EXPECT_TRUE(QTest::qWaitFor([&] { return rackGain.Word() == 0x9E00; }, 5000)) << rackGain.Word();

            // 48V switched on the rack lights the switch.
            RackSetsByte(kRackSelector, kSelectorPhantomPower, 1);
            EXPECT_TRUE(QTest::qWaitFor([&] { return preamp->GetPhantomPowerSwitch()->GetIsOn(); }, 5000));
            QTest::qWait(100);
            SavePicture(cApplication::Get()->GetUserInterfaceDialog(), "pass-input-1-preamp");
            RackSetsByte(kRackSelector, kSelectorPhantomPower, 0);
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
