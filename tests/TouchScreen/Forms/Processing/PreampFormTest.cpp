#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/ExternalControllerManager.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceAssociatePreampPopupForm.h"
#include "TouchScreen/Forms/Processing/GlobalPreAmpOptions.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceBrowserPanel.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceLookup.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDevicePreampPanel.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckRangeNetObject.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPopup.h"
#include "TouchScreen/Core/SocketStatus/SocketStatusWidget.h"
#include "TouchScreen/Forms/Processing/InputSourceSelection.h"
#include "TouchScreen/Forms/Processing/PreampForm.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QSignalSpy>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr const char* kRackSelector = "Control Surface Channel Selector 01";
constexpr const char* kOptionManager = "PreAmp Option Manager";
constexpr UWORD kGain = 0x1008;
constexpr UWORD kTrim = 0x1009;
constexpr UWORD kPhantomPower = 0x100A;
constexpr UWORD kPad = 0x100B;
constexpr UWORD kPolarity = 0x100C;
constexpr UWORD kSRCBypass = 0x100E;
constexpr UWORD kModelType = 0x100F;
constexpr UWORD kModelIn = 0x1010;
constexpr UWORD kTSVType = 0x1018;
constexpr UWORD kGainTracking = 0x101A;

// The Preamp tab on the offline rack and surface, one system for the suite: every case starts on
// input 1 with its preamp on the surface and puts back what it changes on the rack.
class PreampFormTest : public cOfflineFormSuiteTest
{
protected:
    // The receivers' mirrors, as the program makes them at start-up.
    static void SetUpTestSuite()
    {
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE,
                                      [](cUIManagerHolder*) { return std::make_shared<cUIExternalDeviceManager>(); });
        cVirtualSoundCheckRangeNetObject::InstallInUIManagerHolder();
        cUICopyPasteResetManager::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cUIManagerHolder::SetPreampModelImagesMaker(nullptr);
        cOfflineFormSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE, nullptr);
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_VIRTUAL_SOUND_CHECK_RANGE, nullptr);
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_COPY_PASTE_RESET, nullptr);
    }
    PreampFormTest()
        : mRotaryRecord(new cControlData::cControlDataInternal(
              new cExternalControllerManager(TOUCH_SCREEN_UNIFIED),
              QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), TOUCH_SCREEN_UNIFIED,
              nullptr))
    {
        cProjectUIUtility::Init();
        // The model pictures as the program installs them.
        if (cPreampModelImages::Instance() == nullptr) {
            cPreampModelImages::InstallInUIManagerHolder();
            Holder().RecreateImageCaches();
        }
    }
    ~PreampFormTest() override
    {
        delete mPreamp;
        cControlData(mRotaryRecord).DestroyControlData();
    }
    void SetUp() override
    {
        SelectChannel(CST_INPUT, 0);
        mPreamp = new cPreampForm(cControlData(mRotaryRecord), mForm);
        mForm->AddChildForm(mPreamp);
        mPreamp->show();
        Settle();
        mGainBefore = SelectorWord(kGain);
        mTrimBefore = SelectorWord(kTrim);
    }
    void TearDown() override
    {
        SelectChannel(CST_INPUT, 0);
        RackSets(kGain, mGainBefore);
        RackSets(kTrim, mTrimBefore);
        for (UWORD parameter : {kPhantomPower, kPad, kPolarity, kSRCBypass, kModelType, kModelIn, kGainTracking})
            RackSetsByte(parameter, 0);
        SetOption(0, 0);
        SelectChannel(CST_INPUT, 0);
    }

    cExternalControllerManagerBase* Rotary() const { return cControlData(mRotaryRecord).GetExternalControllerManager(); }
    void SelectChannel(eChannelStripType type, UBYTE number)
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = System().Surface().GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(type, number));
        }
        Select(Channel(type, number));
        Settle();
    }
    void RackSets(UWORD parameter, UWORD value) { SendTo(kRackSelector, parameter, {UBYTE(value >> 8), UBYTE(value)}); }
    void RackSetsByte(UWORD parameter, UBYTE value) { SendTo(kRackSelector, parameter, {value}); }
    // The rack's option of one input: not 0 takes its preamp off the surface.
    void SetOption(int input, UBYTE value) { SendTo(kOptionManager, UWORD(0x1000 + input), {value}); }
    void SendTo(const char* object, UWORD parameter, const std::vector<UBYTE>& bytes)
    {
        const cNetObject* target = RackObject(object);
        ASSERT_NE(target, nullptr) << object;
        cKVNetMessage message(UWORD(bytes.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], UWORD(i));
        SyscallSendMessage(message);
        Settle();
    }
    int SelectorByte(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(kSelector, parameter);
        return bytes.empty() ? -1 : bytes[0];
    }
    UWORD SelectorWord(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(kSelector, parameter);
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : UWORD(0);
    }
    cUserControlDriverWrapper* DriverOf(cValueWidget* box) const
    {
        return box->findChild<cUserControlDriverWrapper*>();
    }

    cControlData::cControlDataInternal* mRotaryRecord;
    cPreampForm* mPreamp = nullptr;
    UWORD mGainBefore = 0;
    UWORD mTrimBefore = 0;
};

