#include "TouchScreen/Forms/Processing/InsertsInPopup.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "QtGUIComponents/Widgets/BlockingOverlay.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/InsertSummaryWidget.h"
#include "TouchScreen/Forms/Processing/InsertsInForm.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"

#include <QCoreApplication>
#include <QPointer>

#include <vector>

#include <gtest/gtest.h>

namespace {

// The inserts-in popup of a form of the suite's own, on the offline rack and surface. Every case
// unpatches the inserts it patches, switches the surface's insert key off and leaves no channel
// selected.
class InsertsInPopupTest : public cOfflineFormSuiteTest
{
protected:
    // The FX pictures' cache, as the program makes it.
    static void SetUpTestSuite()
    {
        cOfflineFormSuiteTest::SetUpTestSuite();
        cFXImages::InstallInUIManagerHolder();
        Holder().RecreateImageCaches();
    }
    static void TearDownTestSuite()
    {
        cUIManagerHolder::SetFXImagesMaker(nullptr);
        Holder().RecreateImageCaches();
        cOfflineFormSuiteTest::TearDownTestSuite();
    }
    InsertsInPopupTest()
        : cOfflineFormSuiteTest(QSize(1024, 768))
    {
        mPopup = new cInsertsInPopup(mForm);
        mPopup->hide();
        SettleAll();
    }
    ~InsertsInPopupTest() override
    {
        for (cChannel* channel : mPatched)
            for (cChannel::eInsertPoint point : {cChannel::INSERT_A, cChannel::INSERT_B})
                if (channel->HasInserts(point))
                    Unpatch(channel, point);
        delete mPopup.data();
        SelectAndSettle(nullptr);
        SetSurface(kInsertKey, 0);
        SettleAll();
    }

    static constexpr const char* kInsertKey = "Control Surface Insert In Switch";
    static constexpr const char* kInLED = "Control Surface Insert In Switch LED";
    static constexpr const char* kAssignedLED = "Control Surface Insert Assigned LED";
    static constexpr const char* kSelector = "Control Surface Channel Selector Lite";

    // A patch end by its kind and number; kNone and kUnassigned end nothing.
    struct sEnd
    {
        ULONG mType;
        int mNumber;
    };
    static constexpr sEnd kNone = {INVALID_TARGET, 0};
    static constexpr sEnd kUnassigned = {SOURCE_MUTED_CHANNEL, 0};
    struct sInsert
    {
        sEnd mLeftTarget;
        sEnd mRightTarget;
        sEnd mLeftSource;
        sEnd mRightSource;
    };

    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static cAudioSendReceivePointManager& Points() { return *Holder().GetAudioSendReceivePointManager(); }
    // Insert patches, as the insert form applies them.
    void Patch(cChannel* channel, cChannel::eInsertPoint point, const sInsert& insert)
    {
        Unpatch(channel, point);
        if (insert.mLeftTarget.mType == INVALID_TARGET && insert.mLeftSource.mType == SOURCE_MUTED_CHANNEL)
            return;
        const auto target = [](sEnd end) {
            return end.mType == INVALID_TARGET
                       ? nullptr
                       : Points().GetReceivePoint(eAudioTargetType(end.mType), UWORD(end.mNumber));
        };
        const auto source = [](sEnd end) {
            return Points().GetSendPoint(eAudioSourceType(end.mType), UWORD(end.mNumber));
        };
        channel->SetInserts({target(insert.mLeftTarget), target(insert.mRightTarget), source(insert.mLeftSource),
                             source(insert.mRightSource)},
                            point);
        if (!mPatched.contains(channel))
            mPatched.append(channel);
        SettleAll();
    }
    // The send feeds nothing, the return takes the unassigned source.
    void Unpatch(cChannel* channel, cChannel::eInsertPoint point)
    {
        sASRPMTask clear;
        clear.mTaskKind = sASRPMTask::UNASSIGN_SEND_POINT;
        clear.mSendPoint = channel->GetInsertSendPoint(point);
        sASRPMTask unassigned;
        unassigned.mTaskKind = sASRPMTask::SET_TARGET_TO_HAVE_SOURCE;
        unassigned.mReceivePoint = channel->GetInsertReturnPoint(point);
        unassigned.mSendPoint = Points().GetSendPoint(SOURCE_MUTED_CHANNEL, 0);
        QList<sASRPMTask> tasks{clear, unassigned};
        if (cChannel* right = channel->GetPairedChannel()) {
            clear.mSendPoint = right->GetInsertSendPoint(point);
            unassigned.mReceivePoint = right->GetInsertReturnPoint(point);
            tasks << clear << unassigned;
        }
        Points().PerformTasks(tasks);
        if (!mPatched.contains(channel))
            mPatched.append(channel);
        SettleAll();
    }
    // A value arriving at a surface object from the network, as the surface's hardware sets it.
    static void SetSurface(const char* name, UBYTE value) { SetSurfaceParameter(name, 0x1000, value); }
    static void SetSurfaceParameter(const char* name, UWORD parameter, UBYTE value)
    {
        const cNetObject* object = RackObject(name);
        ASSERT_NE(object, nullptr) << name;
        cKVNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = object->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        message.SetDataBufferUBYTE(value, 0);
        SyscallSendMessage(message);
        SettleAll();
    }
    int Surface(const char* name, UWORD parameter = 0x1000)
    {
        const std::vector<UBYTE> bytes = RackParameter(name, parameter);
        return bytes.empty() ? -1 : bytes[0];
    }
    cInsertsInForm* Form() const { return mPopup->GetInsertsInForm(); }
    cInsertSummaryWidget* SummaryA() const { return Form()->InsertASummary(); }
    cInsertSummaryWidget* SummaryB() const { return Form()->InsertBSummary(); }
    QList<QWidget*> GlobalLayer() const { return Dialog().GlobalLayout()->LayerWidgets(UI_LAYER_13); }
    // Selected on the surface, whose channel selector carries the insert flags, and in the UI.
    static void SelectAndSettle(cChannel* channel)
    {
        if (channel != nullptr) {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = System().Surface().GetBankSwitcherManager();
            const sChannelStripKey& key = channel->GetChannelStripKey();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(key.mChannelStripType,
                                                                             key.mChannelStripTypeNumber));
        }
        Select(channel);
        SettleAll();
    }

