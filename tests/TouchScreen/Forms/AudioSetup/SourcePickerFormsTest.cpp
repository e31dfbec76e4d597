#include "TouchScreen/Forms/Setup/Audio/InputSocketSourcePicker.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackSourceSelectForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/SocketStatus/SocketStatusWidget.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QFrame>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using tPicker = cInputSocketSourcePicker;

constexpr UWORD kPhantomPower = 0x1003;
constexpr UWORD kPad = 0x1004;
constexpr UWORD kGain = 0x1001;

cAudioSendReceivePointManager* Points()
{
    return cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
}

cSocketProxyManager* Proxies()
{
    return cUIManagerHolder::Instance()->GetSocketProxyManager();
}

cSocketProxy* InputProxy(cSocket::eSocketLocation location, int number)
{
    const cSocketProxyList* list = Proxies()->GetInputSockets(location);
    return list != nullptr ? list->At(number) : nullptr;
}

cAudioSendPoint* SendPointOf(cSocketProxy* proxy)
{
    return proxy != nullptr && proxy->GetMappedSocket() != nullptr ? proxy->GetMappedSocket()->GetSendPoint()
                                                                    : nullptr;
}

bool IsShownWithLabel(QWidget* widget)
{
    return widget->isVisibleTo(widget->window()) &&
           (widget->parentWidget() == nullptr || widget->parentWidget()->isVisibleTo(widget->window()));
}

} // namespace

// The picker on a panel of the test's own, choosing the source of the first PAFL bus's external
// input, as the PAFL form's external input does. Every case puts the target's patch back.
class InputSocketSourcePickerTest : public cOfflineFormSuiteTest
{
protected:
    InputSocketSourcePickerTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        cProjectUIUtility::Init();
        mTarget = Points()->GetReceivePoint(PAFL_EXTERNAL_INPUT_TARGET, 0);
        KeepPatch(mTarget);

        mPanel = new cStyledPanel(mForm);
        mPanel->setGeometry(10, 10, 470, 330);
        mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        tPicker::sWidgets w;
        w.mSourceSelect = new cListSelectionWidget(*mForm, mPanel);
        w.mSourceSelect->setGeometry(10, 10, 195, 30);
        const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
        w.mSourceSelect->Init(mForm, mForm, cTouchScreenFontManager::Instance()->White10(), styles->Selected,
                              styles->Normal, styles->Touched, styles->Inactive);
        w.mSocketLabel = new cTextDisplay(mPanel);
        w.mSocketLabel->setGeometry(68, 50, 80, 15);
        w.mSocketField = new cValueWidget(mForm->GetControlFlags(), mPanel);
        w.mSocketField->setGeometry(68, 70, 80, 40);
        w.mSocketStatus = new cSocketStatusWidget(mPanel);
        w.mSocketStatus->setGeometry(151, 70, 40, 40);
        w.mChannelName = new cTextDisplay(mPanel);
        w.mChannelName->setGeometry(68, 115, 80, 15);
        w.mCross = new cImageWidget(mPanel);
        w.mCross->setGeometry(156, 75, 30, 30);
        w.mApplyButton = new cSwitchWidget(mPanel);
        w.mApplyButton->setGeometry(10, 145, 90, 30);
        w.mCancelButton = new cSwitchWidget(mPanel);
        w.mCancelButton->setGeometry(115, 145, 90, 30);
        mPreampPanel = new cStyledPanel(mPanel);
        mPreampPanel->setGeometry(230, 0, 239, 320);
        w.mPreampPanel = mPreampPanel;
        w.mPhantomPowerSwitch = new cSwitchWidget(mPreampPanel);
        w.mGainValue = new cValueWidget(mForm->GetControlFlags(), mPreampPanel);
        w.mPadSwitch = new cSwitchWidget(mPreampPanel);
        w.mSceneSafeSwitch = new cSwitchWidget(mPreampPanel);
        auto* trim = new cValueWidget(mForm->GetControlFlags(), mPreampPanel);
        w.mTrimValue = trim;
        w.mMeter = new cMeterWidget(mPreampPanel);
        for (cValueWidget* field : {w.mSocketField, w.mGainValue, trim})
            field->Init(cTouchScreenFontManager::Instance()->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
        tPicker::sDriverNames names;
        names.mSourceCombo = "Picker Test Source Combo";
        names.mSocketTextfield = "Picker Test Socket Textfield";
        names.mPhantomPowerSwitch = "Picker Test Phantom Power Switch";
        names.mGainTextfield = "Picker Test Gain Textfield";
        names.mPadSwitch = "Picker Test Pad Switch";
        names.mPadExponentSwitcher = "Picker Test Pad Exponent Switcher";
        names.mSceneSafeSwitch = "Picker Test Scene Safe Switch";
        mWidgets = w;
        mPicker = new tPicker(mForm, w, names, tPicker::NUMBER_OF_SOURCE_SELECT_INDEXES, mForm);
        mPicker->SetPreampPanelTitle("Ext Ip Preamp / Trim");
        mPicker->Start();
        mPicker->SetTarget(mTarget);
        mPanel->show();
        SettleAll();
    }
    ~InputSocketSourcePickerTest() override
    {
        if (mTopologyChanged)
            mPicker->TopologyChanged(Proxies()->GetVeloxConnection());
        // The links asked for are made before their drivers go.
        SettleAll();
        delete mPicker;
        SettleAll();
    }

    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    // The user's choice of a kind, then of a number by its data value.
    void Choose(int index, UWORD number)
    {
        mWidgets.mSourceSelect->SetCurrentIndex(index);
        SettleAll();
        mPicker->GetSocketDriver()->SetSelectedData(number);
        SettleAll();
    }
    // A patch made elsewhere, as another surface's would reach the model.
    void PatchElsewhere(cAudioSendPoint* source)
    {
        ASSERT_NE(source, nullptr);
        Points()->PerformTaskSetTargetToHaveSource(mTarget, source);
        SettleAll();
    }
    static SLONG Links(const char* object, UWORD parameter)
    {
        const cNetObject* rack = RackObject(object);
        return rack != nullptr ? rack->GetNumberOfInformListItems(parameter) : -1;
    }