TEST_F(PreampFormTest, TheControlsFollowTheSelectorBothWays)
{
    EXPECT_EQ(mPreamp->objectName(), QStringLiteral("PreampForm"));
    const cBindingTable* table = mPreamp->GetBindings();
    for (int row = 0; row < table->GetRowCount(); ++row)
        EXPECT_TRUE(table->IsRowBound(row)) << "row " << row;

    // Gain and trim, typed in their boxes.
    const struct
    {
        cValueWidget* mBox;
        UWORD mParameter;
        UWORD mValue;
    } boxes[] = {
        {mPreamp->GetGainValue(), kGain, 0x9E00}, // +30 dB
        {mPreamp->GetTrimValue(), kTrim, 0x8C00},  // +12 dB
    };
    for (const auto& b : boxes) {
        cUserControlDriverWrapper* driver = DriverOf(b.mBox);
        ASSERT_NE(driver, nullptr);
        driver->PostContinuousControllerValue(b.mValue);
        Settle();
        EXPECT_EQ(SelectorWord(b.mParameter), b.mValue) << b.mBox->objectName().toStdString();
    }
    EXPECT_EQ(mPreamp->GetGainValue()->GetText(), QStringLiteral("30  dB")) << "shown as the gain";

    // The switches: set on the rack they light, touched they reach the selector.
    const struct
    {
        cSwitchWidget* mSwitch;
        UWORD mParameter;
    } switches[] = {
        {mPreamp->GetPhantomPowerSwitch(), kPhantomPower}, {mPreamp->GetPadSwitch(), kPad},
        {mPreamp->GetPolaritySwitch(), kPolarity},         {mPreamp->GetSRCBypassSwitch(), kSRCBypass},
        {mPreamp->GetModelInSwitch(), kModelIn},           {mPreamp->GetTSVInSwitch(), kModelIn},
        {mPreamp->GetGainTrackingSwitch(), kGainTracking},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.mSwitch->objectName().toStdString());
        RackSetsByte(s.mParameter, 1);
        EXPECT_TRUE(s.mSwitch->GetIsOn());
        s.mSwitch->SetState(0);
        Settle();
        EXPECT_EQ(SelectorByte(s.mParameter), 0);
    }
}

// A hardware controller or a remote map finds the drivers by their own names, with no screen
// prefix; the assign popup's source block, built beside the form, keeps names of its own.
TEST_F(PreampFormTest, TheDriversCarryTheirOwnNames)
{
    auto* popup = new cInputSourceAssignPopup(mForm);
    Settle();
    const auto exists = [](const char* name) { return gRegistryRouter->FindObjectByName(name) != nullptr; };
    for (const char* name :
         {"Preamp Form Preamp Gain Textfield", "Preamp Form Preamp Trim Textfield", "Preamp Form Preamp 48V Switch",
          "Preamp Pad Switch", "Preamp Form Preamp Polarity Switch", "Preamp Form Preamp SRC Bypass Switch",
          "Preamp Model In Switch", "Preamp Model TSV In Switch", "Preamp Model Stage 1 Valve Type",
          "Preamp Model Grid Resonance Control", "Preamp Model Stage 2 Valve Type", "Preamp Model Drive Rotary",
          "Preamp Model Stage 2 Bias Rotary", "Preamp Model Harmonic Control", "Preamp Model Out Trim Control",
          "Preamp Model TSV Level Control", "Preamp Model TSV Type Control", "Preamp Model TSV Drive Control",
          "Preamp Gain Compensation Switch", "Preamp Stereo Image Mode Select", "Preamp Stereo Image Width Textfield",
          "Preamp Revavir AzaviVezuz Switch", "Preamp Socket Driver", "Preamp Mono Source Select",
          "Preamp Stereo Source Select", "Un PREAMP_FORM_SOCKET_DRIVER", "Un PREAMP_FORM_MONO_SOURCE_SELECT_NAME",
          "Un PREAMP_FORM_STEREO_SOURCE_SELECT_NAME"})
        EXPECT_TRUE(exists(name)) << name;
    for (const char* name : {"Un Preamp Form Preamp Gain Textfield", "Un Preamp Pad Switch", "Un Preamp Socket Driver"})
        EXPECT_FALSE(exists(name)) << name;
    delete popup;
    Settle();
}

// The pad lowers the gain's text by 20 dB without changing the gain.
// The source block takes this form's own places on its panel.
TEST_F(PreampFormTest, TheSourceBlockSitsWhereTheFormPutsIt)
{
    const cInputSourceSelection* source = mPreamp->GetSourceSelection();
    ASSERT_NE(source, nullptr);
    const QWidget* panel = source->parentWidget();
    auto onPanel = [&](const QWidget* widget) { return QRect(widget->mapTo(panel, QPoint(0, 0)), widget->size()); };
    const struct
    {
        const QWidget* mWidget;
        QRect mPlace;
    } places[] = {
        {source->GetSourceList(false), QRect(10, 60, 200, 35)},
        {source->GetApplyButton(), QRect(350, 40, 100, 30)},
        {source->GetCancelButton(), QRect(350, 80, 100, 30)},
        {source->GetSocketField(), QRect(230, 60, 80, 40)},
        {source->GetSocketStatus(), QRect(313, 60, 40, 40)},
        {source->GetPAFLWarning(), QRect(10, 10, 160, 15)},
        {source->GetChannelNameText(), QRect(225, 105, 90, 15)},
        {source->GetCross(), QRect(313, 65, 30, 30)},
    };
    for (const auto& place : places)
        EXPECT_EQ(onPanel(place.mWidget), place.mPlace) << place.mWidget->objectName().toStdString();
    EXPECT_EQ(source->GetPAFLWarning()->GetText(), QStringLiteral("Do NOT PAFL this!"));
}

TEST_F(PreampFormTest, ThePadLowersTheGainText)
{
    RackSets(kGain, 0x9E00);
    EXPECT_EQ(mPreamp->GetGainValue()->GetText(), QStringLiteral("30  dB"));
    RackSetsByte(kPad, 1);
    EXPECT_EQ(mPreamp->GetGainValue()->GetText(), QStringLiteral("10  dB"));
    EXPECT_EQ(SelectorWord(kGain), 0x9E00);
}

