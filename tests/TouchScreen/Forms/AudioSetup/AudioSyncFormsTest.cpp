#include "TouchScreen/Forms/Setup/Audio/AudioSyncForm.h"
#include "TouchScreen/Forms/Setup/Audio/SurfaceAudioSyncForm.h"
#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/ProgressBar.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/USBAudioTouchScreenNetObject.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;
using cTransport = cUSBAudioTouchScreenNetObject;

QStringList EntriesOf(const cListSelectionWidget* selector)
{
    QStringList texts;
    for (int index = 0; index < selector->Count(); ++index)
        texts.append(selector->GetListbox()->GetItemDescriptionAtIndex(index));
    return texts;
}

// The sync forms and the USB audio form in a holder of the suite's dialog, on the offline rack
// (type 3) and surface (type 9). A case puts back what it changes on the units.
class AudioSyncFormsTest : public cOfflineFormSuiteTest
{
protected:
    // As in the program, the patch points learn their channel strips before the system is built.
    static void SetUpTestSuite()
    {
        cProjectUIUtility::Init();
        cOfflineFormSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        cProjectUIUtility::CleanUp();
    }
    AudioSyncFormsTest()
        : cOfflineFormSuiteTest(QSize(844, 524))
    {
    }
    ~AudioSyncFormsTest() override { delete mShown; }

    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    // The case's form, made after the one before is gone: its drivers take the same names.
    template <class tForm, class... tArguments>
    tForm* Show(tArguments... arguments)
    {
        delete mShown;
        mShown = nullptr;
        auto* form = new tForm(cControlData(mRecord), nullptr, arguments...);
        mShown = form;
        form->setParent(mForm);
        form->move(0, 0);
        mForm->AddChildForm(form);
        form->SetFormHolder(mHolder);
        form->show();
        form->AboutToShowForm();
        SettleAll();
        return form;
    }
    // A value set on a unit's object, as another screen or a show recall would set it.
    static void SetOnUnit(const char* objectName, UBYTE value)
    {
        const cNetObject* object = gRegistryRouter->FindObjectByName(objectName);
        ASSERT_NE(object, nullptr) << objectName;
        PostToObject(System().Rack().System(), *object, 0x1000, {value});
        SettleAll();
    }
    // Every value the unit's object reports from now on, to the returned listener.
    static std::unique_ptr<cRecordingNetObject> Listen(const char* objectName)
    {
        auto listener = std::make_unique<cRecordingNetObject>("Unit Value Listener", 2);
        const cNetObject* object = gRegistryRouter->FindObjectByName(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        if (object != nullptr)
            AddListener(System().Rack().System(), *object, 0x1000, *listener, PARAMETER_BASE, false);
        return listener;
    }
    static std::string Prefixed(const char* name)
    {
        return cControlData::ApplyPrefix(cControlData(Record()).GetTouchScreenType(), name).mName;
    }

    // A press where the user's finger lands on the switch: on whatever covers it there.
    static void TouchSwitch(QWidget* widget)
    {
        TouchDialogAt(widget->mapTo(&Dialog(), widget->rect().center()));
        SettleAll();
    }

    cFormBase* mShown = nullptr;
};

TEST_F(AudioSyncFormsTest, KorvoClockSourceOffersItsEntriesInOrderAndSendsTheChoiceOnce)
{
    auto* form = Show<cAudioSyncForm>();
    EXPECT_EQ(form->objectName(), "AudioSyncForm");
    EXPECT_EQ(EntriesOf(form->ClockSourceSelector()),
              (QStringList{"Internal (96kHz)", "Korvo Ext BNC (96kHz only)", "Korvo I/O Port 1", "Korvo I/O Port 2",
                           "Korvo I/O Port 3", "Main Velox Surface Ext BNC (96kHz only)",
                           "Main Velox Surface I/O Port 4", "Main Velox Surface I/O Port 5"}));
    const tBytes before = RackParameter("Audio Clock Source", 0x1000);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(form->ClockSourceSelector()->CurrentIndex(), form->ClockSourceDriver()->GetCurrentIndex());

    const std::unique_ptr<cRecordingNetObject> listener = Listen("Audio Clock Source");
    form->ClockSourceSelector()->SetCurrentIndex(6);
    SettleAll();
    EXPECT_EQ(RackParameter("Audio Clock Source", 0x1000), tBytes{9});
    const std::vector<cKVNetMessage> sent = listener->ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PayloadOf(sent.front()), tBytes{9});
    EXPECT_EQ(form->ClockSourceSelector()->GetSelectedItemText(), "Main Velox Surface I/O Port 4");