    cAudioReceivePoint* mTarget = nullptr;
    cStyledPanel* mPanel = nullptr;
    cStyledPanel* mPreampPanel = nullptr;
    tPicker::sWidgets mWidgets;
    tPicker* mPicker = nullptr;
    bool mTopologyChanged = false;
};

TEST_F(InputSocketSourcePickerTest, AnotherSocketEnablesApplyAndCancelAndApplyPatchesTheTarget)
{
    PatchElsewhere(Points()->GetDefaultSendPoint());
    EXPECT_EQ(mPicker->GetSourceSelectIndex(), tPicker::SSI_UNASSIGNED);
    EXPECT_FALSE(mWidgets.mApplyButton->isEnabled());
    EXPECT_FALSE(mWidgets.mCancelButton->isEnabled());
    cSocketProxy* socket = InputProxy(cSocket::LOC_KORVO_LOCAL, 3);
    ASSERT_NE(SendPointOf(socket), nullptr);
    const char* preamp = socket->GetOwnSocket()->GetPreampName();
    const SLONG gainLinks = Links(preamp, kGain);

    Choose(tPicker::SSI_KORVO_SOCKETS, 3);
    EXPECT_TRUE(mWidgets.mApplyButton->isEnabled());
    EXPECT_TRUE(mWidgets.mCancelButton->isEnabled());
    EXPECT_EQ(mWidgets.mSocketStatus->GetSocket(), socket);
    EXPECT_EQ(mWidgets.mSocketLabel->GetText(), QStringLiteral("Socket"));
    // The preamp follows the live source, not the pending choice.
    EXPECT_EQ(mPicker->GetHeldProxy(), nullptr);
    EXPECT_EQ(Links(preamp, kGain), gainLinks);

    Touch(mWidgets.mApplyButton);
    SettleAll();
    EXPECT_EQ(mTarget->GetSendPoint(), SendPointOf(socket));
    EXPECT_EQ(mPicker->GetHeldProxy(), socket);
    EXPECT_FALSE(mWidgets.mApplyButton->isEnabled());
    EXPECT_FALSE(mWidgets.mCancelButton->isEnabled());
    EXPECT_EQ(Links(preamp, kGain), gainLinks + 1);
    EXPECT_TRUE(IsShownWithLabel(mWidgets.mGainValue));
}

TEST_F(InputSocketSourcePickerTest, CancelShowsTheCurrentSourceAgain)
{
    PatchElsewhere(SendPointOf(InputProxy(cSocket::LOC_KORVO_LOCAL, 2)));
    ASSERT_EQ(mPicker->GetSourceSelectIndex(), tPicker::SSI_KORVO_SOCKETS);
    ASSERT_EQ(mPicker->GetSelectedNumber(), 2);
    for (int index : {int(tPicker::SSI_KORVO_SOCKETS), int(tPicker::SSI_RACK_FX), int(tPicker::SSI_UNASSIGNED)}) {
        SCOPED_TRACE(index);
        Choose(index, 5);
        ASSERT_TRUE(mWidgets.mCancelButton->isEnabled());
        Touch(mWidgets.mCancelButton);
        SettleAll();
        EXPECT_EQ(mPicker->GetSourceSelectIndex(), tPicker::SSI_KORVO_SOCKETS);
        EXPECT_EQ(mPicker->GetSelectedNumber(), 2);
        EXPECT_EQ(mPicker->GetSocketDriver()->GetSelectedData(), 2);
        EXPECT_FALSE(mWidgets.mApplyButton->isEnabled());
        EXPECT_FALSE(mWidgets.mCancelButton->isEnabled());
    }
}