TEST_F(PreampFormTest, AnXLRSocketShowsItsPreamp)
{
    ASSERT_NE(mPreamp->GetSocket(), nullptr);
    EXPECT_EQ(mPreamp->GetSocket()->SocketType(), cSocket::SOCKET_XLR);
    EXPECT_EQ(mPreamp->GetPreampBlock(), cPreampForm::BLOCK_PREAMP);
    for (QWidget* shown : {static_cast<QWidget*>(mPreamp->GetGainValue()),
                           static_cast<QWidget*>(mPreamp->GetPhantomPowerSwitch()),
                           static_cast<QWidget*>(mPreamp->GetPadSwitch()),
                           static_cast<QWidget*>(mPreamp->GetGainTrackingSwitch()),
                           static_cast<QWidget*>(mPreamp->GetSceneSafeSwitch())})
        EXPECT_TRUE(shown->isVisibleTo(mPreamp)) << shown->objectName().toStdString();
    EXPECT_FALSE(mPreamp->GetSRCBypassSwitch()->isVisibleTo(mPreamp));
    EXPECT_EQ(mPreamp->GetPreampPanel()->Title(), QStringLiteral("Socket Preamp"));
    EXPECT_TRUE(mPreamp->GetPreampOnSurfaceButton()->isVisibleTo(mPreamp));
    // The safe switch is the socket's scene-recall safe on the rack.
    const UWORD safe = mPreamp->GetSocket()->GetOwnSocket()->GetSceneSafeParam();
    ASSERT_NE(safe, 0);
    mPreamp->GetSceneSafeSwitch()->SetState(1);
    Settle();
    std::vector<UBYTE> rack = RackParameter("Scene safe manager", safe);
    ASSERT_FALSE(rack.empty());
    EXPECT_EQ(rack[0], 1);
    mPreamp->GetSceneSafeSwitch()->SetState(0);
    Settle();
    rack = RackParameter("Scene safe manager", safe);
    ASSERT_FALSE(rack.empty());
    EXPECT_EQ(rack[0], 0);

    // No receiver feeds the socket: no receiver panel.
    EXPECT_FALSE(mPreamp->GetReceiverPanel()->IsAssociated());
    EXPECT_FALSE(mPreamp->GetReceiverPanel()->isVisibleTo(mPreamp));
    SavePicture(&mDialog, "preamp-tab-xlr");
}

// Fed from a bus, the channel has no socket: the preamp panel is empty and untitled; the socket's
// patch back brings the preamp back.
TEST_F(PreampFormTest, ABusSourceLeavesThePreampPanelEmpty)
{
    cChannel* input = Channel(CST_INPUT, 0);
    cAudioSendPoint* socket = input->GetInputSource();
    cAudioSendPoint* group = input->GetPointManager()->GetSendPoint(SOURCE_MONO_GROUP, 1);
    ASSERT_NE(group, nullptr);
    input->SetInputSource(group, group);
    Settle();
    EXPECT_EQ(mPreamp->GetSocket(), nullptr);
    EXPECT_EQ(mPreamp->GetPreampBlock(), cPreampForm::BLOCK_NONE);
    EXPECT_TRUE(mPreamp->GetPreampPanel()->Title().isEmpty());
    for (QWidget* hidden : {static_cast<QWidget*>(mPreamp->GetGainValue()),
                            static_cast<QWidget*>(mPreamp->GetPhantomPowerSwitch()),
                            static_cast<QWidget*>(mPreamp->GetSRCBypassSwitch()),
                            static_cast<QWidget*>(mPreamp->GetSceneSafeSwitch())})
        EXPECT_FALSE(hidden->isVisibleTo(mPreamp)) << hidden->objectName().toStdString();
    SavePicture(&mDialog, "preamp-tab-bus-source");
    input->SetInputSource(socket, socket);
    Settle();
    EXPECT_EQ(mPreamp->GetPreampBlock(), cPreampForm::BLOCK_PREAMP);
}

// Fed from a digital socket, the panel offers the converter bypass alone, besides the safe.
TEST_F(PreampFormTest, AnAESSocketShowsItsConverterBypassOnly)
{
    // The first existing AES input among the surface's and the rack's local sockets.
    cSocketProxy* aes = nullptr;
    for (cSocket::eSocketLocation location : {cSocket::LOC_SURFACE_LOCAL, cSocket::LOC_KORVO_LOCAL}) {
        const cSocketProxyList* list = Holder().GetSocketProxyManager()->GetProxies({cSocket::Input, location, 0});
        for (int number = 0; list != nullptr && number < list->size() && aes == nullptr; ++number) {
            cSocketProxy* proxy = list->At(number);
            const cSocket* own = proxy != nullptr ? proxy->GetOwnSocket() : nullptr;
            if (own != nullptr && own->Exists() && own->GetSocketType() == cSocket::SOCKET_AES)
                aes = proxy;
        }
    }
    ASSERT_NE(aes, nullptr) << "the offline system has a digital input";
    cChannel* input = Channel(CST_INPUT, 0);
    cAudioSendPoint* socket = input->GetInputSource();
    // The rack's end of the socket, where the topology carries it.
    ASSERT_NE(aes->GetMappedSocket(), nullptr);
    cAudioSendPoint* digital = aes->GetMappedSocket()->GetSendPoint();
    ASSERT_NE(digital, nullptr);
    input->SetInputSource(digital, digital);
    Settle();
    ASSERT_EQ(mPreamp->GetSocket(), aes);
    EXPECT_EQ(mPreamp->GetPreampBlock(), cPreampForm::BLOCK_AES);
    EXPECT_EQ(mPreamp->GetPreampPanel()->Title(), QStringLiteral("Socket Preamp"));
    EXPECT_TRUE(mPreamp->GetSRCBypassSwitch()->isVisibleTo(mPreamp));
    for (QWidget* hidden : {static_cast<QWidget*>(mPreamp->GetGainValue()),
                            static_cast<QWidget*>(mPreamp->GetPhantomPowerSwitch()),
                            static_cast<QWidget*>(mPreamp->GetPadSwitch()),
                            static_cast<QWidget*>(mPreamp->GetGainTrackingSwitch())})
        EXPECT_FALSE(hidden->isVisibleTo(mPreamp)) << hidden->objectName().toStdString();
    EXPECT_FALSE(mPreamp->GetPreampOnSurfaceButton()->isVisibleTo(mPreamp));
    SavePicture(&mDialog, "preamp-tab-aes");
    input->SetInputSource(socket, socket);
    Settle();
    EXPECT_EQ(mPreamp->GetPreampBlock(), cPreampForm::BLOCK_PREAMP);
}

