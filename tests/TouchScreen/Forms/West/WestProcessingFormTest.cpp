#include "TouchScreen/Forms/West/WestProcessingForm.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckRangeNetObject.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QTest>

#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr const char* kRackSelector = "Control Surface Channel Selector 01";
constexpr UWORD kHPFFrequency = 0x1003;
constexpr UWORD kLPFFrequency = 0x1006;
constexpr UWORD kGain = 0x1008;
constexpr UWORD kTrim = 0x1009;
constexpr UWORD kPad = 0x100B;
constexpr UWORD kPreampModelType = 0x100F;

// The strip as the West menu handler makes it, in a holder of its size, on the suite's system.
// Every case selects its channel through the surface, as the select keys do, and the selection
// and the rack's values it changes are put back after it.
class WestProcessingFormTest : public cOfflineFormSuiteTest
{
protected:
    // The coloured knobs and the model logos, as the program has the holder make them.
    static void SetUpTestSuite()
    {
        // As the program has it: a virtual soundcheck socket plays only inside the rack's range.
        cVirtualSoundCheckRangeNetObject::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
        cRotaryImages::InstallInUIManagerHolder();
        cPreampModelImages::InstallInUIManagerHolder();
        Holder().RecreateImageCaches();
    }
    static void TearDownTestSuite()
    {
        cUIManagerHolder::SetPreampModelImagesMaker(nullptr);
        cUIManagerHolder::SetRotaryImagesMaker(nullptr);
        Holder().RecreateImageCaches();
        cOfflineFormSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_VIRTUAL_SOUND_CHECK_RANGE, nullptr);
    }
    WestProcessingFormTest()
        : cOfflineFormSuiteTest(QSize(112, 541))
        , mSelected(Holder().GetCurrentlySelectedChannel())
    {
    }
    ~WestProcessingFormTest() override
    {
        delete mStrip;
        // Backwards, so that the first value a parameter had is the one it is left with.
        for (auto undo = mUndo.rbegin(); undo != mUndo.rend(); ++undo)
            RackSets(undo->first, undo->second);
        SelectThroughSurface(mSelected);
    }
    void SetUp() override
    {
        SelectChannel(CST_INPUT, 0);
        mStrip = new cWestProcessingForm(cControlData(mRecord), mForm);
        mStrip->Init();
        mForm->AddChildForm(mStrip);
        mStrip->show();
        Settle();
    }

    static void SelectThroughSurface(cChannel* channel)
    {
        if (channel != nullptr) {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = System().Surface().GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(channel->Key().mChannelStripType,
                                                                             channel->Key().mChannelStripTypeNumber));
        }
        Select(channel);
        Settle();
    }
    static void SelectChannel(eChannelStripType type, UBYTE number) { SelectThroughSurface(Channel(type, number)); }

    // A value the rack's selector of this surface reports, as an edit on the rack makes it.
    static void SendTo(const char* object, UWORD parameter, const std::vector<UBYTE>& bytes)
    {
        const cNetObject* target = RackObject(object);
        ASSERT_NE(target, nullptr);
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
    static void RackSets(UWORD parameter, UWORD value)
    {
        SendTo(kRackSelector, parameter, {UBYTE(value >> 8), UBYTE(value)});
    }
    // Remembers the rack's value first, so the case puts it back.
    void RackSetsKept(UWORD parameter, UWORD value)
    {
        mUndo.emplace_back(parameter, SelectorWord(parameter));
        RackSets(parameter, value);
    }
    void RackSetsByteKept(UWORD parameter, UBYTE value)
    {
        const int old = SelectorByte(parameter);
        mByteUndo.emplace_back(parameter, old < 0 ? 0 : old);
        SendTo(kRackSelector, parameter, {value});
    }
    UWORD SelectorWord(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(kSelector, parameter);
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : UWORD(0);
    }
    int SelectorByte(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(kSelector, parameter);
        return bytes.empty() ? -1 : bytes[0];
    }
    cUserControlDriverWrapper* DriverOf(QObject* control) const
    {
        return control->findChild<cUserControlDriverWrapper*>(QString(), Qt::FindDirectChildrenOnly);
    }
    void TearDown() override
    {
        for (auto undo = mByteUndo.rbegin(); undo != mByteUndo.rend(); ++undo)
            SendTo(kRackSelector, undo->first, {UBYTE(undo->second)});
    }

    cWestProcessingForm* mStrip = nullptr;

private:
    cChannel* mSelected;
    std::vector<std::pair<UWORD, UWORD>> mUndo;
    std::vector<std::pair<UWORD, int>> mByteUndo;
};