// FX outputs and buses: the label, the name shown and what Apply patches.
TEST_F(InputSocketSourcePickerTest, FXOutputsAndBusesShowTheirLabelAndNameAndPatchTheirSource)
{
    const sMixerConfigurationSettings mixer = cProjectUIUtility::CurrentMixerConfiguration();
    ASSERT_GT(mixer.mNumberOfMonoGroups, 5);
    ASSERT_LT(mixer.mNumberOfStereoMatrices, 31);
    const struct
    {
        int mIndex;
        UWORD mNumber;
        const char* mLabel;
        bool mAvailable;
        eAudioSourceType mType;
    } cases[] = {
        {tPicker::SSI_RACK_FX, 4, "FX Output", true, SOURCE_FX_RETURN},
        {tPicker::SSI_MONO_GROUP, 5, "Channel Number", true, SOURCE_MONO_GROUP},
        // A bus the configuration lacks is still patched.
        {tPicker::SSI_STEREO_MATRIX, 62, "Channel Number", false, SOURCE_STEREO_MATRIX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mIndex);
        PatchElsewhere(Points()->GetDefaultSendPoint());
        Choose(c.mIndex, c.mNumber);
        EXPECT_EQ(mWidgets.mSocketLabel->GetText(), QString::fromLatin1(c.mLabel));
        EXPECT_EQ(mWidgets.mSocketStatus->GetSocket(), nullptr);
        const bool bus = c.mType != SOURCE_FX_RETURN;
        EXPECT_EQ(mWidgets.mChannelName->isVisibleTo(mForm), bus);
        EXPECT_EQ(mWidgets.mCross->isVisibleTo(mForm), !c.mAvailable);
        if (bus && !c.mAvailable)
            EXPECT_EQ(mWidgets.mChannelName->GetText(), QStringLiteral("Unavailable"));
        if (bus && c.mAvailable)
            EXPECT_EQ(mWidgets.mChannelName->GetText(),
                      Holder().GetNameColourManager()->GetName(sChannelStripKey{CST_MONO_GROUP, 5}));
        ASSERT_TRUE(mWidgets.mApplyButton->isEnabled());
        Touch(mWidgets.mApplyButton);
        SettleAll();
        EXPECT_EQ(mTarget->GetSendPoint(), Points()->GetSendPoint(c.mType, c.mNumber));
        EXPECT_EQ(mPicker->GetSourceSelectIndex(), c.mIndex);
        EXPECT_EQ(mPicker->GetSelectedNumber(), c.mNumber);
        EXPECT_FALSE(mWidgets.mCancelButton->isEnabled());
    }
}