    form->ClockSourceSelector()->SetCurrentIndex(int(std::find(std::begin(cAudioSyncForm::kClockSourceValues),
                                                               std::end(cAudioSyncForm::kClockSourceValues),
                                                               before[0]) -
                                                     std::begin(cAudioSyncForm::kClockSourceValues)));
    SettleAll();
    EXPECT_EQ(RackParameter("Audio Clock Source", 0x1000), before);
}

TEST_F(AudioSyncFormsTest, ValuesTheFormDoesNotOfferSelectNothingAndAreNotWrittenBack)
{
    auto* form = Show<cAudioSyncForm>();
    const tBytes source = RackParameter("Audio Clock Source", 0x1000);
    const tBytes wordClock = RackParameter("Word Clock Out", 0x1000);
    const int errorsBefore = Log().ErrorCount();
    for (UBYTE expander : {4, 5, 6, 7, 12, 13}) {
        const std::unique_ptr<cRecordingNetObject> listener = Listen("Audio Clock Source");
        SetOnUnit("Audio Clock Source", expander);
        EXPECT_EQ(form->ClockSourceSelector()->CurrentIndex(), -1) << int(expander);
        EXPECT_EQ(form->ClockSourceSelector()->GetSelectedItemText(), "") << int(expander);
        EXPECT_EQ(RackParameter("Audio Clock Source", 0x1000), tBytes{expander});
        EXPECT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE).size(), 1u) << int(expander);
    }
    EXPECT_EQ(Log().ErrorCount(), errorsBefore) << "an expander link clock source is a lawful setting";

    struct sCase
    {
        UBYTE mValue;
        const char* mShown;
    };
    const sCase cases[] = {{1, "44.1kHz"}, {0, "96kHz"}, {2, "48kHz"}, {3, "96kHz"}};
    for (const sCase& c : cases) {
        const std::unique_ptr<cRecordingNetObject> listener = Listen("Word Clock Out");
        SetOnUnit("Word Clock Out", c.mValue);
        EXPECT_EQ(form->WordClockSelector()->GetSelectedItemText(), c.mShown) << int(c.mValue);
        EXPECT_EQ(RackParameter("Word Clock Out", 0x1000), tBytes{c.mValue});
        EXPECT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE).size(), 1u) << int(c.mValue);
    }
    form->WordClockDriver()->WriteSwitch(9);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->WordClockSelector()->GetSelectedItemText(), "96kHz");
    EXPECT_TRUE(Log().HasError("Unhandled mBNCWordClockDriver CurrentIndex -1"));
    SetOnUnit("Audio Clock Source", source.at(0));
    SetOnUnit("Word Clock Out", wordClock.at(0));
}

TEST_F(AudioSyncFormsTest, WordClockChoiceReachesTheRackFromEitherForm)
{
    const tBytes before = RackParameter("Word Clock Out", 0x1000);
    // Each form's selector answers an external controller under its own name.
    const auto listboxNamed = [](const char* name) {
        cMessagesPollLocker lock;
        return gRegistryRouter->FindObjectByName(Prefixed(name).c_str()) != nullptr;
    };
    auto* korvo = Show<cAudioSyncForm>();
    EXPECT_TRUE(listboxNamed("Audio BNC Wordclock Out ListBox"));
    korvo->WordClockSelector()->SetCurrentIndex(1);
    SettleAll();
    EXPECT_EQ(RackParameter("Word Clock Out", 0x1000), tBytes{2});

    auto* surface = Show<cSurfaceAudioSyncForm>();
    EXPECT_TRUE(listboxNamed("Surface Audio BNC Wordclock Out ListBox"));
    EXPECT_FALSE(listboxNamed("Audio BNC Wordclock Out ListBox")) << "gone with its form";
    EXPECT_EQ(surface->WordClockSelector()->GetSelectedItemText(), "48kHz");
    surface->WordClockSelector()->SetCurrentIndex(0);
    SettleAll();
    EXPECT_EQ(RackParameter("Word Clock Out", 0x1000), tBytes{1});
    surface->WordClockSelector()->SetCurrentIndex(before.empty() ? 2 : std::max(0, int(before[0]) - 1));
    SettleAll();
}