// With the preamp off the surface, 48V and gain ask first; only Yes changes anything.
TEST_F(PreampFormTest, OffTheSurfaceThePreampAsksBeforeItChanges)
{
    EXPECT_FALSE(mPreamp->IsProtected());
    // The option reaches the form through its own widgetless driver.
    ASSERT_NE(mPreamp->GetOptionDriver(), nullptr);
    EXPECT_STREQ(mPreamp->GetOptionDriver()->GetAudioObject()->GetName(), "Preamp Option Driver");
    SetOption(0, 1);
    ASSERT_TRUE(mPreamp->IsProtected());
    RackSetsByte(kPhantomPower, 1);
    cSwitchWidget* phantom = mPreamp->GetPhantomPowerSwitch();

    const struct
    {
        eMessageResult mAnswer;
        int mAfter;
    } answers[] = {{POPUP_RESULT_NEGATIVE, 1}, {POPUP_RESULT_POSITIVE, 0}};
    for (const auto& a : answers) {
        SCOPED_TRACE(int(a.mAnswer));
        Touch(phantom);
        Settle();
        cPopupMessage* question = mPreamp->GetBlockedPopup();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->Title(), QStringLiteral("Warning: Preamp 48V"));
        EXPECT_EQ(question->Text(), QStringLiteral("Preamp on Surface is disabled.\nTurn 48V off?"));
        EXPECT_EQ(SelectorByte(kPhantomPower), 1) << "nothing changes while asked";
        if (a.mAnswer == POPUP_RESULT_POSITIVE) {
            SavePicture(question, "preamp-48v-question");
            question->ReportPositiveAction();
        } else {
            question->ReportNegativeAction();
        }
        Settle();
        EXPECT_EQ(SelectorByte(kPhantomPower), a.mAfter);
        EXPECT_EQ(mPreamp->GetBlockedPopup(), nullptr) << "the answered question is gone";
    }

    // The gain asks once; after Yes the next touch binds it to the rotary.
    cValueWidget* gain = mPreamp->GetGainValue();
    Touch(gain);
    Settle();
    cPopupMessage* question = mPreamp->GetBlockedPopup();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Title(), QStringLiteral("Warning: Preamp Gain"));
    EXPECT_EQ(question->Text(), QStringLiteral("Preamp on Surface is disabled.\nModify Preamp Gain?"));
    EXPECT_NE(Rotary()->ConnectedWidget(), gain);
    SavePicture(question, "preamp-gain-question");
    question->ReportPositiveAction();
    Settle();
    Touch(gain);
    Settle();
    EXPECT_EQ(mPreamp->GetBlockedPopup(), nullptr) << "asked once";
    EXPECT_EQ(Rotary()->ConnectedWidget(), gain);
    Touch(gain);
    Settle();
    EXPECT_EQ(mPreamp->GetBlockedPopup(), nullptr) << "a bound gain passes";

    // Back on the surface: nothing is asked.
    SetOption(0, 0);
    EXPECT_FALSE(mPreamp->IsProtected());
    Touch(mPreamp->GetPadSwitch());
    Settle();
    EXPECT_EQ(mPreamp->GetBlockedPopup(), nullptr);
    EXPECT_EQ(SelectorByte(kPad), 1);
}

// On a screen worked through its rotary the gain box's press takes the rotary, and a drag does
// not turn the box.
TEST_F(PreampFormTest, TheGainBoxTakesTheRotaryAndDoesNotTurnUnderADrag)
{
    cValueWidget* gain = mPreamp->GetGainValue();
    RackSets(kGain, 0x8000);
    const float position = gain->CurrentPosition();
    DragBy(gain, QPoint(0, -27));
    Settle();
    EXPECT_EQ(Rotary()->ConnectedWidget(), gain);
    EXPECT_FLOAT_EQ(gain->CurrentPosition(), position);
    EXPECT_EQ(SelectorWord(kGain), 0x8000) << "the drag reached nothing";
    DragBy(gain, QPoint(0, -27));
    Settle();
    EXPECT_EQ(Rotary()->ConnectedWidget(), nullptr) << "two presses: taken and given back";
    EXPECT_EQ(SelectorWord(kGain), 0x8000);
}

// A question deleted before it is answered leaves the form without it.
TEST_F(PreampFormTest, AQuestionDeletedWhilePendingIsForgotten)
{
    SetOption(0, 1);
    Touch(mPreamp->GetPadSwitch());
    Settle();
    ASSERT_NE(mPreamp->GetBlockedPopup(), nullptr);
    delete mPreamp->GetBlockedPopup();
    EXPECT_EQ(mPreamp->GetBlockedPopup(), nullptr);
    Touch(mPreamp->GetPadSwitch());
    Settle();
    ASSERT_NE(mPreamp->GetBlockedPopup(), nullptr) << "the next press asks again";
    mPreamp->GetBlockedPopup()->ReportNegativeAction();
    Settle();
    EXPECT_EQ(SelectorByte(kPad), 0);
}