TEST_F(InputSocketSourcePickerTest, PreampControlsShowOnlyForASocketWithAPreamp)
{
    cSocketProxy* withPreamp = InputProxy(cSocket::LOC_KORVO_LOCAL, 0);
    cSocketProxy* withoutPreamp = nullptr;
    for (cSocket::eSocketLocation location : {cSocket::LOC_SURFACE_LOCAL, cSocket::LOC_KORVO_LOCAL}) {
        for (const auto& proxy : *Proxies()->GetInputSockets(location)) {
            if (withoutPreamp == nullptr && SendPointOf(proxy.get()) != nullptr && !proxy->HasPreamp())
                withoutPreamp = proxy.get();
        }
    }
    ASSERT_NE(withoutPreamp, nullptr);
    ASSERT_TRUE(withPreamp->HasPreamp());
    const struct
    {
        cAudioSendPoint* mSource;
        bool mPreamp;
        bool mSource_;
    } cases[] = {
        {SendPointOf(withPreamp), true, true},
        {SendPointOf(withoutPreamp), false, true},
        {Points()->GetDefaultSendPoint(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mSource->GetDescription().toStdString());
        PatchElsewhere(c.mSource);
        for (QWidget* control : {static_cast<QWidget*>(mWidgets.mPhantomPowerSwitch),
                                 static_cast<QWidget*>(mWidgets.mGainValue), static_cast<QWidget*>(mWidgets.mPadSwitch),
                                 static_cast<QWidget*>(mWidgets.mSceneSafeSwitch)})
            EXPECT_EQ(IsShownWithLabel(control), c.mPreamp);
        EXPECT_EQ(IsShownWithLabel(mWidgets.mTrimValue), c.mSource_);
        EXPECT_EQ(IsShownWithLabel(mWidgets.mMeter), c.mSource_);
        EXPECT_EQ(mPreampPanel->Title(), c.mSource_ ? QStringLiteral("Ext Ip Preamp / Trim") : QString());
        EXPECT_EQ(mPreampPanel->Style(), c.mSource_ ? QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER")
                                                    : QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    }
}

TEST_F(InputSocketSourcePickerTest, TopologyMakesTheItsPortsInactiveAndKeepsAPortSourceShown)
{
    mTopologyChanged = true;
    const struct
    {
        eVeloxConnection mTopology;
        QList<int> mInactive;
    } cases[] = {
        {VELOX_CONNECTION_NONE, {13}},
        {VELOX_CONNECTION_KORVO_IO_PORT_A, {4, 5, 6, 9, 13}},
        {VELOX_CONNECTION_KORVO_IO_PORT_B, {4, 5, 6, 10, 13}},
        {VELOX_CONNECTION_KORVO_IO_PORT_C, {4, 5, 6, 11, 13}},
        {VELOX_CONNECTION_SURFACE_CHAIN_1, {}},
    };
    cListboxWidget* list = mWidgets.mSourceSelect->GetListbox();
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mTopology));
        mPicker->TopologyChanged(c.mTopology);
        for (int index = 0; index < tPicker::NUMBER_OF_SOURCE_SELECT_INDEXES; ++index)
            EXPECT_EQ(list->IsItemInactive(index), c.mInactive.contains(index)) << index;
    }

    // A source on the port the surface's link takes is still shown as it is.
    cAudioSendPoint* portSocket = SendPointOf(InputProxy(cSocket::LOC_KORVO_IO_PORT_B, 1));
    ASSERT_NE(portSocket, nullptr);
    PatchElsewhere(portSocket);
    mPicker->TopologyChanged(VELOX_CONNECTION_KORVO_IO_PORT_B);
    SettleAll();
    EXPECT_EQ(mWidgets.mSourceSelect->GetListbox()->GetSelectedItemDescription(), QStringLiteral("Korvo I/O Port 2"));
    EXPECT_EQ(mPicker->GetSelectedNumber(), 1);
    EXPECT_FALSE(mWidgets.mApplyButton->isEnabled());
    EXPECT_FALSE(mWidgets.mCancelButton->isEnabled());
}

// A patch made elsewhere moves the list and the number and takes the preamp links to the new
// socket; changed a hundred times, every control keeps one link on the socket patched last.
TEST_F(InputSocketSourcePickerTest, ChangesMadeElsewhereMoveTheChoiceAndKeepOneLinkPerControl)
{
    cSocketProxy* sockets[] = {InputProxy(cSocket::LOC_KORVO_LOCAL, 1), InputProxy(cSocket::LOC_KORVO_LOCAL, 2)};
    PatchElsewhere(Points()->GetDefaultSendPoint());
    const cSocket* own[] = {sockets[0]->GetOwnSocket(), sockets[1]->GetOwnSocket()};
    const UWORD parameters[] = {kPhantomPower, kPad, kGain};
    SLONG before[2][3];
    SLONG safesBefore[2];
    for (int s = 0; s < 2; ++s) {
        for (int p = 0; p < 3; ++p)
            before[s][p] = Links(own[s]->GetPreampName(), parameters[p]);
        safesBefore[s] = Links("Scene safe manager", own[s]->GetSceneSafeParam());
    }

    for (int change = 0; change < 100; ++change) {
        const int s = change % 2;
        Points()->PerformTaskSetTargetToHaveSource(mTarget, SendPointOf(sockets[s]));
        SettleAll();
        ASSERT_EQ(mPicker->GetSourceSelectIndex(), tPicker::SSI_KORVO_SOCKETS);
        ASSERT_EQ(mPicker->GetSelectedNumber(), s + 1);
        ASSERT_EQ(mPicker->GetHeldProxy(), sockets[s]);
    }
    // Socket 2 was patched last. The pad carries the switch and the gain's exponent switcher.
    const SLONG added[] = {1, 2, 1};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(Links(own[0]->GetPreampName(), parameters[p]), before[0][p]) << parameters[p];
        EXPECT_EQ(Links(own[1]->GetPreampName(), parameters[p]), before[1][p] + added[p]) << parameters[p];
    }
    EXPECT_EQ(Links("Scene safe manager", own[0]->GetSceneSafeParam()), safesBefore[0]);
    EXPECT_EQ(Links("Scene safe manager", own[1]->GetSceneSafeParam()), safesBefore[1] + 1);
}