    QPointer<cInsertsInPopup> mPopup;
    QList<cChannel*> mPatched;
};

TEST_F(InsertsInPopupTest, TheInsertKeyOpensThePopupSizedToTheChannelsInserts)
{
    SelectAndSettle(Channel(CST_INPUT, 0));
    Patch(Channel(CST_INPUT, 0), cChannel::INSERT_B, {{LOCAL_OUTPUT_TARGET, 2}, kNone, {SOURCE_LOCAL_INPUT, 2}, kUnassigned});
    SetSurface(kInsertKey, 1);
    ASSERT_TRUE(mPopup->IsDisplaying());
    EXPECT_TRUE(GlobalLayer().contains(mPopup.data()));
    EXPECT_EQ(mPopup->geometry(), QRect(352, 274, 320, 220)) << "centred on the screen";
    EXPECT_EQ(SummaryA()->GetTitle(), QStringLiteral("Insert A"));
    EXPECT_EQ(SummaryB()->GetTitle(), QStringLiteral("Insert B"));
    EXPECT_TRUE(SummaryB()->isVisibleTo(Form()));
    EXPECT_EQ(Form()->GetTitle(), QStringLiteral("%1 Inserts").arg(Channel(CST_INPUT, 0)->ShortName()));
    SavePicture(&Dialog(), "inserts-in-popup-input");

    SelectAndSettle(Channel(CST_MONO_GROUP, 0));
    EXPECT_EQ(mPopup->geometry(), QRect(432, 274, 160, 220));
    EXPECT_EQ(SummaryA()->GetTitle(), QStringLiteral("Insert"));
    EXPECT_FALSE(SummaryB()->isVisibleTo(Form()));
    EXPECT_EQ(SummaryB()->GetChannel(), nullptr) << "insert B follows inputs only";
    SavePicture(&Dialog(), "inserts-in-popup-mix");

    // A press outside closes it and turns the key off.
    mPopup->ExternalCloseRequest(QPoint(5, 5));
    SettleAll();
    EXPECT_FALSE(mPopup->IsDisplaying());
    EXPECT_FALSE(GlobalLayer().contains(mPopup.data()));
    EXPECT_EQ(Surface(kInsertKey), 0);
}