TEST_F(PreampFormTest, TheModelTypeChoosesThePanel)
{
    const struct
    {
        UBYTE mType;
        cPreampForm::eModelView mView;
        const char* mPicture;
    } types[] = {
        {1, cPreampForm::MODEL_DUAL_STAGE, "preamp-tab-dual-stage"},
        {2, cPreampForm::MODEL_SINGLE_STAGE, "preamp-tab-single-stage"},
        {0, cPreampForm::MODEL_EMPTY, nullptr},
    };
    for (const auto& t : types) {
        SCOPED_TRACE(int(t.mType));
        RackSetsByte(kModelType, t.mType);
        EXPECT_EQ(mPreamp->GetModelView(), t.mView);
        EXPECT_EQ(mPreamp->GetDualStagePicture()->isVisibleTo(mPreamp), t.mView == cPreampForm::MODEL_DUAL_STAGE);
        EXPECT_EQ(mPreamp->GetSingleStagePicture()->isVisibleTo(mPreamp),
                  t.mView == cPreampForm::MODEL_SINGLE_STAGE);
        if (t.mPicture != nullptr)
            SavePicture(&mDialog, t.mPicture);
    }
    // With no model, the offer to load one is whole in its place.
    cTextDisplay* offer = mPreamp->GetModelEmptyText();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isVisibleTo(mPreamp));
    EXPECT_TRUE(offer->GetText().endsWith(QStringLiteral("to load a Preamp Model")));
    EXPECT_LE(offer->heightForWidth(offer->width()), offer->height()) << "both lines fit";
    SavePicture(&mDialog, "preamp-tab-no-model");

    // The single-stage type's label: 16 steps each from 0x8000.
    const struct
    {
        UWORD mValue;
        cPreampForm::eModelLabel mLabel;
    } labels[] = {
        {0x8010, cPreampForm::LABEL_THICK}, {0x8020, cPreampForm::LABEL_BIAS},  {0x8030, cPreampForm::LABEL_BIAS},
        {0x8040, cPreampForm::LABEL_BIAS},  {0x8050, cPreampForm::LABEL_DRIVE}, {0x8000, cPreampForm::LABEL_COMPRESSION},
    };
    for (const auto& l : labels) {
        RackSets(kTSVType, l.mValue);
        EXPECT_EQ(mPreamp->GetModelLabel(), l.mLabel) << std::hex << l.mValue;
    }
}

// The models' own controls: a value from the rack moves each one, and a turn or press reaches the
// rack. The dual-stage out trim and the single-stage level are one parameter.
TEST_F(PreampFormTest, TheModelControlsFollowTheRackBothWays)
{
    const struct
    {
        const char* mName;
        cRotaryWidget* mRotary;
        UWORD mParameter;
        UWORD mLower;
        UWORD mUpper;
        UBYTE mModel;
    } rotaries[] = {
        {"grid resonance", mPreamp->GetGridResonanceRotary(), 0x1012, 0x8000, 0x8600, 1},
        {"stage 2 bias", mPreamp->GetStage2BiasRotary(), 0x1015, 0, 22, 1},
        {"harmonic", mPreamp->GetHarmonicRotary(), 0x1016, 0x7700, 0x8900, 1},
        {"out trim", mPreamp->GetOutTrimRotary(), 0x1017, 0x6800, 0x8C00, 1},
        {"single-stage level", mPreamp->GetTSVLevelRotary(), 0x1017, 0x6800, 0x8C00, 2},
        {"single-stage drive", mPreamp->GetTSVDriveRotary(), 0x1019, 0, 256, 2},
    };
    for (const auto& r : rotaries) {
        SCOPED_TRACE(r.mName);
        ASSERT_NE(r.mRotary, nullptr);
        RackSetsByte(kModelType, r.mModel);
        const UWORD before = SelectorWord(r.mParameter);
        const UWORD quarter = UWORD(r.mLower + (r.mUpper - r.mLower) / 4);
        RackSets(r.mParameter, quarter);
        EXPECT_NEAR(r.mRotary->CurrentPosition(), double(quarter - r.mLower) / (r.mUpper - r.mLower), 0.001);
        RackSets(r.mParameter, r.mUpper);
        EXPECT_NEAR(r.mRotary->CurrentPosition(), 1.0, 0.001);

        auto* driver = r.mRotary->findChild<cUserControlDriverWrapper*>();
        ASSERT_NE(driver, nullptr);
        driver->PostContinuousControllerValue(r.mLower);
        Settle();
        EXPECT_EQ(SelectorWord(r.mParameter), r.mLower);
        EXPECT_NEAR(r.mRotary->CurrentPosition(), 0.0, 0.001);
        RackSets(r.mParameter, before);
    }

    RackSetsByte(kModelType, 1);
    const struct
    {
        const char* mName;
        cSwitchWidget* mSwitch;
        UWORD mParameter;
        UBYTE mHighest;
    } switches[] = {
        {"stage 1 valve type", mPreamp->GetStage1ValveTypeSwitch(), 0x1011, 1},
        {"stage 2 valve type", mPreamp->GetStage2ValveTypeSwitch(), 0x1013, 2},
        {"drive", mPreamp->GetDriveSwitch(), 0x1014, 1},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.mName);
        ASSERT_NE(s.mSwitch, nullptr);
        EXPECT_TRUE(s.mSwitch->isVisibleTo(mPreamp->GetDualStagePicture()));
        const int before = SelectorByte(s.mParameter);
        RackSetsByte(s.mParameter, s.mHighest);
        EXPECT_EQ(s.mSwitch->GetStateProperty(), uint(s.mHighest));
        s.mSwitch->SetState(0);
        Settle();
        EXPECT_EQ(SelectorByte(s.mParameter), 0);
        RackSetsByte(s.mParameter, UBYTE(before));
    }
    SavePicture(&mDialog, "preamp-tab-dual-stage-controls");
}