// Reads back the context of the one text it knows.
class cWordClockLabelTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QLatin1String(sourceText) != QLatin1String("BNC Wordclock Out\n(Korvo & Surface)"))
            return QString();
        return QLatin1String(context);
    }
};

TEST_F(AudioSyncFormsTest, EachFormTranslatesTheWordClockLabelInItsOwnContext)
{
    cWordClockLabelTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QStringList shown;
    const auto read = [&shown](const cFormBase* form) {
        for (const cTextDisplay* text : form->findChildren<cTextDisplay*>())
            if (text->GetText().startsWith(QLatin1Char('c')))
                shown.append(text->GetText());
    };
    read(Show<cAudioSyncForm>());
    read(Show<cSurfaceAudioSyncForm>());
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(shown, (QStringList{"cAudioSyncForm", "cSurfaceAudioSyncForm"}));
}

TEST_F(AudioSyncFormsTest, OnlyCompactRacksShowAndLinkTheBNCDirection)
{
    for (eUnitType type : {UNIT_TYPE_RAKO_A, UNIT_TYPE_RAKO_C, UNIT_TYPE_TELO_A, UNIT_TYPE_TELO_B, UNIT_TYPE_TELO_C,
                           UNIT_TYPE_RAKO_Z, UNIT_TYPE_NONE}) {
        auto* form = Show<cAudioSyncForm>(type);
        const bool compact = type >= UNIT_TYPE_TELO_A && type <= UNIT_TYPE_TELO_C;
        EXPECT_EQ(form->Ui().mBNCInOutSwitchWidget->isVisible(), compact) << type;
        EXPECT_EQ(form->Ui().mBNCInOutTextDisplay->isVisible(), compact) << type;
        EXPECT_EQ(form->BNCSwitchDriver() != nullptr, compact) << type;
        if (compact) {
            EXPECT_EQ(form->Ui().mBNCInOutTextDisplay->GetText(), "Korvo BNC Wordclock Socket");
            cSwitchWidget* bnc = form->Ui().mBNCInOutSwitchWidget;
            EXPECT_EQ(bnc->GetLabelText(), bnc->GetIsOn() ? "In" : "Out");
            if (type == UNIT_TYPE_TELO_B)
                SavePicture(&Dialog(), "KorvoAudioSyncCompact");
            if (type == UNIT_TYPE_TELO_A) {
                // A press turns the rack's socket round; a second puts it back.
                const char* controller = "StageBox Word Clock BNC controller";
                const tBytes before = RackParameter(controller, 0x1000);
                ASSERT_EQ(before.size(), 1u);
                TouchSwitch(bnc);
                EXPECT_EQ(RackParameter(controller, 0x1000), tBytes{UBYTE(before[0] == 0 ? 1 : 0)});
                TouchSwitch(bnc);
                EXPECT_EQ(RackParameter(controller, 0x1000), before);
            }
        }
    }
    Show<cAudioSyncForm>();
    SavePicture(&Dialog(), "KorvoAudioSync");
}

TEST_F(AudioSyncFormsTest, TheLockLampAndTheRacksLockStateFollowEachOther)
{
    auto* form = Show<cAudioSyncForm>();
    const tBytes before = RackParameter("PLL Locked Source", 0x1000);
    ASSERT_EQ(before.size(), 1u);
    for (UBYTE locked : {1, 0}) {
        SetOnUnit("PLL Locked Source", locked);
        EXPECT_EQ(form->LockLED()->GetState(), locked != 0);
    }
    // The link runs both ways: a state given to the lamp reaches the rack's object.
    const cNetObject* lamp = gRegistryRouter->FindObjectByName(Prefixed("Audio Sync Lock Icon LED").c_str());
    ASSERT_NE(lamp, nullptr);
    PostToObject(System().Rack().System(), *lamp, 0x1000, {1});
    SettleAll();
    EXPECT_EQ(RackParameter("PLL Locked Source", 0x1000), tBytes{1});
    SetOnUnit("PLL Locked Source", before[0]);
}

