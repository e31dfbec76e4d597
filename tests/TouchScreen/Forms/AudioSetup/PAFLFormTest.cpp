#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"
#include "TouchScreen/Forms/Setup/Audio/InputSocketSourcePicker.h"
#include "TouchScreen/Forms/Setup/Audio/SigGenAssignmentForm.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/Application/ApplicationBase.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelDelayWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "TouchScreen/Forms/DelayUnitsForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>

#include <QCoreApplication>
#include <QMetaObject>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kDCA = "DCA Levels and Mutes";
constexpr const char* kMonitorMixer = "Monitor Mixer";
constexpr const char* kMainGains = "Main PAFL Gains";
constexpr const char* kChannelMapper = "Channel Mapper";

// A rack parameter the form links for a PAFL bus.
struct sBusLink
{
    const char* mObject;
    UWORD mParameter;
};

// The PAFL form and the assignment forms on the offline rack and surface, in the suite's dialog.
// A case that changes the mixer configuration, the surface's PAFL number or an assignment on the
// rack puts it back.
class PAFLFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cOfflineFormSuiteTest::SetUpTestSuite();
        // The surface's PAFL number is kept by its discovery, which the program makes.
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        const cSurfaceDiscoveryObject* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        for (int i = 0; i < 200 && discovery->GetUnitType() == UNIT_TYPE_NONE; ++i)
            Settle();
    }
    static void TearDownTestSuite()
    {
        cSurfaceDiscovery::DeleteInstance();
        cOfflineFormSuiteTest::TearDownTestSuite();
    }
    PAFLFormTest()
        : mOriginal(Rack().GetMixerConfiguration())
    {
    }
    ~PAFLFormTest() override
    {
        delete mPAFL;
        delete mTalkback;
        delete mSigGen;
        if (!(Rack().GetMixerConfiguration() == mOriginal))
            Configure(mOriginal);
        if (Surface()->GetPAFLNumber() != 0)
            Surface()->SetPAFLNumber(0);
        if (const cNetObject* mapper = RackObject(kChannelMapper))
            for (UWORD mix = 0; mix < 64; ++mix)
                for (UWORD base : {cTalkbackAssignmentForm::kFirstParameter, cSigGenAssignmentForm::kFirstParameter})
                    PostToObject(System().Rack().System(), *mapper, UWORD(base + mix), {0});
        SettleAll();
    }

    static cStageBoxDiscoveryObject& Rack() { return *cDiscovery::Instance()->GetStageBoxDiscoveryObject(); }
    static cSurfaceDiscoveryObject* Surface() { return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject(); }
    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static void Configure(const sMixerConfigurationSettings& mixer)
    {
        cKVNetMessage message(UWORD(sMixerConfigurationSettings::GetKVNetMessageLength() + 1));
        mixer.PackKVNetMessage(message, 0);
        message.SetDataBufferUBYTE(0, sMixerConfigurationSettings::GetKVNetMessageLength());
        Rack().StoreMixerConfiguration(message);
        Holder().NewMixerConfiguration(false);
        SettleAll();
    }
    static SLONG Links(const sBusLink& link)
    {
        const cNetObject* object = RackObject(link.mObject);
        return object != nullptr ? object->GetNumberOfInformListItems(link.mParameter) : -1;
    }

    template <typename tForm>
    tForm* Show(tForm* form)
    {
        form->setParent(mForm);
        form->move(0, 0);
        mForm->AddChildForm(form);
        form->SetFormHolder(mHolder);
        form->show();
        form->AboutToShowForm();
        SettleAll();
        return form;
    }
    cPAFLForm* MakePAFL() { return mPAFL = Show(new cPAFLForm(cControlData(mRecord), nullptr)); }

    void Type(int number)
    {
        mPAFL->GetNumberDriver()->PostContinuousControllerValue(UWORD(number));
        SettleAll();
    }
    // What the 2 s timer does when it runs out.
    void RunOutApplyTimer()
    {
        ASSERT_TRUE(mPAFL->GetApplyTimer().isActive());
        ASSERT_EQ(mPAFL->GetApplyTimer().interval(), cPAFLForm::kApplyDelayMs);
        // Run out now: stopped as a single shot is when it fires, then its signal.
        auto* timer = const_cast<QTimer*>(&mPAFL->GetApplyTimer());
        timer->stop();
        QMetaObject::invokeMethod(timer, "timeout");
        SettleAll();
    }
    // A widget of the form by its object name; a missing one fails the case and reads as hidden.
    QWidget* Child(const char* name) const
    {
        static QWidget missing;
        QWidget* widget = mPAFL->findChild<QWidget*>(QString::fromLatin1(name));
        if (widget == nullptr)
            ADD_FAILURE() << "no widget " << name;
        return widget != nullptr ? widget : &missing;
    }

    const sMixerConfigurationSettings mOriginal;
    cPAFLForm* mPAFL = nullptr;
    cTalkbackAssignmentForm* mTalkback = nullptr;
    cSigGenAssignmentForm* mSigGen = nullptr;
};