// A stereo input shows its image; modes without a width hide the width, and a mono input shows none.
TEST_F(PreampFormTest, TheStereoImageFollowsTheModeAndTheChannel)
{
    EXPECT_FALSE(mPreamp->GetStereoImageMode()->isVisibleTo(mPreamp)) << "input 1 is mono";
    ASSERT_NE(mPreamp->GetStereoImageMode()->GetPopup(), nullptr);
    EXPECT_EQ(mPreamp->GetStereoImageMode()->GetPopup()->mHelpTag, QStringLiteral("StereoImageModeSelect"));
    // Inputs 5 and 6 as a stereo pair on the UI's channels, the rack's mono inputs put back after.
    cChannelManager& channels = *Holder().GetChannelManager();
    const sInputConfigurationSettings mono = channels.CurrentInputConfiguration();
    sInputConfigurationSettings stereo = mono;
    stereo.mIsStereo[2] = 1;
    channels.NewInputConfiguration(stereo);
    Settle();
    ASSERT_TRUE(Channel(CST_INPUT, 4)->IsStereo());
    SelectChannel(CST_INPUT, 4);
    ASSERT_EQ(mPreamp->GetChannel(), Channel(CST_INPUT, 4));
    EXPECT_EQ(mPreamp->GetStereoImagePanel()->Title(), QStringLiteral("Stereo Image"));
    EXPECT_TRUE(mPreamp->GetStereoImageMode()->isVisibleTo(mPreamp));
    const struct
    {
        int mMode;
        bool mWidth;
    } modes[] = {{0, true}, {5, false}, {4, false}, {6, false}, {7, true}};
    for (const auto& m : modes) {
        mPreamp->GetStereoImageMode()->SetCurrentIndex(m.mMode);
        Settle();
        EXPECT_EQ(mPreamp->GetStereoWidth()->isVisibleTo(mPreamp), m.mWidth) << "mode " << m.mMode;
        if (m.mMode == 0)
            SavePicture(&mDialog, "preamp-tab-stereo");
    }
    mPreamp->GetStereoImageMode()->SetCurrentIndex(0);
    Settle();

    // The safe switch drives both legs' sockets.
    cSocketProxy* right = qobject_cast<cSocketProxy*>(Channel(CST_INPUT, 5)->GetPreampSocket());
    ASSERT_NE(right, nullptr);
    const UWORD leftSafe = mPreamp->GetSocket()->GetOwnSocket()->GetSceneSafeParam();
    const UWORD rightSafe = right->GetOwnSocket()->GetSceneSafeParam();
    ASSERT_NE(leftSafe, rightSafe);
    for (UBYTE state : {UBYTE(1), UBYTE(0)}) {
        mPreamp->GetSceneSafeSwitch()->SetState(state);
        Settle();
        for (UWORD safe : {leftSafe, rightSafe}) {
            const std::vector<UBYTE> rack = RackParameter("Scene safe manager", safe);
            ASSERT_FALSE(rack.empty());
            EXPECT_EQ(rack[0], state) << "safe " << safe;
        }
    }
    SelectChannel(CST_INPUT, 0);
    channels.NewInputConfiguration(mono);
    Settle();
}

// A group's external input: its own help tag, no model, and the preamp behind its own permission.
TEST_F(PreampFormTest, AMixChannelShowsItsExternalInput)
{
    const struct
    {
        eChannelStripType mType;
        int mPermission;
    } mixes[] = {{CST_MONO_GROUP, 10}, {CST_STEREO_GROUP, 10}, {CST_MONO_AUX, 17},   {CST_STEREO_AUX, 17},
                 {CST_MAIN, 17},       {CST_MONO_MATRIX, 17},  {CST_STEREO_MATRIX, 17}};
    int tried = 0;
    for (const auto& m : mixes) {
        SCOPED_TRACE(int(m.mType));
        // The offline configuration has some kinds only.
        if (Channel(m.mType, 0) == nullptr)
            continue;
        ++tried;
        SelectChannel(m.mType, 0);
        ASSERT_EQ(mPreamp->GetChannel(), Channel(m.mType, 0));
        EXPECT_EQ(mPreamp->mHelpTag, QStringLiteral("ExtIn"));
        EXPECT_EQ(int(mPreamp->GetPreampPermissionBlock()->GetPermission()), m.mPermission);
        EXPECT_EQ(mPreamp->GetModelView(), cPreampForm::MODEL_EMPTY);
        EXPECT_FALSE(mPreamp->GetPreampOnSurfaceButton()->isVisibleTo(mPreamp));
    }
    EXPECT_GE(tried, 3);
    SavePicture(&mDialog, "preamp-tab-ext-in");
    cChannel* matrix = mPreamp->GetChannel();
    SelectChannel(CST_MONO_FX_SEND, 0);
    EXPECT_EQ(mPreamp->GetChannel(), matrix) << "an FX send has no external input";
    SelectChannel(CST_INPUT, 0);
    EXPECT_EQ(mPreamp->mHelpTag, QStringLiteral("Preamp"));
}

// The trim meter follows every channel with a preamp; the model meters only inputs, which have a
// model.
TEST_F(PreampFormTest, TheMetersFollowTheChannel)
{
    cStereoReadyMeterDriverWrapper* trim = mPreamp->GetTrimMeterDriver();
    ASSERT_NE(trim, nullptr);
    const std::vector<cStereoReadyMeterDriverWrapper*> models = {mPreamp->GetModelMeterDriver(),
                                                                 mPreamp->GetTSVMeterDriver()};
    EXPECT_TRUE(trim->IsLeftLinked());
    for (cStereoReadyMeterDriverWrapper* model : models) {
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->IsLeftLinked());
        EXPECT_FALSE(model->IsStereo());
    }
    SelectChannel(CST_MONO_GROUP, 0);
    ASSERT_EQ(mPreamp->GetChannel(), Channel(CST_MONO_GROUP, 0));
    EXPECT_TRUE(trim->IsLeftLinked()) << "the external input is metered";
    for (cStereoReadyMeterDriverWrapper* model : models)
        EXPECT_FALSE(model->IsLeftLinked()) << "a group has no preamp model";
    SelectChannel(CST_INPUT, 0);
    for (cStereoReadyMeterDriverWrapper* model : models)
        EXPECT_TRUE(model->IsLeftLinked()) << "back on an input";
}