TEST_F(InsertsInPopupTest, AChannelWithoutInsertsKeepsItHiddenAndTurnsTheKeyOff)
{
    for (cChannel* channel : {Channel(CST_DCA, 0), Channel(CST_FX_RETURN, 0), static_cast<cChannel*>(nullptr)}) {
        SelectAndSettle(channel);
        SetSurface(kInsertKey, 1);
        EXPECT_FALSE(mPopup->IsDisplaying()) << (channel != nullptr ? qPrintable(channel->ShortName()) : "none");
        EXPECT_FALSE(GlobalLayer().contains(mPopup.data()));
        EXPECT_EQ(Surface(kInsertKey), 0);
    }
    // Shown on an input, a DCA selected closes it.
    SelectAndSettle(Channel(CST_INPUT, 3));
    SetSurface(kInsertKey, 1);
    ASSERT_TRUE(mPopup->IsDisplaying());
    SelectAndSettle(Channel(CST_DCA, 1));
    EXPECT_FALSE(mPopup->IsDisplaying());
    EXPECT_FALSE(GlobalLayer().contains(mPopup.data()));
    EXPECT_EQ(Surface(kInsertKey), 0);
}

TEST_F(InsertsInPopupTest, DeletedWhileShownItLeavesNoLayerEntry)
{
    SelectAndSettle(Channel(CST_INPUT, 0));
    SetSurface(kInsertKey, 1);
    ASSERT_TRUE(GlobalLayer().contains(mPopup.data()));
    // Opened again while it shows: still one entry, one overlay.
    mPopup->Open();
    SetSurface(kInsertKey, 0);
    SetSurface(kInsertKey, 1);
    EXPECT_EQ(GlobalLayer().size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Dialog().findChildren<cBlockingOverlay*>().size(), 1);
    delete mPopup.data();
    EXPECT_TRUE(GlobalLayer().isEmpty());
    // The key's and LEDs' objects went with it: the surface's key works on without them.
    SetSurface(kInsertKey, 1);
    SetSurface(kInsertKey, 0);
}

// What a summary shows for each kind of patch of input 2's insert A.
TEST_F(InsertsInPopupTest, TheSummaryTellsWhatAnInsertIsPatchedTo)
{
    cChannel* input = Channel(CST_INPUT, 1);
    ASSERT_FALSE(input->IsStereo());
    SelectAndSettle(input);
    // Unit 4 runs an effect, whose logo the summary shows.
    cFXUnit& unit = *Holder().GetFXRack()->GetFXUnit(3);
    const eIFXDSPProgType program = unit.GetIFXDSPProgType();
    {
        cMessagesPollLocker lock;
        unit.UpdateProgramType(IFX_PROG_HALL);
    }
    const struct
    {
        const char* mName;
        sInsert mInsert;
        QString mDescription;
        bool mLogo;
        bool mSendLogo;
        QString mPort;
    } cases[] = {
        {"unpatched", {kNone, kNone, kUnassigned, kUnassigned}, QStringLiteral("Unassigned"), false, false, ""},
        {"FX unit 4", {{FX_UNIT_INPUT_TARGET, 6}, {FX_UNIT_INPUT_TARGET, 7}, {SOURCE_FX_RETURN, 6}, {SOURCE_FX_RETURN, 7}},
         QStringLiteral("FX Unit 4"), true, false, ""},
        {"Tessa 6", {{DYNAMICS_UNIT_INPUT_TARGET, 5}, kNone, {SOURCE_DYNAMICS_UNIT, 5}, kUnassigned},
         QStringLiteral("Tessa: 6"), true, false, ""},
        {"Korvo sockets", {{LOCAL_OUTPUT_TARGET, 4}, kNone, {SOURCE_LOCAL_INPUT, 4}, kUnassigned},
         QStringLiteral("Korvo"), true, false, ""},
        {"Korvo out, surface in", {{LOCAL_OUTPUT_TARGET, 4}, kNone, {SOURCE_VLX_INPUT, 2}, kUnassigned},
         QStringLiteral("Korvo/Surface!"), true, true, ""},
        {"Korvo I/O port 2", {{IO_PORT_2_OUTPUT_TARGET, 3}, kNone, {SOURCE_IO_PORT_2_INPUT, 3}, kUnassigned},
         QStringLiteral("Korvo"), true, false, "2"},
    };
    for (const auto& c : cases) {
        Patch(input, cChannel::INSERT_A, c.mInsert);
        EXPECT_EQ(SummaryA()->CheckFullAssignment(), c.mLogo) << c.mName;
        EXPECT_EQ(SummaryA()->Description()->GetText(), c.mDescription) << c.mName;
        EXPECT_EQ(SummaryA()->Logo()->isVisibleTo(SummaryA()), c.mLogo) << c.mName;
        EXPECT_EQ(SummaryA()->SendLogo()->isVisibleTo(SummaryA()), c.mSendLogo) << c.mName;
        if (c.mLogo) {
            EXPECT_EQ(SummaryA()->IOPortNumber()->GetText(), c.mPort) << c.mName;
        }
        EXPECT_EQ(SummaryA()->InSwitch()->isVisibleTo(SummaryA()), c.mLogo) << c.mName;
        if (c.mDescription == QLatin1String("Korvo/Surface!"))
            SavePicture(SummaryA(), "insert-summary-sockets");
        if (c.mDescription == QLatin1String("FX Unit 4"))
            SavePicture(SummaryA(), "insert-summary-fx");
        if (c.mDescription == QLatin1String("Tessa: 6"))
            SavePicture(SummaryA(), "insert-summary-tessa");
    }
    // The unit's type change refreshes the logo.
    Patch(input, cChannel::INSERT_A, cases[1].mInsert);
    ASSERT_EQ(SummaryA()->GetFXUnit(), &unit);
    const QImage hall = SummaryA()->Logo()->grab().toImage();
    {
        cMessagesPollLocker lock;
        unit.UpdateProgramType(IFX_PROG_FLANGER);
    }
    SettleAll();
    EXPECT_NE(SummaryA()->Logo()->grab().toImage(), hall);
    {
        cMessagesPollLocker lock;
        unit.UpdateProgramType(program);
    }
}