TEST_F(AudioSyncFormsTest, SwitchingAConverterOffAsksFirstAndOnDoesNot)
{
    auto* form = Show<cSurfaceAudioSyncForm>(UNIT_TYPE_VARO_A);
    cSwitchWidget* src = form->Ui().m9_10SRCSwitch;
    const char* input = "Surface Digital Input, Number 01";
    const tBytes before = RackParameter(input, 0x1000);
    SetOnUnit(input, 0);
    ASSERT_EQ(src->GetStateProperty(), 0u);
    EXPECT_EQ(src->GetLabelText(), "On");
    EXPECT_TRUE(form->SRC9_10Overlay()->isVisible());
    // The switch keeps its design size, and its overlay covers the whole of it.
    EXPECT_EQ(src->size(), QSize(cQRVScreenScaling::Scaled(40), cQRVScreenScaling::Scaled(30)));
    EXPECT_EQ(form->SRC9_10Overlay()->geometry(), src->rect());

    TouchSwitch(src);
    ASSERT_TRUE(form->SRC9_10Warning()->IsDisplaying());
    EXPECT_EQ(form->SRC9_10Warning()->Title(), "Disabling AES In 9/10 SRC");
    EXPECT_EQ(src->GetStateProperty(), 0u);
    SavePicture(&Dialog(), "SurfaceAudioSyncSRCWarning");
    form->SRC9_10Warning()->ReportNoAction();
    SettleAll();
    EXPECT_EQ(src->GetStateProperty(), 0u);
    EXPECT_EQ(RackParameter(input, 0x1000), tBytes{0});

    TouchSwitch(src);
    form->SRC9_10Warning()->ReportPositiveAction();
    SettleAll();
    EXPECT_EQ(src->GetStateProperty(), 1u);
    EXPECT_EQ(src->GetLabelText(), "Off");
    EXPECT_FALSE(form->SRC9_10Overlay()->isVisible());
    EXPECT_EQ(RackParameter(input, 0x1000), tBytes{1});

    // Back on at once, no question.
    TouchSwitch(src);
    EXPECT_FALSE(form->SRC9_10Warning()->IsDisplaying());
    EXPECT_EQ(src->GetStateProperty(), 0u);
    EXPECT_TRUE(form->SRC9_10Overlay()->isVisible());
    EXPECT_EQ(RackParameter(input, 0x1000), tBytes{0});
    if (!before.empty())
        SetOnUnit(input, before[0]);
}

TEST_F(AudioSyncFormsTest, CompactSurfaceHidesTheSecondPairAndOffersItsBNCDirection)
{
    struct sCase
    {
        eUnitType mType;
        bool mCompact;
        const char* mRateLabel;
    };
    const sCase cases[] = {{UNIT_TYPE_VARO_A, false, "AES 9/10, 11/12, 13/14 Out Sample Rate"},
                           {UNIT_TYPE_NIMO_A, true, "AES 9/10 Out Sample Rate"},
                           {UNIT_TYPE_NIMO_C, true, "AES 9/10 Out Sample Rate"}};
    for (const sCase& c : cases) {
        auto* form = Show<cSurfaceAudioSyncForm>(c.mType);
        EXPECT_EQ(form->Ui().m11_12SRCSwitch->isVisible(), !c.mCompact) << c.mType;
        EXPECT_EQ(form->Ui().mAESIn11_12SRCLabel->isVisible(), !c.mCompact) << c.mType;
        EXPECT_EQ(form->Ui().mBNCInOutSwitchWidget->isVisible(), c.mCompact) << c.mType;
        EXPECT_EQ(form->BNCSwitchDriver() != nullptr, c.mCompact) << c.mType;
        const auto* label = qobject_cast<const cTextDisplay*>(form->Ui().mAESSampleRateSelect->findChild<cTextDisplay*>());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), c.mRateLabel) << c.mType;
        // The hidden pair still follows the surface.
        EXPECT_NE(gRegistryRouter->FindObjectByName(Prefixed("Surface Audio AES 1112 SRC Enable Switch").c_str()),
                  nullptr);
        SavePicture(&Dialog(), c.mCompact ? "SurfaceAudioSyncCompact" : "SurfaceAudioSync");
    }
}