// Every socket location numbers its sockets from the first to the last it has.
TEST_F(InputSocketSourcePickerTest, EverySocketKindOffersEachOfItsSockets)
{
    for (int index = 1; index < tPicker::NUMBER_OF_SOURCE_SELECT_INDEXES; ++index) {
        const int location = tPicker::LocationOfSourceSelectIndex(index);
        if (location == tPicker::kNoIndex)
            continue;
        SCOPED_TRACE(index);
        const int count = Proxies()->GetInputSockets(cSocket::eSocketLocation(location))->size();
        mWidgets.mSourceSelect->SetCurrentIndex(index);
        SettleAll();
        EXPECT_EQ(int(mPicker->GetSocketList().size()), count);
        mPicker->GetSocketDriver()->SetSelectedDataToMax();
        SettleAll();
        EXPECT_EQ(mPicker->GetSelectedNumber(), count - 1);
    }
}

TEST_F(InputSocketSourcePickerTest, AChoiceNamingNoSourceIsNeverSent)
{
    PatchElsewhere(SendPointOf(InputProxy(cSocket::LOC_KORVO_LOCAL, 2)));
    cAudioSendPoint* live = mTarget->GetSendPoint();

    // An index past the list from a live unit is traced and changes nothing.
    mPicker->SocketTypeComboChanged(25);
    SettleAll();
    EXPECT_TRUE(Log().HasError("Unhandled source type selection: 25"));
    EXPECT_EQ(mPicker->GetSocketList().size(), Proxies()->GetInputSockets(cSocket::LOC_KORVO_LOCAL)->size());
    EXPECT_FALSE(mWidgets.mApplyButton->isEnabled());

    // A socket the link topology leaves without a real socket: the surface's USB inputs while
    // the surface is reached through an I/O port card.
    struct sDetached
    {
        cSocketProxyList* mList;
        ~sDetached() { mList->TopologyChanged(Proxies()->GetVeloxConnection()); }
    } usb{Proxies()->GetInputSockets(cSocket::LOC_SURFACE_USB)};
    usb.mList->TopologyChanged(VELOX_CONNECTION_KORVO_IO_PORT_A);
    int index = tPicker::kNoIndex;
    for (int i = 1; i < tPicker::NUMBER_OF_SOURCE_SELECT_INDEXES && index == tPicker::kNoIndex; ++i) {
        const int location = tPicker::LocationOfSourceSelectIndex(i);
        if (location != tPicker::kNoIndex && SendPointOf(InputProxy(cSocket::eSocketLocation(location), 0)) == nullptr)
            index = i;
    }
    ASSERT_NE(index, tPicker::kNoIndex);
    Choose(index, 0);
    EXPECT_TRUE(mWidgets.mCancelButton->isEnabled());
    EXPECT_FALSE(mWidgets.mApplyButton->isEnabled());
    mPicker->ApplyPressed();
    SettleAll();
    EXPECT_EQ(mTarget->GetSendPoint(), live);
}