// Inputs 5 and 6 as a stereo pair, on the UI's channels; the rack's mono inputs come back after.
TEST_F(InsertsInPopupTest, AStereoInsertNeedsBothSendsAndNamesBothTessaUnits)
{
    cChannelManager& channels = *Holder().GetChannelManager();
    const sInputConfigurationSettings mono = channels.CurrentInputConfiguration();
    sInputConfigurationSettings stereo = mono;
    stereo.mIsStereo[2] = 1;
    channels.NewInputConfiguration(stereo);
    SettleAll();
    cChannel* left = Channel(CST_INPUT, 4);
    ASSERT_TRUE(left->IsStereo());
    ASSERT_NE(left->GetPairedChannel(), nullptr);
    SelectAndSettle(left);

    const struct
    {
        const char* mName;
        sInsert mInsert;
        bool mFull;
        QString mDescription;
    } cases[] = {
        {"Tessa pair 5 and 6",
         {{DYNAMICS_UNIT_INPUT_TARGET, 4}, {DYNAMICS_UNIT_INPUT_TARGET, 5}, {SOURCE_DYNAMICS_UNIT, 4}, {SOURCE_DYNAMICS_UNIT, 5}},
         true, QStringLiteral("Tessa: 5/6")},
        {"left send only", {{LOCAL_OUTPUT_TARGET, 10}, kNone, {SOURCE_LOCAL_INPUT, 10}, {SOURCE_LOCAL_INPUT, 11}}, false, {}},
        {"right send on the surface",
         {{LOCAL_OUTPUT_TARGET, 10}, {VLX_OUTPUT_TARGET, 3}, {SOURCE_LOCAL_INPUT, 10}, {SOURCE_LOCAL_INPUT, 11}}, true,
         QStringLiteral("Korvo/Surface!")},
    };
    for (const auto& c : cases) {
        Patch(left, cChannel::INSERT_A, c.mInsert);
        EXPECT_EQ(SummaryA()->CheckFullAssignment(), c.mFull) << c.mName;
        if (c.mFull)
            EXPECT_EQ(SummaryA()->Description()->GetText(), c.mDescription) << c.mName;
        else
            EXPECT_FALSE(SummaryA()->Logo()->isVisibleTo(SummaryA())) << c.mName;
    }
    Unpatch(left, cChannel::INSERT_A);
    channels.NewInputConfiguration(mono);
    SettleAll();
}