TEST_F(PAFLFormTest, ATypedNumberAppliesTwoSecondsAfterItsLastChangeAndMovesTheBusLinks)
{
    sMixerConfigurationSettings two = mOriginal;
    two.mNumberOfPAFLs = 2;
    Configure(two);
    // Bus 1's and bus 2's parameters of every control that follows the number.
    const std::vector<std::pair<sBusLink, sBusLink>> links = {
        {{kDCA, 0x1180}, {kDCA, 0x1181}},
        {{kDCA, 0x119E}, {kDCA, 0x119F}},
        {{kDCA, 0x11A8}, {kDCA, 0x11A9}},
        {{kMonitorMixer, 0x1004}, {kMonitorMixer, 0x1005}},
        {{"PFL 01 Delay Left", 0x1000}, {"PFL 02 Delay Left", 0x1000}},
        {{"External Talk To PAFL Digital Attenuator 01", 0x1000}, {"External Talk To PAFL Digital Attenuator 02", 0x1000}},
        {{"External Talk To PAFL Digital Attenuator 01", 0x1002}, {"External Talk To PAFL Digital Attenuator 02", 0x1002}},
        {{kMainGains, 0x1000}, {kMainGains, 0x1001}},
        {{kMainGains, 0x103C}, {kMainGains, 0x103D}},
    };
    std::vector<std::pair<SLONG, SLONG>> before;
    for (const auto& link : links)
        before.emplace_back(Links(link.first), Links(link.second));

    MakePAFL();
    ASSERT_NE(mPAFL->GetNumberDriver(), nullptr);
    ASSERT_NE(mPAFL->GetTrimDriver(), nullptr);
    EXPECT_EQ(mPAFL->objectName(), QStringLiteral("PAFLForm"));
    EXPECT_EQ(mPAFL->size(), QSize(780, 510));
    EXPECT_EQ(mPAFL->GetPAFLNumber(), 0);
    EXPECT_FALSE(Child("PaflNumberLabelCross")->isVisible());
    for (size_t i = 0; i < links.size(); ++i)
        EXPECT_EQ(Links(links[i].first), before[i].first + 1) << links[i].first.mObject << " " << links[i].first.mParameter;

    // Typing 2 starts the wait; nothing moves until it runs out.
    Type(2);
    EXPECT_EQ(mPAFL->GetPAFLNumber(), 0);
    EXPECT_EQ(Surface()->GetPAFLNumber(), 0);
    RunOutApplyTimer();
    EXPECT_EQ(mPAFL->GetPAFLNumber(), 1);
    EXPECT_EQ(Surface()->GetPAFLNumber(), 1);
    // The external input's picker now edits bus 2's external input.
    EXPECT_EQ(mPAFL->GetExtIpPicker()->GetTarget(),
              Holder().GetAudioSendReceivePointManager()->GetReceivePoint(PAFL_EXTERNAL_INPUT_TARGET, 1));
    auto* kinds = mPAFL->findChild<cListSelectionWidget*>(QStringLiteral("ExtIpSourceSelect"));
    ASSERT_NE(kinds, nullptr);
    ASSERT_NE(kinds->GetPopup(), nullptr);
    EXPECT_EQ(kinds->GetPopup()->mHelpTag, QStringLiteral("SocketTypeSelect"));
    for (size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(Links(links[i].first), before[i].first) << links[i].first.mObject << " 0x" << std::hex
                                                           << links[i].first.mParameter;
        EXPECT_EQ(Links(links[i].second), before[i].second + 1) << links[i].second.mObject << " 0x" << std::hex
                                                                << links[i].second.mParameter;
    }

    // The trim set on the rack shows in the field: -6 dB on bus 2's trim.
    PostToObject(System().Rack().System(), *RackObject(kMonitorMixer), 0x1005, WordBytes(0x8000 - 6 * 256));
    SettleAll();
    EXPECT_EQ(mPAFL->GetTrimDriver()->GetValueInterpreter()->GetCurrentValue(), 0x8000 - 6 * 256);

    // Back to the current number before the wait runs out: nothing is applied.
    Type(1);
    Type(2);
    RunOutApplyTimer();
    EXPECT_EQ(mPAFL->GetPAFLNumber(), 1);
    EXPECT_EQ(Links(links[0].second), before[0].second + 1);

    // 100 changes later every control still has one link, to the last bus.
    for (int change = 0; change < 100; ++change) {
        Type(change % 2 == 0 ? 1 : 2);
        RunOutApplyTimer();
    }
    EXPECT_EQ(mPAFL->GetPAFLNumber(), 1);
    for (size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(Links(links[i].first), before[i].first);
        EXPECT_EQ(Links(links[i].second), before[i].second + 1);
    }
}