TEST_F(AudioSyncFormsTest, AESRateAboveTheListShowsItsLastEntryAndIsNotSentBack)
{
    auto* form = Show<cSurfaceAudioSyncForm>(UNIT_TYPE_VARO_A);
    EXPECT_EQ(EntriesOf(form->AESRateSelector()),
              (QStringList{"44.1kHz (SRC Enabled)", "48kHz (SRC Enabled)", "96kHz (SRC Bypass)"}));
    const tBytes before = RackParameter("Surface AES Sample Rate", 0x1000);
    const std::unique_ptr<cRecordingNetObject> listener = Listen("Surface AES Sample Rate");
    SetOnUnit("Surface AES Sample Rate", 2);
    // The surface refuses such a rate itself; a unit of another version may still send one. The
    // list shows its last entry and keeps the rate as it came: nothing goes back to the unit.
    const cNetObject* list = form->AESRateDriver()->SwitchDriver()->GetAudioObject();
    ASSERT_NE(list, nullptr);
    cKVNetMessage rate(1);
    rate.mConnectionId = LOCAL_CONNECTION_ID;
    rate.mDestination = list->GetHandle();
    rate.mSource = INVALID_HANDLE;
    rate.mMethod = PARAMETER_BASE;
    rate.SetDataBufferUBYTE(7, 0);
    SyscallSendMessage(rate);
    SettleAll();
    EXPECT_EQ(form->AESRateSelector()->GetSelectedItemText(), "96kHz (SRC Bypass)");
    EXPECT_EQ(form->AESRateDriver()->SwitchDriver()->ReadSwitch(), 7);
    EXPECT_EQ(listener->ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    if (!before.empty())
        SetOnUnit("Surface AES Sample Rate", before[0]);
}

TEST_F(AudioSyncFormsTest, WithoutAudioSettingsBothFormsAreBlocked)
{
    tUserPermissions permissions = AllPermissions();
    permissions[0] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    SettleAll();
    Show<cAudioSyncForm>();
    const auto* korvoBlock = mShown->findChild<cPermissionBlockingWidget*>();
    ASSERT_NE(korvoBlock, nullptr);
    EXPECT_TRUE(korvoBlock->IsBlocking());

    auto* form = Show<cSurfaceAudioSyncForm>(UNIT_TYPE_VARO_A);
    const auto* surfaceBlock = form->findChild<cPermissionBlockingWidget*>();
    ASSERT_NE(surfaceBlock, nullptr);
    EXPECT_TRUE(surfaceBlock->IsBlocking());
    const uint state = form->Ui().m9_10SRCSwitch->GetStateProperty();
    TouchSwitch(form->Ui().m9_10SRCSwitch);
    EXPECT_FALSE(form->SRC9_10Warning()->IsDisplaying());
    EXPECT_EQ(form->Ui().m9_10SRCSwitch->GetStateProperty(), state);

    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    SettleAll();
    EXPECT_FALSE(surfaceBlock->IsBlocking());
}

// The USB audio form in a holder, linked to the offline surface's "Surface USB Audio Manager";
// what it asks the surface for is heard at its USB object.
class USBAudioFormTest : public AudioSyncFormsTest
{
protected:
    void SetUp() override
    {
        mUSB = Show<cUSBAudioManagerForm>();
        mTransport = mUSB->Transport();
        for (UWORD param : {cTransport::kLoadTrackParam, cTransport::kFormatParam, cTransport::kTransportParam})
            AddListener(System().Rack().System(), *mTransport, param, mListener, param, false);
    }
    // A report of the surface, delivered with no action tick.
    void Report(UWORD param, const tBytes& bytes)
    {
        PostToObject(System().Rack().System(), *mTransport, param, bytes);
        QCoreApplication::processEvents();
    }
    void ReportState(eUSBAudioState state) { Report(cTransport::kStateParam, {state}); }
    // Exactly that many action ticks of the system (50 a second).
    void Ticks(int count)
    {
        for (int tick = 0; tick < count; ++tick) {
            System().Rack().System().Tick();
            System().Rack().DeliverAll();
            QCoreApplication::processEvents();
        }
    }
    // A press of a form button, its messages delivered with no tick.
    void Press(cSwitchWidget* button)
    {
        Touch(button);
        System().Rack().DeliverAll();
        QCoreApplication::processEvents();
    }
    std::vector<tBytes> Heard(UWORD param) const
    {
        std::vector<tBytes> heard;
        for (const cKVNetMessage& message : mListener.ReceivedWithMethod(param))
            heard.push_back(PayloadOf(message));
        return heard;
    }
    void AddFiles(UWORD param, int count)
    {
        for (int file = 0; file < count; ++file)
            Report(param, {UBYTE('A' + file), 0});
    }
    std::vector<bool> Enabled() const
    {
        const Ui_cUSBAudioManagerForm& ui = mUSB->Ui();
        return {ui.mReverseTrackButton->isEnabled(), ui.mForwardTrackButton->isEnabled(),
                ui.mStopTrackButton->isEnabled(), ui.mPlayPauseButton->isEnabled(), ui.mRecordButton->isEnabled(),
                mUSB->PlayListWidget()->isEnabled(), mUSB->RecordListWidget()->isEnabled()};
    }

    cRecordingNetObject mListener{"USB Audio Listener", 16};
    cUSBAudioManagerForm* mUSB = nullptr;
    cTransport* mTransport = nullptr;
};

TEST_F(USBAudioFormTest, APressLocksTheTransportUntilTheStateItAskedForOrTheUnlock)
{
    AddFiles(cTransport::kPlayListItemParam, 3);
    mUSB->PlayListWidget()->SetSelectedIndex(1);
    Ticks(20);
    ReportState(USB_AUDIO_STOPPED);
    ReportState(USB_AUDIO_STOPPED);
    const std::vector<bool> stopped = {true, true, false, true, true, true, true};
    ASSERT_EQ(Enabled(), stopped);
    EXPECT_EQ(mUSB->Ui().mStopTrackButton->GetStateProperty(), 1u);

    Press(mUSB->Ui().mPlayPauseButton);
    EXPECT_EQ(Enabled(), std::vector<bool>(7, false));
    EXPECT_EQ(Heard(cTransport::kTransportParam).back(), tBytes{cTransport::TRANSPORT_PLAY});
    ReportState(USB_AUDIO_PLAYING);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true, false, true, true}));
    EXPECT_EQ(mUSB->Ui().mPlayPauseButton->GetStateProperty(), 1u);

    // Answered by another state: locked until 100 ticks (2 s) after it.
    Press(mUSB->Ui().mStopTrackButton);
    ReportState(USB_AUDIO_PAUSED);
    EXPECT_EQ(Enabled(), std::vector<bool>(7, false));
    EXPECT_TRUE(mUSB->Ui().mPausedLabel->isVisible());
    Ticks(99);
    EXPECT_EQ(Enabled(), std::vector<bool>(7, false));
    Ticks(1);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true, true, false, true, true}));
    SavePicture(&Dialog(), "USBAudioPaused");

    // Arming answers the record press; the armed take shows the time it has left.
    Press(mUSB->Ui().mStopTrackButton);
    ReportState(USB_AUDIO_STOPPED);
    ASSERT_TRUE(mUSB->Ui().mRecordButton->isEnabled());
    Press(mUSB->Ui().mRecordButton);
    EXPECT_EQ(Enabled(), std::vector<bool>(7, false));
    ReportState(USB_AUDIO_RECORD_ARMED);
    mUSB->TimeRemainingSlot(36000);
    EXPECT_EQ(mUSB->Ui().mTimeRemainingText->GetText(), "10:00:00");
    EXPECT_TRUE(mUSB->Ui().mTimeRemainingLabel->isVisible());
    EXPECT_EQ(mUSB->Ui().mRecordButton->GetStateProperty(), 1u);
    EXPECT_EQ(mUSB->Ui().mStopTrackButton->GetStateProperty(), 1u);
    SavePicture(&Dialog(), "USBAudioArmed");
    ReportState(USB_AUDIO_NO_KEY);
}