// The switch shows only while the rack's virtual soundcheck is on, lifting the kind lists.
TEST_F(PreampFormTest, TheVirtualSoundCheckSwitchShowsWhileTheModeIsOn)
{
    cSwitchWidget* check = mPreamp->GetVirtualSoundCheckSwitch();
    cListSelectionWidget* list = mPreamp->GetSourceSelection()->GetSourceList(false);
    const int home = list->y();
    EXPECT_FALSE(check->isVisibleTo(mPreamp));
    ASSERT_NE(Channel(CST_INPUT, 0)->GetVirtualInputSource(), nullptr) << "inputs have a virtual soundcheck source";

    SendTo("Channel Mapper", 0x1086, {2});
    Settle();
    EXPECT_TRUE(check->isVisibleTo(mPreamp));
    EXPECT_EQ(list->y(), home - 20);
    SavePicture(&mDialog, "preamp-tab-virtual-soundcheck");
    SelectChannel(CST_MONO_GROUP, 0);
    EXPECT_FALSE(check->isVisibleTo(mPreamp)) << "an external input has no virtual soundcheck";
    SelectChannel(CST_INPUT, 0);
    EXPECT_TRUE(check->isVisibleTo(mPreamp));

    // A channel without a virtual source has nothing to play back; the switch follows the patch.
    cChannel* input = Channel(CST_INPUT, 0);
    cAudioSendPoint* virtualSource = input->GetVirtualInputSource();
    cAudioSendPoint* unassigned = input->GetPointManager()->GetDefaultSendPoint();
    input->SetVirtualInputSource(unassigned, unassigned);
    Settle();
    EXPECT_FALSE(check->isVisibleTo(mPreamp));
    input->SetVirtualInputSource(virtualSource, unassigned);
    Settle();
    EXPECT_TRUE(check->isVisibleTo(mPreamp));

    SendTo("Channel Mapper", 0x1086, {0});
    Settle();
    EXPECT_FALSE(check->isVisibleTo(mPreamp));
    EXPECT_EQ(list->y(), home);
}

// With receivers registered, an unassociated socket offers the association popup: forced to the
// channel's socket, closed by a press outside it.
TEST_F(PreampFormTest, TheRFInfoPanelOpensTheAssociationPopup)
{
    cUIExternalDeviceManager* devices = ExternalDeviceManager();
    ASSERT_NE(devices, nullptr);
    EXPECT_FALSE(mPreamp->GetAssociateText()->isVisibleTo(mPreamp)) << "no receivers registered";
    devices->SetShureSystemActive(true);
    devices->SetDevicesRegistered(true);
    Settle();
    mPreamp->ShowRFInfo();
    ASSERT_TRUE(devices->GetDevicesRegistered());
    ASSERT_TRUE(cPreampForm::IsExternalDeviceAssociable(Channel(CST_INPUT, 0)->GetInputSource()));
    EXPECT_FALSE(mPreamp->GetReceiverPanel()->isVisibleTo(mPreamp));
    ASSERT_TRUE(mPreamp->GetAssociateText()->isVisibleTo(mPreamp));
    EXPECT_EQ(mPreamp->GetAssociateText()->GetText(), QStringLiteral("Press here\nto associate\nan External\nRF Device"));
    SavePicture(&mDialog, "preamp-tab-associate-offer");
    // On its layer only while the tab is up.
    mPreamp->AboutToShowForm();

    Touch(mPreamp->GetRFPressCatcher());
    Settle();
    cExternalDeviceAssociatePreampPopupForm* popup = mPreamp->GetAssociatePopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsDisplaying());
    EXPECT_TRUE(popup->isVisible());
    cListSelectionWidget* selector = popup->Browser()->SourceSelector();
    ASSERT_NE(selector, nullptr);
    EXPECT_FALSE(selector->isEnabled()) << "the socket is the channel's";
    EXPECT_TRUE(popup->Browser()->GetSelectedAudioSource() == Channel(CST_INPUT, 0)->GetInputSource()->GetAudioSource());
    SavePicture(&mDialog, "preamp-associate-popup");

    // A press inside stays; one outside closes once and frees the rotary.
    QSignalSpy closed(popup, &cExternalDeviceAssociatePreampPopupForm::PopupClosed);
    popup->ExternalCloseRequest(popup->PopupRect().center());
    EXPECT_TRUE(popup->IsDisplaying());
    Touch(mPreamp->GetTrimValue());
    ASSERT_EQ(Rotary()->ConnectedWidget(), mPreamp->GetTrimValue());
    EXPECT_TRUE(TouchAt(&mDialog, mDialog.mapFromGlobal(mPreamp->mapToGlobal(QPoint(2, 2)))));
    Settle();
    EXPECT_FALSE(popup->IsDisplaying());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(Rotary()->ConnectedWidget(), nullptr) << "closing frees the rotary";
    mPreamp->ShowRFInfo();
    EXPECT_EQ(closed.count(), 1) << "a closed popup is not closed again";
    mPreamp->AboutToHideForm();

    devices->SetDevicesRegistered(false);
    devices->SetShureSystemActive(false);
    Settle();
    mPreamp->ShowRFInfo();
    EXPECT_FALSE(mPreamp->GetAssociateText()->isVisibleTo(mPreamp));
}

// Only a user with the control setup permission opens the setup menu, and only on an input.
TEST_F(PreampFormTest, TheSetupMenuNeedsTheControlSetupPermission)
{
    cUIUserProfileManager* profiles = Holder().GetUserProfileManager();
    EXPECT_TRUE(mPreamp->IsSetupMenuEnabled());
    tUserPermissions permissions = AllPermissions();
    permissions[1] = false;
    SetCurrentUserPermissions(*profiles, permissions);
    Settle();
    EXPECT_FALSE(mPreamp->IsSetupMenuEnabled());
    SetCurrentUserPermissions(*profiles, AllPermissions());
    Settle();
    EXPECT_TRUE(mPreamp->IsSetupMenuEnabled());
    SelectChannel(CST_MONO_GROUP, 0);
    EXPECT_FALSE(mPreamp->IsSetupMenuEnabled()) << "an external input has no global preamp options";
    SelectChannel(CST_INPUT, 0);
    EXPECT_TRUE(mPreamp->IsSetupMenuEnabled());

    // Open over the tab, holding the global options.
    cFormContextMenu* menu = mPreamp->GetSetupMenu();
    mPreamp->AboutToShowForm();
    ASSERT_TRUE(menu->Open());
    Settle();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(mPreamp->GetOptionsForm()->isVisible());
    SavePicture(&mDialog, "preamp-tab-options-menu");
    menu->ExternalCloseRequest();
    Settle();
    EXPECT_FALSE(menu->IsOpen());
    mPreamp->AboutToHideForm();
}