// The form takes the external input's list, Apply and Cancel in its own slots, and listens to the
// name of the bus its external input comes from.
TEST_F(PAFLFormTest, TheExternalInputsChoiceAndBusNameGoThroughTheForm)
{
    // The bus numbers' data sets, as the program has them.
    cProjectUIUtility::Init();
    cAudioSendReceivePointManager* points = Holder().GetAudioSendReceivePointManager();
    cAudioReceivePoint* target = points->GetReceivePoint(PAFL_EXTERNAL_INPUT_TARGET, 0);
    KeepPatch(target);
    const sChannelStripKey bus{CST_MONO_GROUP, 3};
    cUINameColourManager* names = Holder().GetNameColourManager();
    const QString name = names->GetName(bus);
    points->PerformTaskSetTargetToHaveSource(target, points->GetSendPoint(SOURCE_MONO_GROUP, 3));
    SettleAll();
    MakePAFL();
    cInputSocketSourcePicker* picker = mPAFL->GetExtIpPicker();
    ASSERT_EQ(picker->GetSourceSelectIndex(), cInputSocketSourcePicker::SSI_MONO_GROUP);
    EXPECT_EQ(mPAFL->GetNameKey(), bus);

    names->SetName(bus, QStringLiteral("Choir"));
    SettleAll();
    auto* shown = mPAFL->findChild<cTextDisplay*>(QStringLiteral("ChannelName"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetText(), QStringLiteral("Choir")) << "the form hears the rename";

    // A choice made on the list dirties the input; the form's Cancel shows the bus again.
    auto* kinds = mPAFL->findChild<cListSelectionWidget*>(QStringLiteral("ExtIpSourceSelect"));
    ASSERT_NE(kinds, nullptr);
    kinds->SetCurrentIndex(cInputSocketSourcePicker::SSI_RACK_FX);
    SettleAll();
    EXPECT_TRUE(mPAFL->CalculateDirtyStatus());
    ASSERT_TRUE(QMetaObject::invokeMethod(mPAFL, "ExtIpCancelPressed"));
    SettleAll();
    EXPECT_FALSE(mPAFL->CalculateDirtyStatus());
    EXPECT_EQ(picker->GetSourceSelectIndex(), cInputSocketSourcePicker::SSI_MONO_GROUP);

    // A patch made elsewhere reaches the form's own slot, and the input shows it.
    QSignalSpy moved(target, &cAudioReceivePoint::SendPointHasChanged);
    points->PerformTaskSetTargetToHaveSource(target, points->GetSendPoint(SOURCE_FX_RETURN, 2));
    SettleAll();
    EXPECT_GE(moved.count(), 1);
    EXPECT_EQ(picker->GetSourceSelectIndex(), cInputSocketSourcePicker::SSI_RACK_FX);
    EXPECT_EQ(picker->GetSelectedNumber(), 2);
    EXPECT_FALSE(mPAFL->CalculateDirtyStatus());

    names->SetName(bus, name);
    SettleAll();
}

TEST_F(PAFLFormTest, OnlyTheLastOfQuickChangesAppliesAndBusesBeyondTheFirstTwoHaveNoTrim)
{
    sMixerConfigurationSettings three = mOriginal;
    three.mNumberOfPAFLs = 4;
    Configure(three);
    const sBusLink bus3[] = {{kDCA, 0x1182}, {kDCA, 0x11A0}, {kDCA, 0x11AA}};
    const sBusLink bus4[] = {{kDCA, 0x1183}, {kDCA, 0x11A1}, {kDCA, 0x11AB}};
    // Bus 1's trim, delay and external input, and where bus 3's trim would be.
    const sBusLink none[] = {{kMonitorMixer, 0x1004}, {"PFL 01 Delay Left", 0x1000},
                             {"External Talk To PAFL Digital Attenuator 01", 0x1000}};
    SLONG before3[3], before4[3], beforeNone[3];
    for (int i = 0; i < 3; ++i) {
        before3[i] = Links(bus3[i]);
        before4[i] = Links(bus4[i]);
        beforeNone[i] = Links(none[i]);
    }
    MakePAFL();

    // 4 and then 5 within the wait: the wait starts again at 5 and only 5 applies.
    Type(4);
    ASSERT_TRUE(mPAFL->GetApplyTimer().isActive());
    Type(5);
    EXPECT_GT(mPAFL->GetApplyTimer().remainingTime(), cPAFLForm::kApplyDelayMs / 2);
    RunOutApplyTimer();
    EXPECT_EQ(Surface()->GetPAFLNumber(), 4);
    // Bus 5 is not in a configuration of four: the cross, the bus controls hidden, no links.
    EXPECT_TRUE(Child("PaflNumberLabelCross")->isVisible());
    for (const char* hidden : {"Un PAFL Additive Mode Switch", "AFLPanel", "TrimDelayPanel", "Mains To PAFL",
                               "Ext Ip To PAFL Source", "Ext Ip Preamp / Trim"})
        EXPECT_FALSE(Child(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(mPAFL->IsLinked());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Links(bus4[i]), before4[i]);

    // Bus 3: its switches, and no trim, delay or external input.
    Type(3);
    RunOutApplyTimer();
    EXPECT_EQ(Surface()->GetPAFLNumber(), 2);
    EXPECT_FALSE(Child("PaflNumberLabelCross")->isVisible());
    EXPECT_TRUE(Child("AFLPanel")->isVisible());
    for (const char* hidden : {"TrimDelayPanel", "Ext Ip To PAFL Source", "Ext Ip Preamp / Trim"})
        EXPECT_FALSE(Child(hidden)->isVisible()) << hidden;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Links(bus3[i]), before3[i] + 1) << std::hex << bus3[i].mParameter;
        EXPECT_EQ(Links(none[i]), beforeNone[i]) << none[i].mObject;
    }

    // A number beyond every bus is traced and not shown, nor written back to the surface.
    cApplicationBase* application = cApplicationBase::Current();
    ASSERT_NE(application, nullptr);
    Q_EMIT application->SurfacePAFLNumberChangedSignal(200);
    SettleAll();
    EXPECT_TRUE(Log().HasError("PAFL number 200 from the surface is beyond the 10 buses"));
    EXPECT_FALSE(mPAFL->GetApplyTimer().isActive());
    EXPECT_EQ(mPAFL->GetNumberDriver()->GetValueInterpreter()->GetCurrentValue(), 3);

    // A number from the surface moves the field, and applies like a typed one.
    Q_EMIT application->SurfacePAFLNumberChangedSignal(0);
    SettleAll();
    RunOutApplyTimer();
    EXPECT_EQ(mPAFL->GetPAFLNumber(), 0);
    EXPECT_TRUE(Child("TrimDelayPanel")->isVisible());
}