TEST_F(USBAudioFormTest, StoppedWithoutASelectionLeavesOnlyRecordAndAFullDiskNotEvenThat)
{
    mUSB->StopButtonPressed();
    ReportState(USB_AUDIO_STOPPED);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false, false, true, true, true}));
    EXPECT_EQ(mUSB->StatusText(), "Stopped");

    Report(cTransport::kKeyFullParam, {1});
    EXPECT_EQ(mUSB->StatusText(), "Disk is full! Cannot record.");
    EXPECT_FALSE(mUSB->Ui().mRecordButton->isEnabled());
    mUSB->StopButtonPressed();
    ReportState(USB_AUDIO_STOPPED);
    EXPECT_FALSE(mUSB->Ui().mRecordButton->isEnabled());
    for (auto strip : {cUSBAudioManagerForm::RECORD_LEFT, cUSBAudioManagerForm::PLAYBACK_RIGHT}) {
        const cChannelStripWidget* shown = mUSB->SocketStrip(strip);
        ASSERT_NE(shown, nullptr) << strip;
        EXPECT_TRUE(shown->isVisible()) << strip;
    }
    SavePicture(&Dialog(), "USBAudioStopped");
    Report(cTransport::kKeyFullParam, {0});
    ReportState(USB_AUDIO_NO_KEY);
}