TEST_F(WestProcessingFormTest, EveryControlFollowsTheSelectorAndSendsToIt)
{
    EXPECT_EQ(mStrip->objectName(), QStringLiteral("WestProcessingForm"));
    const cBindingTable* table = mStrip->GetBindings();
    ASSERT_NE(table, nullptr);
    for (int row = 0; row < table->GetRowCount(); ++row)
        EXPECT_TRUE(table->IsRowBound(row)) << "row " << row;

    const struct
    {
        const char* mName;
        cUserControl* mRotary;
        cValueWidget* mBox;
        UWORD mParameter;
        UWORD mFromRack;
        UWORD mTyped;
    } controls[] = {
        // +30 dB from the rack, +40 dB typed.
        {"gain", mStrip->GetGainRotary(), mStrip->GetGainValue(), kGain, 0x9E00, 0xA800},
        // -6 dB, +12 dB.
        {"trim", mStrip->GetTrimRotary(), mStrip->GetTrimValue(), kTrim, 0x7A00, 0x8C00},
        // About 100 Hz and 1 kHz; about 1 kHz and 10 kHz.
        {"HPF", nullptr, mStrip->GetHPFValue(), kHPFFrequency, 0x4A00, 0x8C00},
        {"LPF", nullptr, mStrip->GetLPFValue(), kLPFFrequency, 0x8C00, 0xCE00},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.mName);
        cUserControlDriverWrapper* box = DriverOf(c.mBox);
        ASSERT_NE(box, nullptr);
        RackSetsKept(c.mParameter, c.mFromRack);
        EXPECT_EQ(box->GetValueInterpreter()->GetCurrentValue(), c.mFromRack);
        if (c.mRotary != nullptr) {
            cUserControlDriverWrapper* knob = DriverOf(c.mRotary);
            ASSERT_NE(knob, nullptr);
            EXPECT_EQ(knob->GetValueInterpreter()->GetCurrentValue(), c.mFromRack);
            knob->PostContinuousControllerValue(c.mTyped);
            Settle();
            EXPECT_EQ(SelectorWord(c.mParameter), c.mTyped) << "the knob turned";
            EXPECT_EQ(box->GetValueInterpreter()->GetCurrentValue(), c.mTyped) << "the box follows the knob";
        } else {
            box->PostContinuousControllerValue(c.mTyped);
            Settle();
            EXPECT_EQ(SelectorWord(c.mParameter), c.mTyped) << "the box typed";
        }
    }
    EXPECT_EQ(mStrip->GetHPFGraph()->GetHPFGraphFreq(), 0x8C00) << "the HPF graph follows the selector";
    EXPECT_EQ(mStrip->GetLPFGraph()->GetLPFGraphFreq(), 0xCE00) << "the LPF graph follows the selector";

    // The strip's objects carry fixed names, without the screen's prefix.
    const struct
    {
        QObject* mControl;
        const char* mObject;
    } named[] = {
        {mStrip->GetGainRotary(), "West Preamp Gain Rotary"}, {mStrip->GetGainValue(), "West Preamp Gain Textfield"},
        {mStrip->GetTrimRotary(), "West Preamp Trim Rotary"}, {mStrip->GetTrimValue(), "West Preamp Trim Textfield"},
        {mStrip->GetHPFValue(), "West Preamp HPF Freq Textfield"},
        {mStrip->GetLPFValue(), "West Preamp LPF Freq Textfield"},
    };
    for (const auto& n : named) {
        cUserControlDriverWrapper* driver = DriverOf(n.mControl);
        ASSERT_NE(driver, nullptr) << n.mObject;
        ASSERT_NE(driver->GetAudioObject(), nullptr) << n.mObject;
        EXPECT_STREQ(driver->GetAudioObject()->GetName(), n.mObject);
    }
    for (const char* object : {"West Preamp HPF Graph", "West Preamp LPF Graph", "West Preamp Model Type",
                               "West Revavir AzaviVezuz Mode Name", "West Preamp On Surface Driver",
                               "West Preamp Pad Exponent Switcher", "West Preamp Gain Sel Switch"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(object), nullptr) << object;
}