TEST_F(PAFLFormTest, TheMainsColumnsFollowTheMainMixMode)
{
    MakePAFL();
    sMixerConfigurationSettings mixer = mOriginal;
    mixer.mMainMixMode = eMainMixMode(1);
    Configure(mixer);
    EXPECT_NE(mPAFL->GetMainsDriver(true, 1), nullptr);
    EXPECT_EQ(mPAFL->GetMainsDriver(false, 2), nullptr);
    SavePicture(&Dialog(), "pafl-lr");

    mixer.mMainMixMode = eMainMixMode(5);
    Configure(mixer);
    const QStringList names{"Left", "Right", "Centre", "LFE", "Left Surround", "Right Surround"};
    QStringList shown;
    for (cTextDisplay* name : mPAFL->GetMainsHolder()->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
        shown << name->GetText();
    EXPECT_EQ(shown, names);
    for (int channel = 0; channel < 6; ++channel)
        ASSERT_NE(mPAFL->GetMainsDriver(true, channel), nullptr) << channel;
    const SLONG before = Links({kMainGains, UWORD(0x103C + 50 + 0)});
    // Main 6's right field takes what the rack holds there, and sends back what is set on it.
    PostToObject(System().Rack().System(), *RackObject(kMainGains), 0x103C + 50, WordBytes(0x7000));
    SettleAll();
    EXPECT_EQ(mPAFL->GetMainsDriver(true, 5)->GetValueInterpreter()->GetCurrentValue(), 0x7000);
    EXPECT_EQ(RackParameter(kMainGains, 0x103C + 50), WordBytes(0x7000));
    EXPECT_GE(before, 1);
    SavePicture(&Dialog(), "pafl-surround");

    // The delay units switch the delay field's texts; distances take the temperature's speed.
    cUserControlDriverWrapper* delay = mPAFL->GetDelayDriver();
    EXPECT_EQ(delay->GetValueInterpreter()->Format(), sChannelDelayUnits::Format(0));
    Q_EMIT mPAFL->GetDelayUnitsForm()->DelayUnitsChanged(1);
    Q_EMIT mPAFL->GetDelayUnitsForm()->TemperatureChanged(20.0f);
    SettleAll();
    EXPECT_EQ(delay->GetValueInterpreter()->Format(), sChannelDelayUnits::Format(1));
    EXPECT_NEAR(delay->GetValueInterpreter()->Exponent(), 331.3 + 0.606 * 20, 1e-3);
}

// The assignment forms: a table of the two, each on its own range of the channel mapper.
TEST_F(PAFLFormTest, AssignmentStripsSwitchTheirMixAndAMainAsksFirst)
{
    mTalkback = Show(new cTalkbackAssignmentForm(cControlData(mRecord), true, nullptr));
    mSigGen = Show(new cSigGenAssignmentForm(cControlData(mRecord), nullptr));
    mSigGen->move(0, 0);
    struct sCase
    {
        cMixAssignmentFormBase* mForm;
        cMixAssignmentFormBase* mOther;
        UWORD mBase;
        UWORD mOtherBase;
    };
    const sCase cases[] = {
        {mTalkback, mSigGen, cTalkbackAssignmentForm::kFirstParameter, cSigGenAssignmentForm::kFirstParameter},
        {mSigGen, mTalkback, cSigGenAssignmentForm::kFirstParameter, cTalkbackAssignmentForm::kFirstParameter},
    };
    const sMixerConfigurationSettings mixer = cProjectUIUtility::CurrentMixerConfiguration();
    const auto strip = [](cMixAssignmentFormBase* form, eChannelStripType type) -> cChannelStripAssignWidget* {
        for (cChannelStripAssignWidget* button : form->GetContainer()->GetButtons())
            if (button->GetChannel()->GetChannelStripKey().mChannelStripType == type)
                return button;
        return nullptr;
    };
    const auto touch = [](QWidget* widget) {
        TouchDialogAt(widget->mapTo(&Dialog(), widget->rect().center()));
        SettleAll();
    };
    for (const sCase& c : cases) {
        c.mOther->hide();
        c.mForm->show();
        const QString what = c.mForm->objectName();
        cChannelStripAssignWidget* aux = strip(c.mForm, CST_MONO_AUX);
        ASSERT_NE(aux, nullptr) << what.toStdString();
        EXPECT_EQ(c.mForm->GetContainer()->GetButtons().first(), aux) << "auxes first";
        const UWORD mix = mixer.GetNumberOfMixChannel(aux->GetChannel()->GetChannelStripKey());
        touch(aux);
        EXPECT_EQ(RackParameter(kChannelMapper, UWORD(c.mBase + mix)), std::vector<UBYTE>{1}) << what.toStdString();
        EXPECT_TRUE(aux->IsOn());
        EXPECT_FALSE(strip(c.mOther, CST_MONO_AUX)->IsOn()) << "the other feed's strip stays off";
        EXPECT_EQ(RackParameter(kChannelMapper, UWORD(c.mOtherBase + mix)), std::vector<UBYTE>{0});

        cChannelStripAssignWidget* main = strip(c.mForm, CST_MAIN);
        ASSERT_NE(main, nullptr);
        const UWORD mainMix = mixer.GetNumberOfMixChannel(main->GetChannel()->GetChannelStripKey());
        touch(main);
        cPopupMessage* question = c.mForm->GetConfirmationPopup();
        ASSERT_TRUE(c.mForm->LocalLayerWidgets().contains(question)) << what.toStdString();
        EXPECT_EQ(question->Title(), QStringLiteral("Activate Mains?"));
        question->ReportNegativeAction();
        SettleAll();
        EXPECT_FALSE(main->IsOn());
        EXPECT_EQ(RackParameter(kChannelMapper, UWORD(c.mBase + mainMix)), std::vector<UBYTE>{0});
        touch(main);
        question->ReportPositiveAction();
        SettleAll();
        EXPECT_EQ(RackParameter(kChannelMapper, UWORD(c.mBase + mainMix)), std::vector<UBYTE>{1});
        // Off again at once, with no question.
        touch(main);
        EXPECT_FALSE(c.mForm->LocalLayerWidgets().contains(question));
        EXPECT_EQ(RackParameter(kChannelMapper, UWORD(c.mBase + mainMix)), std::vector<UBYTE>{0});
        SavePicture(&Dialog(), c.mBase == cTalkbackAssignmentForm::kFirstParameter ? "talkback-assignment"
                                                                                    : "siggen-assignment");
        touch(aux);
    }
    EXPECT_EQ(mTalkback->GetConfirmationPopup()->Text(),
              QStringLiteral("This will route Talkback to the Mains channel.\nContinue?"));
    EXPECT_EQ(mSigGen->GetConfirmationPopup()->Text(),
              QStringLiteral("This will route SigGen to the Mains channel.\nContinue?"));
}

// Hands back the question's title with the context it was asked in.
class cContextTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(sourceText) != "Activate Mains?")
            return QString();
        return QString::fromLatin1(context) + QLatin1Char(':') + QString::fromLatin1(sourceText);
    }
};

TEST_F(PAFLFormTest, EachAssignmentFormTranslatesItsQuestionInItsOwnContext)
{
    cContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    mTalkback = Show(new cTalkbackAssignmentForm(cControlData(mRecord), true, nullptr));
    mSigGen = Show(new cSigGenAssignmentForm(cControlData(mRecord), nullptr));
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(mTalkback->GetConfirmationPopup()->Title(), QStringLiteral("cTalkbackAssignmentForm:Activate Mains?"));
    EXPECT_EQ(mSigGen->GetConfirmationPopup()->Title(), QStringLiteral("cSigGenAssignmentForm:Activate Mains?"));
}

} // namespace