TEST_F(USBAudioFormTest, ARecordListChoiceClearsThePlayListAndOnlyTheUsersChoicesAreSent)
{
    AddFiles(cTransport::kPlayListItemParam, 3);
    AddFiles(cTransport::kRecListItemParam, 2);
    ReportState(USB_AUDIO_NO_PLAYBACK_FILE_SET);
    mUSB->PlayListWidget()->SetSelectedIndex(2);
    mUSB->RecordListWidget()->SetSelectedIndex(1);
    Ticks(20);
    EXPECT_EQ(mUSB->PlayListWidget()->GetSelectedIndex(), -1);
    EXPECT_EQ(Heard(cTransport::kLoadTrackParam), (std::vector<tBytes>{{1, 0, 1}}));

    // A selection the surface reports is shown, not sent back.
    mUSB->UpdateCurrentFileListSlot(USB_AUDIO_PLAY_FOLDER, 1);
    Ticks(20);
    EXPECT_EQ(mUSB->PlayListWidget()->GetSelectedIndex(), 1);
    EXPECT_EQ(mUSB->Ui().mFileNameText->GetText(), "B");
    EXPECT_EQ(Heard(cTransport::kLoadTrackParam).size(), 1u);

    // Folders and indexes the lists do not have change nothing.
    mUSB->UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder(2), 0);
    EXPECT_TRUE(Log().HasError("Invalid Playback Folder"));
    mUSB->UpdateCurrentFileListSlot(USB_AUDIO_RECORD_FOLDER, 2);
    EXPECT_EQ(mUSB->RecordListWidget()->GetSelectedIndex(), -1);
    // The surface's mode is shown and not sent back; one it does not have is ignored.
    AddListener(System().Rack().System(), *mTransport, cTransport::kSetPlaybackModeParam, mListener,
                cTransport::kSetPlaybackModeParam, false);
    mUSB->PlaybackModeInitSlot(REPEAT_SINGLE_MODE);
    mUSB->PlaybackModeInitSlot(eUSBAudioPlaybackMode(4));
    EXPECT_EQ(mUSB->PlaybackMode(), REPEAT_SINGLE_MODE);
    mUSB->Ui().mPlaybackModeCombo->SetCurrentIndex(PLAY_ALL_MODE);
    mUSB->Ui().mPlaybackModeCombo->SetCurrentIndex(PLAY_SINGLE_MODE);
    System().Rack().DeliverAll();
    EXPECT_EQ(Heard(cTransport::kSetPlaybackModeParam), (std::vector<tBytes>{{PLAY_ALL_MODE}, {PLAY_SINGLE_MODE}}));
    Ticks(20);
    EXPECT_EQ(Heard(cTransport::kLoadTrackParam).size(), 1u);
    ReportState(USB_AUDIO_NO_KEY);
    EXPECT_EQ(mUSB->PlayList(), QStringList());
}

TEST_F(USBAudioFormTest, NamesAreElidedNumberedAndReadWithinTheirMessage)
{
    tBytes longName(200, 'x');
    longName.push_back(0);
    Report(cTransport::kPlayListItemParam, {'K', 'i', 'c', 'k', 0});
    Report(cTransport::kPlayListItemParam, longName);
    Report(cTransport::kPlayListItemParam, {'S', 'n', 'a', 'r', 'e'});
    cQRVListboxWidget* list = mUSB->PlayListWidget();
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->GetItemDescriptionAtIndex(0), "1)  Kick");
    const QString elided = list->GetItemDescriptionAtIndex(1);
    EXPECT_TRUE(elided.startsWith("2)  xxx"));
    EXPECT_TRUE(elided.endsWith(QChar(0x2026)));
    EXPECT_LT(elided.size(), 200);
    SavePicture(&Dialog(), "USBAudioLists");
    ReportState(USB_AUDIO_NO_KEY);
}