TEST_F(InsertsInPopupTest, APatchedSendWithoutReturnReadsPartiallyAssigned)
{
    cChannel* input = Channel(CST_INPUT, 2);
    SelectAndSettle(input);
    Patch(input, cChannel::INSERT_A, {{LOCAL_OUTPUT_TARGET, 6}, kNone, kUnassigned, kUnassigned});
    EXPECT_FALSE(SummaryA()->CheckFullAssignment());
    // The surface reports the point as assigned.
    SetSurfaceParameter(kSelector, 0x102A, 1);
    ASSERT_TRUE(SummaryA()->GetAssigned());
    SummaryA()->UpdateLogo();
    EXPECT_EQ(SummaryA()->Description()->GetText(), QStringLiteral("Partially\nAssigned!"));
    EXPECT_TRUE(SummaryA()->InSwitch()->isVisibleTo(SummaryA()));
    EXPECT_FALSE(SummaryA()->Logo()->isVisibleTo(SummaryA()));
    SavePicture(SummaryA(), "insert-summary-partial");
    SetSurfaceParameter(kSelector, 0x102A, 0);
}

TEST_F(InsertsInPopupTest, TheSurfacesInsertLEDsFollowTheInserts)
{
    cChannel* input = Channel(CST_INPUT, 4);
    SelectAndSettle(input);
    EXPECT_EQ(Surface(kInLED), 0);
    EXPECT_EQ(Surface(kAssignedLED), 0);
    // Insert B alone, patched and in: both LEDs light.
    Patch(input, cChannel::INSERT_B, {{LOCAL_OUTPUT_TARGET, 8}, kNone, {SOURCE_LOCAL_INPUT, 8}, kUnassigned});
    EXPECT_TRUE(SummaryB()->GetAssigned());
    EXPECT_FALSE(SummaryA()->GetAssigned());
    EXPECT_EQ(Surface(kAssignedLED), 1);
    EXPECT_EQ(Surface(kInLED), SummaryB()->GetIn() ? 1 : 0);
    EXPECT_TRUE(SummaryB()->GetIn()) << "a new insert is switched in";
    // Insert B bypassed: the in LED goes off, the assigned LED stays.
    SummaryB()->InSwitch()->SetState(1);
    Q_EMIT SummaryB()->InSwitchStateChanged();
    SettleAll();
    EXPECT_EQ(Surface(kInLED), 0);
    EXPECT_EQ(Surface(kAssignedLED), 1);
    SummaryB()->InSwitch()->SetState(0);
    Q_EMIT SummaryB()->InSwitchStateChanged();
    SettleAll();
    // A channel without inserts: both off.
    SelectAndSettle(Channel(CST_DCA, 0));
    EXPECT_EQ(Surface(kInLED), 0);
    EXPECT_EQ(Surface(kAssignedLED), 0);
}

TEST_F(InsertsInPopupTest, LocationsOutsideTheListShowNothing)
{
    const struct
    {
        int mLocation;
        const char* mDescription;
        const char* mPort;
    } cases[] = {{0, "Surface", ""},  {1, "", ""},       {4, "Surface", "5"}, {8, "", ""},  {9, "Korvo", "1"},
                 {11, "Korvo", "3"}, {12, "", ""},      {15, "", ""},        {16, "", ""}, {-1, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(SummaryA()->GetShortLocationDescription(c.mLocation), QString::fromLatin1(c.mDescription)) << c.mLocation;
        EXPECT_EQ(SummaryA()->GetIOPortNumber(c.mLocation), QString::fromLatin1(c.mPort)) << c.mLocation;
        EXPECT_EQ(SummaryA()->GetPixmapForLocation(c.mLocation, true).isNull(), *c.mDescription == '\0') << c.mLocation;
    }
    // The two local locations tell the output from the input connector.
    EXPECT_NE(SummaryA()->GetPixmapForLocation(5, true).toImage(), SummaryA()->GetPixmapForLocation(5, false).toImage());
    EXPECT_EQ(SummaryA()->GetPixmapForLocation(9, true).toImage(), SummaryA()->GetPixmapForLocation(9, false).toImage());
}

} // namespace