// The bus a choice names: stereo kinds count legs, and a stereo main's right leg names its pair
// by the left one.
TEST(InputSocketSourcePickerRulesTest, ABusChoiceNamesTheStripOfItsLeg)
{
    // Main 2 is the right leg of a pair.
    const auto rightLegs = [](UWORD main) { return main == 2; };
    const struct
    {
        int mIndex;
        int mNumber;
        sChannelStripKey mKey;
    } cases[] = {
        {tPicker::SSI_STEREO_GROUP, 5, {CST_STEREO_GROUP, 2}},
        {tPicker::SSI_STEREO_MATRIX, 62, {CST_STEREO_MATRIX, 31}},
        {tPicker::SSI_MONO_AUX, 7, {CST_MONO_AUX, 7}},
        {tPicker::SSI_MAIN, 2, {CST_MAIN, 1}},
        {tPicker::SSI_MAIN, 1, {CST_MAIN, 1}},
        {tPicker::SSI_KORVO_SOCKETS, 3, {}},
        {tPicker::SSI_RACK_FX, 3, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tPicker::NameKeyOf(c.mIndex, c.mNumber, rightLegs), c.mKey) << c.mIndex << " " << c.mNumber;
}

// The talkback settings tab on the offline rack and surface. Every case puts the talkback
// input's patch back.
class TalkbackSourceSelectFormTest : public cOfflineFormSuiteTest
{
protected:
    TalkbackSourceSelectFormTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        cProjectUIUtility::Init();
        mTarget = Points()->GetReceivePoint(TALKBACK_INPUT_TARGET, 0);
        KeepPatch(mTarget);
        mTalkback = new cTalkbackSourceSelectForm(cControlData(mRecord), nullptr);
        mTalkback->setParent(mForm);
        mForm->AddChildForm(mTalkback);
        mTalkback->move(0, 0);
        mTalkback->show();
        SettleAll();
    }
    ~TalkbackSourceSelectFormTest() override
    {
        if (mTopologyChanged)
            mTalkback->TopologyChanged(Proxies()->GetVeloxConnection());
        SettleAll();
        delete mTalkback;
        SettleAll();
    }
    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    void PatchElsewhere(cAudioSendPoint* source)
    {
        ASSERT_NE(source, nullptr);
        Points()->PerformTaskSetTargetToHaveSource(mTarget, source);
        SettleAll();
    }
    static void SendToUnit(const char* object, UWORD parameter, UWORD value, bool word)
    {
        const cNetObject* unit = RackObject(object);
        ASSERT_NE(unit, nullptr);
        cKVNetMessage message(word ? 2 : 1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = unit->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        if (word)
            message.SetDataBufferUWORD(value, 0);
        else
            message.SetDataBufferUBYTE(UBYTE(value), 0);
        SyscallSendMessage(message);
        SettleAll();
    }
    static int UnitValue(const char* object, UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(object, parameter);
        if (bytes.empty())
            return -1;
        return bytes.size() >= 2 ? (bytes[0] << 8) | bytes[1] : bytes[0];
    }

    cAudioReceivePoint* mTarget = nullptr;
    cTalkbackSourceSelectForm* mTalkback = nullptr;
    bool mTopologyChanged = false;
};

TEST_F(TalkbackSourceSelectFormTest, ShowsAKorvoSocketSourceWithItsPreampLinked)
{
    cSocketProxy* socket = InputProxy(cSocket::LOC_KORVO_LOCAL, 3);
    const char* preamp = socket->GetOwnSocket()->GetPreampName();
    PatchElsewhere(Points()->GetDefaultSendPoint());
    const SLONG gainLinks = RackObject(preamp)->GetNumberOfInformListItems(kGain);
    PatchElsewhere(SendPointOf(socket));

    const Ui::cTalkbackSourceSelectForm& ui = mTalkback->Widgets();
    EXPECT_EQ(mTalkback->objectName(), QStringLiteral("TalkbackSourceSelectForm"));
    EXPECT_EQ(mTalkback->size(), QSize(778, 523));
    EXPECT_EQ(ui.mSourceSelect->GetListbox()->Count(), 14);
    EXPECT_EQ(ui.mSourceSelect->GetListbox()->GetSelectedItemDescription(), QStringLiteral("Korvo Sockets"));
    EXPECT_EQ(mTalkback->Picker()->GetSelectedNumber(), 3);
    EXPECT_EQ(ui.mSocketStatus->GetSocket(), socket);
    EXPECT_EQ(RackObject(preamp)->GetNumberOfInformListItems(kGain), gainLinks + 1);
    for (QWidget* control : {static_cast<QWidget*>(ui.m48VSwitch), static_cast<QWidget*>(ui.mGainValue),
                             static_cast<QWidget*>(ui.mPadSwitch), static_cast<QWidget*>(ui.mSceneSafeSwitch),
                             static_cast<QWidget*>(ui.mTrimValue)})
        EXPECT_TRUE(IsShownWithLabel(control)) << control->objectName().toStdString();
    EXPECT_FALSE(ui.mApplyButton->isEnabled());
    EXPECT_FALSE(ui.mCancelButton->isEnabled());
    for (const char* title : {"General", "Source Select", "Talkback Source Preamp", "HPF"})
        EXPECT_NE(mTalkback->findChild<cStyledPanel*>(QString::fromLatin1(title)), nullptr) << title;
    SavePicture(mTalkback, "talkback-source-korvo-socket");

    // "Rack FX" keeps the number field, labelled for FX outputs, with no socket status.
    ui.mSourceSelect->SetCurrentIndex(tPicker::SSI_RACK_FX);
    SettleAll();
    EXPECT_TRUE(ui.mSocketFrame->isVisibleTo(mTalkback));
    EXPECT_EQ(ui.mSocketLabel->GetText(), QStringLiteral("FX Output"));
    EXPECT_EQ(ui.mSocketStatus->GetSocket(), nullptr);
    EXPECT_TRUE(ui.mApplyButton->isEnabled());
    SavePicture(mTalkback, "talkback-source-rack-fx");
}

// A bus patched to talkback elsewhere has no item here: it is traced and the choice stays open.
TEST_F(TalkbackSourceSelectFormTest, ASourceOwnedByAChannelIsTracedAndLeftDirty)
{
    const Ui::cTalkbackSourceSelectForm& ui = mTalkback->Widgets();
    PatchElsewhere(SendPointOf(InputProxy(cSocket::LOC_KORVO_LOCAL, 4)));
    cAudioSendPoint* bus = Points()->GetSendPoint(SOURCE_MONO_GROUP, 1);
    ASSERT_EQ(bus->GetParentType(), AUDIO_POINT_PARENT_CHANNEL);
    PatchElsewhere(bus);
    ASSERT_EQ(mTarget->GetSendPoint(), bus);
    EXPECT_GT(Log().CountErrorsExactly("Unhandled cAudioSendPoint ParentType"), 0);
    EXPECT_EQ(ui.mSourceSelect->CurrentIndex(), tPicker::SSI_KORVO_SOCKETS);
    EXPECT_EQ(mTalkback->Picker()->GetSelectedNumber(), 0);
    EXPECT_TRUE(ui.mCancelButton->isEnabled());
    EXPECT_TRUE(ui.mApplyButton->isEnabled());
    EXPECT_FALSE(IsShownWithLabel(ui.mGainValue));
    EXPECT_TRUE(IsShownWithLabel(ui.mTrimValue));
}

// A socket of a location the list has no item for shows as "Unassigned" and leaves the preamp
// controls unbound, so they never work a socket the form does not name.
TEST_F(TalkbackSourceSelectFormTest, ASocketTheListCannotShowReadsUnassignedWithNoPreamp)
{
    const Ui::cTalkbackSourceSelectForm& ui = mTalkback->Widgets();
    cSocketProxy* unlisted = nullptr;
    for (cSocket::eSocketLocation location :
         {cSocket::LOC_SURFACE_HEADPHONES, cSocket::LOC_KORVO_AUVO, cSocket::LOC_VIRTUAL_SOUND_CHECK}) {
        const cSocketProxyList* list = Proxies()->GetInputSockets(location);
        for (int i = 0; list != nullptr && i < list->size() && unlisted == nullptr; ++i)
            if (SendPointOf(list->At(i)) != nullptr)
                unlisted = list->At(i);
    }
    if (unlisted == nullptr)
        GTEST_SKIP() << "this system has no input socket outside the list's locations";
    PatchElsewhere(SendPointOf(InputProxy(cSocket::LOC_KORVO_LOCAL, 3)));
    ASSERT_TRUE(IsShownWithLabel(ui.mGainValue));
    Log().Clear();
    PatchElsewhere(SendPointOf(unlisted));

    EXPECT_EQ(ui.mSourceSelect->CurrentIndex(), tPicker::SSI_UNASSIGNED);
    EXPECT_EQ(mTalkback->Picker()->GetSelectedNumber(), 0);
    for (QWidget* control : {static_cast<QWidget*>(ui.m48VSwitch), static_cast<QWidget*>(ui.mGainValue),
                             static_cast<QWidget*>(ui.mPadSwitch), static_cast<QWidget*>(ui.mSceneSafeSwitch)})
        EXPECT_FALSE(IsShownWithLabel(control)) << control->objectName().toStdString();
    EXPECT_TRUE(IsShownWithLabel(ui.mTrimValue));
    EXPECT_TRUE(ui.mCancelButton->isEnabled());
    EXPECT_FALSE(Log().HasError("Unknown Socket Type"));
    const cSocket* socket = unlisted->GetOwnSocket();
    if (socket != nullptr && socket->CouldHavePreamp() && RackObject(socket->GetPreampName()) != nullptr)
        EXPECT_EQ(RackObject(socket->GetPreampName())->GetNumberOfInformListItems(kGain), 0);
}

// The locations numbered on the default table offer every socket of theirs and no more.
TEST_F(TalkbackSourceSelectFormTest, PortsUSBAndMainVeloxOfferEachOfTheirSockets)
{
    const Ui::cTalkbackSourceSelectForm& ui = mTalkback->Widgets();
    cUserControlDataRepresenter* field = mTalkback->Picker()->GetSocketDriver();
    const struct
    {
        int mIndex;
        cSocket::eSocketLocation mLocation;
        // Numbered "1", "2" ... on the default table.
        bool mDefaultTable;
    } cases[] = {
        {tPicker::SSI_KORVO_IO_PORT_1, cSocket::LOC_KORVO_IO_PORT_A, true},
        {tPicker::SSI_USB, cSocket::LOC_SURFACE_USB, true},
        // More sockets than the default table numbers.
        {tPicker::SSI_MAIN_VELOX, cSocket::LOC_KORVO_VLX_MAIN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mIndex);
        const int count = Proxies()->GetInputSockets(c.mLocation)->size();
        ASSERT_GT(count, 1);
        ui.mSourceSelect->SetCurrentIndex(c.mIndex);
        SettleAll();
        EXPECT_EQ(ui.mSocketLabel->GetText(), QStringLiteral("Socket"));
        EXPECT_EQ(int(mTalkback->Picker()->GetSocketList().size()), count);
        field->SetSelectedDataToMax();
        SettleAll();
        EXPECT_EQ(mTalkback->Picker()->GetSelectedNumber(), count - 1);
        if (c.mDefaultTable)
            EXPECT_EQ(field->GetText(), QString::number(count));
    }
}

TEST_F(TalkbackSourceSelectFormTest, TopologyTwoMakesThePortsTheLinkTakesInactive)
{
    mTopologyChanged = true;
    mTalkback->TopologyChanged(VELOX_CONNECTION_KORVO_IO_PORT_A);
    const cListboxWidget* list = mTalkback->Widgets().mSourceSelect->GetListbox();
    const QStringList inactive = {"Korvo I/O Port 1", "Surface I/O Port 4", "Surface I/O Port 5", "USB", "Main Velox"};
    for (int index = 0; index < tPicker::NUMBER_OF_SOCKET_AND_FX_INDEXES; ++index)
        EXPECT_EQ(list->IsItemInactive(index), inactive.contains(list->GetItemDescriptionAtIndex(index))) << index;
}

// Every static control follows its parameter and drives it.
TEST_F(TalkbackSourceSelectFormTest, SettingsTrimAndFilterFollowTheirParametersBothWays)
{
    const Ui::cTalkbackSourceSelectForm& ui = mTalkback->Widgets();
    const char* filter = "Talkback Highpass Filter - Intermediate";
    const struct
    {
        cSwitchWidget* mSwitch;
        const char* mObject;
        UWORD mParameter;
    } switches[] = {
        {ui.mEnableLatchingTalkbackSwitch, "Talkback Settings", 0x1000},
        {ui.mDimPAFLonTalkSwitch, "Monitor Mixer", 0x1006},
        {ui.mHPFInSwitch, filter, 0x1005},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.mObject);
        const int was = UnitValue(s.mObject, s.mParameter);
        ASSERT_GE(was, 0);
        SendToUnit(s.mObject, s.mParameter, was != 0 ? 0 : 1, false);
        EXPECT_EQ(int(s.mSwitch->GetStateProperty()), was != 0 ? 0 : 1);
        Touch(s.mSwitch);
        SettleAll();
        EXPECT_EQ(UnitValue(s.mObject, s.mParameter) != 0, was != 0);
        SendToUnit(s.mObject, s.mParameter, UWORD(was), false);
    }

    const cKVCCFormat frequency(cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES);
    const cKVCCFormat trim(cKVCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, cKVCCFormat::ONE_DECIMAL_PLACE);
    const struct
    {
        cValueWidget* mField;
        const char* mObject;
        UWORD mParameter;
        UWORD mValue;
        const cKVCCFormat* mFormat;
    } fields[] = {
        {ui.mTrimValue, "Talkback Digital Attenuator", 0x1000, 0x8A00, &trim},
        {ui.mHPFValue, filter, 0x100B, 30000, &frequency},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.mObject);
        const int was = UnitValue(f.mObject, f.mParameter);
        ASSERT_GE(was, 0);
        SendToUnit(f.mObject, f.mParameter, f.mValue, true);
        EXPECT_TRUE(f.mField->GetText().contains(f.mFormat->interpretValue(f.mValue))) << f.mField->GetText().toStdString();
        SendToUnit(f.mObject, f.mParameter, UWORD(was), true);
    }

    // The graph follows the same filter: its frequency and whether it is in.
    const int frequencyWas = UnitValue(filter, 0x100B);
    const int inWas = UnitValue(filter, 0x1005);
    SendToUnit(filter, 0x100B, 30000, true);
    EXPECT_EQ(ui.mHPFGraph->GetGraphFreq(0), 30000);
    for (UWORD in : {0, 1}) {
        SendToUnit(filter, 0x1005, in, false);
        EXPECT_EQ(ui.mHPFGraph->IsBypassed(), in != 0) << in;
    }
    SendToUnit(filter, 0x100B, UWORD(frequencyWas), true);
    SendToUnit(filter, 0x1005, UWORD(inWas), false);
}

TEST_F(TalkbackSourceSelectFormTest, WithoutAudioSettingsTheWholeFormIsBlocked)
{
    auto* block = mTalkback->findChild<cPermissionBlockingWidget*>(QStringLiteral("AudioSettingsPermissionBlock"));
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->IsBlocking());
    tUserPermissions permissions = AllPermissions();
    permissions[0] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    SettleAll();
    EXPECT_TRUE(block->IsBlocking());
    EXPECT_EQ(block->geometry(), mTalkback->rect());
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    SettleAll();
    EXPECT_FALSE(block->IsBlocking());
}