TEST_F(USBAudioFormTest, ARecordSocketShowsAndMetersTheChannelPatchedToIt)
{
    cAudioSendReceivePointManager& points = *Holder().GetAudioSendReceivePointManager();
    // The surface's USB record left output, fed from the Velox link.
    cAudioReceivePoint* recordLeft = points.GetReceivePoint(VLX_OUTPUT_TARGET, 304);
    ASSERT_NE(recordLeft, nullptr);
    KeepPatch(recordLeft);
    cAudioSendPoint* aux = points.GetSendPoint(SOURCE_MONO_AUX, 0);
    ASSERT_NE(aux, nullptr);
    points.PerformTaskSetTargetToHaveSource(recordLeft, aux);
    SettleAll();
    const cChannelStripWidget* strip = mUSB->SocketStrip(cUSBAudioManagerForm::RECORD_LEFT);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->GetChannel(), nullptr);
    EXPECT_EQ(strip->GetShownKey().mChannelStripType, CST_MONO_AUX);
    EXPECT_EQ(strip->GetShownKey().mChannelStripTypeNumber, 0);
    EXPECT_TRUE(strip->isVisible());
    const cMeterWidgetDriverWrapper* meter = mUSB->RecordMeterDriver(false);
    EXPECT_TRUE(mUSB->Ui().mRecordSourceLeftMeter->isVisible());
    EXPECT_EQ(meter->GetLinkedParameter(), cMeteringUtility::GetParamPoint(strip->GetChannel()->GetMainMeterPoint()));
    EXPECT_NE(meter->GetLinkedParameter(), 0);
    EXPECT_FALSE(mUSB->Ui().mRecordSourceRightMeter->isVisible());
    SavePicture(&Dialog(), "USBAudioRecordSource");

    // A direct output, or nothing, has no meter here.
    for (cAudioSendPoint* source : {points.GetSendPoint(SOURCE_DIRECT_OUT, 0), points.GetDefaultSendPoint()}) {
        ASSERT_NE(source, nullptr);
        points.PerformTaskSetTargetToHaveSource(recordLeft, source);
        SettleAll();
        EXPECT_FALSE(mUSB->Ui().mRecordSourceLeftMeter->isVisible());
        EXPECT_FALSE(meter->IsLinked());
    }
    ASSERT_NE(mUSB->SocketStrip(cUSBAudioManagerForm::RECORD_LEFT), nullptr);
    EXPECT_EQ(mUSB->SocketStrip(cUSBAudioManagerForm::RECORD_LEFT)->GetChannel(), nullptr);
}

TEST_F(USBAudioFormTest, TimesRatesAndTheFormatQuestion)
{
    struct sTime
    {
        UWORD mSeconds;
        const char* mText;
    };
    for (const sTime& t : {sTime{0, "00:00:00"}, sTime{3725, "01:02:05"}, sTime{36000, "10:00:00"},
                           sTime{65535, "18:12:15"}})
        EXPECT_EQ(cUSBAudioManagerForm::CalculateTimeString(t.mSeconds), t.mText);
    mUSB->SampleRateAndBitDepthSlot(48000, 24);
    EXPECT_EQ(mUSB->Ui().mSampleRateAndBitDepthText->GetText(), "24bit / 48 kHz");
    mUSB->SampleRateAndBitDepthSlot(176400, 24);
    EXPECT_EQ(mUSB->Ui().mSampleRateAndBitDepthText->GetText(), "24bit / 176400 Hz");
    mUSB->SampleRateAndBitDepthSlot(0, 16);
    EXPECT_EQ(mUSB->Ui().mSampleRateAndBitDepthText->GetText(), "");

    ReportState(USB_AUDIO_INVALID_FILE_SYSTEM);
    ASSERT_TRUE(mUSB->Ui().mFormatButton->isEnabled());
    Press(mUSB->Ui().mFormatButton);
    ASSERT_TRUE(mUSB->FormatPopup()->IsDisplaying());
    EXPECT_EQ(mUSB->FormatPopup()->Text(), "This will delete everything on your USB key.\nContinue?");
    EXPECT_TRUE(Heard(cTransport::kFormatParam).empty());
    SavePicture(&Dialog(), "USBAudioFormatQuestion");
    mUSB->FormatPopup()->ReportNoAction();
    SettleAll();
    EXPECT_TRUE(Heard(cTransport::kFormatParam).empty());
    Press(mUSB->Ui().mFormatButton);
    mUSB->FormatPopup()->ReportPositiveAction();
    SettleAll();
    EXPECT_EQ(Heard(cTransport::kFormatParam).size(), 1u);

    ReportState(USB_AUDIO_FORMATTING);
    Report(cTransport::kFormatProgressParam, {140});
    EXPECT_EQ(mUSB->Ui().mFormatPercentLabel->GetText(), "100 %");
    EXPECT_TRUE(mUSB->Ui().mFormattingProgressBar->isVisible());
    SavePicture(&Dialog(), "USBAudioFormatting");
    ReportState(USB_AUDIO_NO_KEY);
}

} // namespace