// Each block covers the control it guards and no more: the option panel's title stays free of
// the Control Setup block, which only the "Preamp On Surface" button needs.
TEST_F(PreampFormTest, ThePermissionBlocksCoverTheirControls)
{
    cInputSourceSelection* source = mPreamp->GetSourceSelection();
    const struct
    {
        QWidget* mCovered;
        int mPermission;
    } blocks[] = {
        {mPreamp->GetPreampOnSurfaceButton(), 1},
        {mPreamp->GetVirtualSoundCheckSwitch(), 41},
        {mPreamp->GetStereoImagePanel(), 10},
        {source->GetSourceList(false), 30},
        {source->GetSourceList(true), 30},
        {source->GetSocketField(), 30},
        {source->GetApplyButton(), 30},
        {source->GetCancelButton(), 30},
    };
    std::map<QWidget*, int> found;
    for (cPermissionBlockingWidget* block : mPreamp->findChildren<cPermissionBlockingWidget*>())
        if (block->GetCoveredWidget() != nullptr)
            found[block->GetCoveredWidget()] = int(block->GetPermission());
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.mCovered->objectName().toStdString());
        ASSERT_EQ(found.count(b.mCovered), 1u);
        EXPECT_EQ(found[b.mCovered], b.mPermission);
    }
    EXPECT_EQ(found.count(mPreamp->findChild<QWidget*>(QStringLiteral("PreampOptionPanel"))), 0u);
}

// A mono channel on one half of an AES pair on an expander or I/O port also drives the other
// half's scene safe; the units' own sockets and stereo channels have no such partner.
TEST_F(PreampFormTest, AMonoAESSocketDrivesItsPairsSceneSafe)
{
    constexpr UWORD kSafe = 0x1040;
    const struct
    {
        cSocket::eSocketLocation mLocation;
        bool mMonoAES;
        int mMapped;
        UWORD mPartner;
    } cases[] = {
        {cSocket::LOC_KORVO_IO_PORT_A, true, 5, kSafe - 1},  // odd: the even socket below
        {cSocket::LOC_KORVO_IO_PORT_A, true, 4, kSafe + 1},  // even: the odd one above
        {cSocket::LOC_SURFACE_Q_SNAKE, true, 3, kSafe - 1},
        {cSocket::LOC_KORVO_Q_SNAKE_34, true, -1, kSafe + 1}, // nothing mapped
        {cSocket::LOC_KORVO_IO_PORT_C, false, 5, 0},         // stereo or not AES
        {cSocket::LOC_KORVO_LOCAL, true, 5, 0},
        {cSocket::LOC_SURFACE_LOCAL, true, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "location " << int(c.mLocation) << ", socket " << c.mMapped);
        EXPECT_EQ(cPreampForm::PartnerSceneSafe(c.mLocation, c.mMonoAES, kSafe, c.mMapped), c.mPartner);
    }
}

// While a copy is pending the frames light over what can be copied; an empty preamp panel offers
// nothing.
TEST_F(PreampFormTest, TheCopyFramesCoverOnlyWhatThePanelsShow)
{
    const struct
    {
        const char* mName;
        eCopyPasteResetTarget mTarget;
    } frames[] = {
        {"CPRTrimHighlightWidget", DIGITAL_ATTENUATOR_TARGET},
        {"CPRPreampHighlightWidget", PREAMP_TARGET},
        {"CPRStereoImageHighlightWidget", STEREO_IMAGE_TARGET},
        {"CPRPreampModelEmptyHighlightWidget", PREAMP_MODEL_TARGET},
        {"CPRPreampModelDSVHighlightWidget", PREAMP_MODEL_TARGET},
        {"CPRPreampModelTSVHighlightWidget", PREAMP_MODEL_TARGET},
    };
    for (const auto& f : frames) {
        auto* frame = mPreamp->findChild<cCPRHighlightWidget*>(QString::fromLatin1(f.mName));
        ASSERT_NE(frame, nullptr) << f.mName;
        EXPECT_EQ(frame->Target(), f.mTarget) << f.mName;
        EXPECT_EQ(frame->size(), frame->parentWidget()->size()) << f.mName << " covers its panel";
    }
    auto* trim = mPreamp->findChild<cCPRHighlightWidget*>(QStringLiteral("CPRTrimHighlightWidget"));
    auto* preamp = mPreamp->findChild<cCPRHighlightWidget*>(QStringLiteral("CPRPreampHighlightWidget"));

    cUICopyPasteResetManager* copyPasteReset = Holder().GetCopyPasteResetManager();
    ASSERT_NE(copyPasteReset, nullptr);
    copyPasteReset->SetPendingTask(COPY_TASK);
    Settle();
    EXPECT_TRUE(trim->isVisibleTo(mPreamp));
    EXPECT_TRUE(preamp->isVisibleTo(mPreamp));

    cChannel* input = Channel(CST_INPUT, 0);
    cAudioSendPoint* socket = input->GetInputSource();
    cAudioSendPoint* group = input->GetPointManager()->GetSendPoint(SOURCE_MONO_GROUP, 1);
    ASSERT_NE(group, nullptr);
    input->SetInputSource(group, group);
    Settle();
    EXPECT_FALSE(preamp->isVisibleTo(mPreamp)) << "a bus source has no preamp to copy";
    EXPECT_TRUE(trim->isVisibleTo(mPreamp));
    input->SetInputSource(socket, socket);
    Settle();
    EXPECT_TRUE(preamp->isVisibleTo(mPreamp));

    copyPasteReset->SetPendingTask(NO_TASK);
    Settle();
    EXPECT_FALSE(preamp->isVisibleTo(mPreamp));
}

} // namespace