TEST_F(WestProcessingFormTest, TheSectionsShowWhatTheSelectedChannelHas)
{
    const struct
    {
        eChannelStripType mType;
        UBYTE mNumber;
        bool mShown[cWestProcessingForm::NUMBER_OF_SECTIONS];
        const char* mPicture;
    } cases[] = {
        {CST_INPUT, 0, {true, true, true, true}, "west-strip-input-1"},
        {CST_MONO_AUX, 0, {false, false, false, false}, "west-strip-aux-1"},
        {CST_MONO_FX_SEND, 0, {false, false, false, false}, "west-strip-fx-send-1"},
        {CST_INPUT, 1, {true, true, true, true}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.mType)) + "/" + std::to_string(c.mNumber));
        SelectChannel(c.mType, c.mNumber);
        ASSERT_EQ(mStrip->GetChannel(), Channel(c.mType, c.mNumber));
        for (int s = 0; s < cWestProcessingForm::NUMBER_OF_SECTIONS; ++s) {
            const auto section = cWestProcessingForm::eSection(s);
            EXPECT_EQ(mStrip->IsSectionShown(section), c.mShown[s]) << "section " << s;
            // The Sel areas stay to be touched whatever the channel.
            EXPECT_TRUE(mStrip->GetSelArea(section)->isVisible()) << "section " << s;
        }
        EXPECT_EQ(mStrip->GetGainValue()->isVisible(), c.mShown[0]);
        EXPECT_EQ(mStrip->GetTrimMeter()->isVisible(), c.mShown[1]);
        EXPECT_EQ(mStrip->GetHPFValue()->isVisible(), c.mShown[2]);
        if (c.mPicture != nullptr)
            SavePicture(mStrip, c.mPicture);
    }
}

// An FX send has no input stage: the meters go on showing the channel before it.
TEST_F(WestProcessingFormTest, AnFXSendKeepsTheMetersOfTheChannelBefore)
{
    cStereoReadyMeterDriverWrapper* trim = mStrip->GetTrimMeterDriver();
    cStereoReadyMeterDriverWrapper* model = mStrip->GetPreampModelMeterDriver();
    ASSERT_TRUE(trim->IsLeftLinked());
    ASSERT_TRUE(model->IsLeftLinked()) << "an input's model meter is linked";

    SelectChannel(CST_MONO_AUX, 0);
    EXPECT_TRUE(trim->IsLeftLinked()) << "a mix meters its trim";
    EXPECT_FALSE(model->IsLeftLinked()) << "a mix has no preamp model";

    SelectChannel(CST_INPUT, 2);
    SelectChannel(CST_MONO_FX_SEND, 0);
    EXPECT_TRUE(trim->IsLeftLinked());
    EXPECT_TRUE(model->IsLeftLinked()) << "still input 3's";
}

TEST_F(WestProcessingFormTest, ThePadLowersTheGainTextButNotTheKnob)
{
    RackSetsKept(kGain, 0x9E00);
    RackSetsByteKept(kPad, 0);
    const QString unpadded = mStrip->GetGainValue()->GetText();
    const float knob = mStrip->GetGainRotary()->CurrentPosition();
    EXPECT_TRUE(unpadded.contains(QStringLiteral("30"))) << unpadded.toStdString();

    RackSetsByteKept(kPad, 1);
    const QString padded = mStrip->GetGainValue()->GetText();
    EXPECT_TRUE(padded.contains(QStringLiteral("10"))) << padded.toStdString();
    EXPECT_FALSE(padded.contains(QStringLiteral("30"))) << padded.toStdString();
    EXPECT_FLOAT_EQ(mStrip->GetGainRotary()->CurrentPosition(), knob);
    EXPECT_EQ(DriverOf(mStrip->GetGainRotary())->GetValueInterpreter()->GetCurrentValue(), 0x9E00);

    RackSetsByteKept(kPad, 0);
    EXPECT_EQ(mStrip->GetGainValue()->GetText(), unpadded);
}

TEST_F(WestProcessingFormTest, AValvePreampModelShowsItsMeterAndLogo)
{
    const struct
    {
        UBYTE mType;
        bool mModel;
        bool mDual;
        bool mSingle;
        QRect mTrimMeter;
        const char* mPicture;
    } cases[] = {
        {1, true, true, false, QRect(75, 11, 11, 93), "west-strip-dual-stage-valve"},
        {2, true, false, true, QRect(75, 11, 11, 93), "west-strip-single-stage-valve"},
        {0, false, false, false, QRect(84, 21, 11, 93), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mType));
        RackSetsByteKept(kPreampModelType, c.mType);
        EXPECT_EQ(mStrip->GetPreampModelLogo()->isVisible(), c.mModel);
        EXPECT_EQ(mStrip->GetPreampModelMeter()->isVisible(), c.mModel);
        EXPECT_EQ(mStrip->GetDualStageLogo()->isVisibleTo(mStrip), c.mDual);
        EXPECT_EQ(mStrip->GetSingleStageLogo()->isVisibleTo(mStrip), c.mSingle);
        EXPECT_EQ(mStrip->GetTrimMeter()->geometry(), cQRVScreenScaling::GetScaledGeometry(c.mTrimMeter));
        if (c.mPicture != nullptr)
            SavePicture(mStrip, c.mPicture);
    }
    // A mix has no model: the trim meter is put beside the knob, a pixel wider.
    RackSetsByteKept(kPreampModelType, 1);
    SelectChannel(CST_MONO_AUX, 0);
    EXPECT_FALSE(mStrip->GetPreampModelLogo()->isVisibleTo(mStrip));
    EXPECT_EQ(mStrip->GetTrimMeter()->geometry(), cQRVScreenScaling::GetScaledGeometry(QRect(84, 21, 12, 93)));
}

TEST_F(WestProcessingFormTest, ReleasingASectionAsksForItsProcessingTab)
{
    const struct
    {
        cWestProcessingForm::eSection mSection;
        int mTab;
        int mFilter;
    } cases[] = {
        {cWestProcessingForm::SECTION_GAIN, PROCESSING_STATE_PREAMP, -1},
        {cWestProcessingForm::SECTION_TRIM, PROCESSING_STATE_PREAMP, -1},
        {cWestProcessingForm::SECTION_HPF, PROCESSING_STATE_FILTERS, 0},
        {cWestProcessingForm::SECTION_LPF, PROCESSING_STATE_FILTERS, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mSection));
        mDialog.mProcessingRequests.clear();
        mDialog.mFilterRequests.clear();
        cColouredWidget* area = mStrip->GetSelArea(c.mSection);
        // On the area's empty corner, where no control of the section lies.
        QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        EXPECT_TRUE(mDialog.mProcessingRequests.isEmpty()) << "a press asks nothing";
        QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        EXPECT_EQ(mDialog.mProcessingRequests, QList<int>{c.mTab});
        EXPECT_EQ(mDialog.mFilterRequests, c.mFilter < 0 ? QList<int>() : QList<int>{c.mFilter});
    }
    // A release far off the area is a touch taken back.
    mDialog.mProcessingRequests.clear();
    cColouredWidget* gain = mStrip->GetSelArea(cWestProcessingForm::SECTION_GAIN);
    QTest::mousePress(gain, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseRelease(gain, Qt::LeftButton, Qt::NoModifier, QPoint(3, 400));
    EXPECT_TRUE(mDialog.mProcessingRequests.isEmpty());
}

// Under virtual soundcheck in the rack's mode 2 the input is played from the recording, not the
// preamp: the gain section goes while both hold, and comes back when either ends.
TEST_F(WestProcessingFormTest, VirtualSoundcheckInModeTwoTakesTheGainAway)
{
    cChannel* input = Channel(CST_INPUT, 0);
    ASSERT_TRUE(mStrip->IsSectionShown(cWestProcessingForm::SECTION_GAIN));
    const std::vector<UBYTE> mode = RackParameter("Channel Mapper", 0x1086);
    input->setVirtualInputActive(true);
    Settle();
    const bool active = input->virtualInputActive();
    SendTo("Channel Mapper", 0x1086, {2});
    EXPECT_EQ(mStrip->IsSectionShown(cWestProcessingForm::SECTION_GAIN), !active);
    EXPECT_TRUE(mStrip->IsSectionShown(cWestProcessingForm::SECTION_TRIM));
    input->setVirtualInputActive(false);
    Settle();
    EXPECT_TRUE(mStrip->IsSectionShown(cWestProcessingForm::SECTION_GAIN)) << "soundcheck over";
    SendTo("Channel Mapper", 0x1086, mode.empty() ? std::vector<UBYTE>{0} : mode);
    EXPECT_TRUE(active) << "input 1 plays its virtual soundcheck source from a socket";
}

TEST_F(WestProcessingFormTest, ThePreampPermissionAndTheSurfaceOptionLockTheGain)
{
    cPermissionBlockingWidget* block = mStrip->GetGainPermissionBlock();
    EXPECT_EQ(int(block->GetPermission()), 10);
    EXPECT_FALSE(block->IsBlocking());
    tUserPermissions permissions = AllPermissions();
    permissions[10] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    Settle();
    EXPECT_TRUE(block->IsBlocking());
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    Settle();

    // Input 1's flag in the rack's preamp options: the surface holds the gain.
    const std::vector<UBYTE> old = RackParameter("PreAmp Option Manager", 0x1000);
    SendTo("PreAmp Option Manager", 0x1000, {1});
    EXPECT_TRUE(mStrip->GetGainValue()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(mStrip->GetGainRotary()->testAttribute(Qt::WA_TransparentForMouseEvents));
    SendTo("PreAmp Option Manager", 0x1000, {0});
    EXPECT_FALSE(mStrip->GetGainValue()->testAttribute(Qt::WA_TransparentForMouseEvents));
    if (!old.empty())
        SendTo("PreAmp Option Manager", 0x1000, old);
}

} // namespace
