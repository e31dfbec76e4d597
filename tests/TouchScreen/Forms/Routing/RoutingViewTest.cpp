#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "TouchScreen/Forms/Routing/RoutingSendData5P1.h"

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TestUserLogin.h"
#include "tests/TouchScreen/Forms/Routing/RoutingViewSuite.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QUrl>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QStringListModel>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

constexpr const char* kInputMixer = "Input Mixer";

// Every link a rack object's parameters hold, counted over its inform lists.
SLONG LinksOf(const cNetObject* object)
{
    if (object == nullptr)
        return 0;
    SLONG links = 0;
    for (UWORD i = 0; i < object->GetNumberOfParameters(); ++i)
        links += object->GetNumberOfInformListItems(UWORD(PARAMETER_BASE + i));
    return links;
}

TEST(RoutingTypes, EachStripTypeShowsItsKindOfRouting)
{
    const cRoutingType::eRoutingType expected[] = {
        cRoutingType::None,  cRoutingType::Input,  cRoutingType::Group,  cRoutingType::Group,
        cRoutingType::Mix,   cRoutingType::Mix,    cRoutingType::Mix,    cRoutingType::Mix,
        cRoutingType::Main,  cRoutingType::None,   cRoutingType::Matrix, cRoutingType::Matrix,
        cRoutingType::Input, cRoutingType::DCA,    cRoutingType::Monitor, cRoutingType::Monitor,
    };
    for (int strip = 0; strip < 16; ++strip)
        EXPECT_EQ(cRoutingType::FromStripType(strip), expected[strip]) << strip;
    for (int strip : {-1, 16, 17, 255})
        EXPECT_EQ(cRoutingType::FromStripType(strip), cRoutingType::None) << strip;
    EXPECT_EQ(cRoutingType::RoutingTypeFromChannel(nullptr), cRoutingType::None);

    const sRoutingParams::eChannelType classes[] = {sRoutingParams::NONE, sRoutingParams::INPUT, sRoutingParams::GROUP,
                                                    sRoutingParams::MAIN, sRoutingParams::AUX,   sRoutingParams::MATRIX,
                                                    sRoutingParams::DCA,  sRoutingParams::PAFL};
    for (int type = 0; type < 8; ++type)
        EXPECT_EQ(cRoutingType::ChannelClass(type), classes[type]) << type;
    EXPECT_EQ(cRoutingType::ChannelClass(8), sRoutingParams::NONE);
    EXPECT_EQ(cRoutingType::ChannelClass(-3), sRoutingParams::NONE);
}

// The rows and the view are each case's own on one offline system. Every case removes what it
// links and leaves input 1 selected.
class RoutingViewTest : public cRoutingViewSuite
{
protected:
    ~RoutingViewTest() override
    {
        if (mView != nullptr)
            mView->hide();
        Select(Channel(CST_INPUT, 0));
        SettleBuilder();
        mHost.reset();
        SettleAll();
    }
    // Until the system builder has made every link queued.
    static void SettleBuilder()
    {
        for (int round = 0; round < 500; ++round) {
            SettleAll();
            cSystemBuilder* builder = gSystemBuilder.Load();
            if (builder == nullptr || !builder->IsBusy())
                return;
        }
    }
    // A mixer configuration sent to the rack's identity as the set-up form sends it.
    static void SendMixerConfiguration(const sMixerConfigurationSettings& settings)
    {
        const UWORD length = sMixerConfigurationSettings::GetKVNetMessageLength();
        cKVNetMessage message(UWORD(length + 1));
        settings.PackKVNetMessage(message, 0);
        message.SetDataBufferUBYTE(0, length);
        cRKBoxTestRack& rack = System().Rack();
        PostToObject(rack.System(), *rack.Root().GetIdentification(), cRKIdentification::kSetMixerConfiguration,
                     std::vector<UBYTE>(message.GetDataBufferPointer(), message.GetDataBufferPointer() + length + 1));
        rack.DeliverAll();
        System().PassReportsToTheHolder();
        SettleBuilder();
    }
    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static cChannelManager* Channels() { return Holder().GetChannelManager(); }
    static const cRoutingManager& Routing() { return *Holder().GetRoutingManager(); }
    static void ToRack(const char* name, UWORD parameter, const std::vector<UBYTE>& payload)
    {
        const cNetObject* object = RackObject(name);
        ASSERT_NE(object, nullptr);
        PostToObject(System().Rack().System(), *object, parameter, payload);
        SettleAll();
    }
    static SLONG Links(const char* name, UWORD parameter)
    {
        const cNetObject* object = RackObject(name);
        return object != nullptr ? object->GetNumberOfInformListItems(parameter) : -1;
    }
    // The links of every rack object the routing screen links to.
    static SLONG RoutingLinks()
    {
        SLONG links = 0;
        for (const char* name : {"Input Mixer", "FX Return Mixer", "Mix Mixer", "FX Send Mixer", "DCA Levels and Mutes",
                                 "Monitor Mixer", "Input to Matrix Proxy", "Global Direct Outputs"})
            links += LinksOf(FindRackObject(name));
        return links;
    }
    // Without failing for an object this rack does not have.
    static const cNetObject* FindRackObject(const char* name) { return gRegistryRouter->FindObjectByName(name); }
    // The rack parameter of the pair's record, as the routing manager names it.
    struct sTarget
    {
        char mObject[128];
        UWORD mLevel;
        UWORD mOn;
    };
    static sTarget TargetOf(const cChannel* selected, const cChannel* row, bool destinationRow)
    {
        sTarget target{};
        const sRoutingParams record = Routing().GetRoutingInfo(selected, row);
        const int offset = destinationRow ? record.GetParamOffset(row, selected, target.mObject)
                                          : record.GetParamOffset(selected, row, target.mObject);
        target.mLevel = record.mLevelParam != 0 ? UWORD(record.mLevelParam + offset) : 0;
        target.mOn = record.mOnParam != 0 ? UWORD(record.mOnParam + offset) : 0;
        return target;
    }
    void MakeView()
    {
        mHost = std::make_unique<QWidget>();
        mHost->resize(790, 600);
        mView = new cRoutingQuickWidget(Screen(), mHost.get());
        SettleAll();
    }
    void ShowView()
    {
        mHost->show();
        mView->show();
        SettleBuilder();
    }
    void HideView()
    {
        mView->hide();
        SettleBuilder();
    }

    std::unique_ptr<QWidget> mHost;
    cRoutingQuickWidget* mView = nullptr;
};

// What the issue asks of a send row: input 1's send to aux 1 written and read at the parameter
// the routing manager's record names.
TEST_F(RoutingViewTest, ASendLevelRowWritesAndFollowsTheRacksSendParameter)
{
    cChannel* input = Channel(CST_INPUT, 0);
    cChannel* aux = Channels()->GetChannels(CST_MONO_AUX).value(0);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(aux, nullptr);
    const sTarget target = TargetOf(input, aux, true);
    ASSERT_STREQ(target.mObject, kInputMixer);
    ASSERT_NE(target.mLevel, 0);

    cRoutingSendData row("Out", aux, cRoutingType::Input, Screen(), nullptr);
    EXPECT_EQ(row.objectName(), QStringLiteral("Pr Routing Send Out 1 4.0"));
    EXPECT_FALSE(row.hasLevel());
    QSignalSpy hasLevel(&row, &cRoutingSendData::hasLevelChanged);
    const SLONG before = Links(kInputMixer, target.mLevel);
    {
        cMessagesPollLocker lock;
        row.Link(input, cRoutingSendData::kMakeLink);
    }
    EXPECT_TRUE(row.hasLevel()) << "the flag changes before the rack's value arrives";
    EXPECT_EQ(hasLevel.count(), 1);
    EXPECT_FALSE(row.hasPan()) << "a mono aux takes no pan";
    SettleAll();
    EXPECT_EQ(Links(kInputMixer, target.mLevel), before + 1);
    EXPECT_STREQ(row.RackObjectName(), kInputMixer);
    const sRoutingParams record = Routing().GetRoutingInfo(input, aux);

    const std::vector<UBYTE> kept = RackParameter(kInputMixer, target.mLevel);
    row.LevelBackend()->SetNetworkValue(0x7000);
    SettleAll();
    EXPECT_EQ(RackParameter(kInputMixer, target.mLevel), WordBytes(0x7000));
    ToRack(kInputMixer, target.mLevel, WordBytes(0x6200));
    EXPECT_EQ(row.LevelBackend()->NetworkValue(), 0x6200) << "a rack change moves the row's level";
    // The bottom of the range is off, the top +10 dB.
    EXPECT_EQ(row.LevelBackend()->Range(), UWORD(0x8A00 - 0x5800));
    EXPECT_EQ(row.PanBackend()->Range(), UWORD(74));

    ToRack(kInputMixer, target.mLevel, kept);
    {
        cMessagesPollLocker lock;
        row.Link(input, cRoutingSendData::kRemoveLink);
    }
    SettleAll();
    EXPECT_EQ(Links(kInputMixer, target.mLevel), before) << "removal names the same parameters";
}

// A DCA membership has an on switch and nothing else; a send into a stereo aux or a main
// has a pan.
TEST_F(RoutingViewTest, RowsShowOnlyTheControlsTheirRelationHas)
{
    cChannel* input = Channel(CST_INPUT, 2);
    cChannel* dca = Channel(CST_DCA, 1);
    ASSERT_NE(dca, nullptr);
    const sTarget membership = TargetOf(dca, input, false);
    ASSERT_EQ(membership.mLevel, 0);
    ASSERT_NE(membership.mOn, 0);

    cRoutingSendData row("DCA", input, cRoutingType::DCA, Screen(), nullptr);
    const SLONG before = Links(membership.mObject, membership.mOn);
    {
        cMessagesPollLocker lock;
        row.Link(dca, cRoutingSendData::kMakeLink);
    }
    SettleAll();
    EXPECT_FALSE(row.hasLevel());
    EXPECT_FALSE(row.hasPrePost());
    EXPECT_EQ(Links(membership.mObject, membership.mOn), before + 1) << "send on links without a level";

    QSignalSpy sendOn(&row, &cRoutingSendData::sendOnChanged);
    const bool on = row.sendOn();
    row.setSendOn(on);
    EXPECT_EQ(sendOn.count(), 0) << "the same state sends nothing";
    {
        cMessagesPollLocker lock;
        row.Link(dca, cRoutingSendData::kRemoveLink);
    }
    SettleAll();
    EXPECT_EQ(Links(membership.mObject, membership.mOn), before);

    cChannel* main = Channels()->GetChannels(CST_MAIN).value(0);
    ASSERT_NE(main, nullptr);
    cRoutingSendData toMain("Out", main, cRoutingType::Input, Screen(), nullptr);
    {
        cMessagesPollLocker lock;
        toMain.Link(input, cRoutingSendData::kMakeLink);
    }
    EXPECT_EQ(toMain.hasPan(), Routing().GetRoutingInfo(input, main).mPanParam != 0) << "a main takes a pan";
    {
        cMessagesPollLocker lock;
        toMain.Link(input, cRoutingSendData::kRemoveLink);
    }
    SettleAll();
}

TEST_F(RoutingViewTest, ASurroundRowLinksTheSourceInputsPositionAndNoPan)
{
    cChannel* main = Channels()->GetChannels(CST_MAIN).value(0);
    ASSERT_NE(main, nullptr);
    for (int n : {0, 5, 31}) {
        SCOPED_TRACE(n);
        cChannel* input = Channel(CST_INPUT, n);
        ASSERT_NE(input, nullptr);
        cRoutingSendData5P1 row("Out", main, cRoutingType::Input, Screen(), nullptr);
        const UWORD x = UWORD(0x3200 + n);
        const UWORD mode = UWORD(0x3300 | n);
        const SLONG beforeX = Links(kInputMixer, x);
        const SLONG beforeMode = Links(kInputMixer, mode);
        const std::vector<UBYTE> keptX = RackParameter(kInputMixer, x);
        {
            cMessagesPollLocker lock;
            row.Link(input, cRoutingSendData::kMakeLink);
        }
        SettleAll();
        EXPECT_FALSE(row.hasPan()) << "the surround position replaces the pan";
        EXPECT_TRUE(row.is5P1());
        EXPECT_EQ(Links(kInputMixer, mode), beforeMode + 1);
        ToRack(kInputMixer, x, WordBytes(40));
        EXPECT_EQ(row.SurroundXBackend()->NetworkValue(), 40) << "the input's surround X reaches the row";
        ToRack(kInputMixer, x, keptX);
        {
            cMessagesPollLocker lock;
            row.Link(input, cRoutingSendData::kRemoveLink);
        }
        SettleAll();
        EXPECT_EQ(Links(kInputMixer, x), beforeX);
        EXPECT_EQ(Links(kInputMixer, mode), beforeMode);
    }
    EXPECT_EQ(cRoutingSendData5P1::SurroundModeDescriptions(),
              (QStringList{QStringLiteral("LR"), QStringLiteral("LCR"), QStringLiteral("LCR+")}));
}

// A group over the filtered rows of FX channels counts only those shown, and follows a channel
// showing or hiding at once.
TEST_F(RoutingViewTest, AGroupOfHiddenRowsCountsNoneUntilOneShows)
{
    const QList<cChannel*> returns = Channels()->GetChannels(CST_FX_RETURN);
    ASSERT_FALSE(returns.isEmpty());
    RoutingModel model;
    for (cChannel* channel : returns)
        model.append(new cRoutingSendData("In", channel, cRoutingType::Mix, Screen(), &model));
    cRoutingModelProxy proxy;
    proxy.setSourceModel(&model);
    cRoutingGroup group(QStringLiteral("FX"), &proxy, nullptr);
    int hidden = 0;
    for (cChannel* channel : returns)
        hidden += channel->isHiddenFX() ? 1 : 0;
    EXPECT_EQ(proxy.count(), returns.size() - hidden);
    EXPECT_EQ(group.number(), proxy.count());

    cChannel* first = returns.first();
    const bool wasHidden = first->isHiddenFX();
    QSignalSpy rowCount(&proxy, &cRoutingModelProxy::rowCountChanged);
    QSignalSpy number(&group, &cRoutingGroup::numberChanged);
    first->IsShortFXReturnChangedSlot(wasHidden);
    ASSERT_NE(first->isHiddenFX(), wasHidden);
    EXPECT_EQ(proxy.count(), returns.size() - hidden + (wasHidden ? 1 : -1));
    EXPECT_GE(rowCount.count(), 1);
    EXPECT_GE(number.count(), 1);
    EXPECT_EQ(group.number(), proxy.count());
    first->IsShortFXReturnChangedSlot(!wasHidden);

    // Rows of any other kind of model are never shown.
    QStringListModel strings(QStringList{QStringLiteral("hidden"), QStringLiteral("shown")});
    cRoutingModelProxy other;
    other.setSourceModel(&strings);
    EXPECT_EQ(other.count(), 0);
    cRoutingModelProxy empty;
    EXPECT_EQ(empty.count(), 0);
}

// The destinations of an input, one group per kind of channel with the main first, each of
// the view's rows named for the GUI tests.
TEST_F(RoutingViewTest, TheViewGroupsAnInputsDestinationsByStripType)
{
    MakeView();
    RoutingGroupModel* groups = mView->routingDataOut();
    ASSERT_GT(groups->count(), 1);
    const QList<cRoutingGroup*> all = mView->AllOutputGroups()->toList();
    ASSERT_EQ(all.size(), groups->count());
    EXPECT_EQ(all.first()->name(), Channels()->GetChannels(CST_MAIN).first()->GetChannelTypeShortName());
    int visible = 0;
    for (int i = 0; i < groups->count(); ++i) {
        cRoutingGroup* group = groups->at(i);
        EXPECT_EQ(group->name(), all.at(i)->name());
        EXPECT_LE(group->number(), all.at(i)->number());
        visible += group->number();
        auto* rows = static_cast<RoutingModel*>(all.at(i)->unwrap());
        for (int r = 0; r < rows->count(); ++r)
            EXPECT_FALSE(rows->at(r)->objectName().isEmpty());
    }
    EXPECT_EQ(mView->outCount(), visible);
    EXPECT_EQ(mView->type(), cRoutingType::None);
    EXPECT_EQ(mView->title(), QStringLiteral("None"));
    EXPECT_EQ(mView->mHelpTag, QStringLiteral("Routing"));

    // Every channel is a member of a DCA or not: those rows are there for any channel.
    EXPECT_EQ(mView->dcas()->count(), Channels()->GetDCAChannels().size());

    // A tab without a model reads null; the QML treats it as empty.
    QSignalSpy dcaModel(mView, &cRoutingQuickWidget::routingDataForDCAChanged);
    mView->setDcaTabId(0);
    EXPECT_NE(mView->routingDataForDCA(), nullptr);
    mView->setDcaTabId(42);
    EXPECT_EQ(mView->routingDataForDCA(), nullptr);
    EXPECT_EQ(dcaModel.count(), 2);
}

// A kind of channel's sources are made when one of its channels is first shown, linked and
// showing the rack's value at once, and kept; the other kinds' wait.
TEST_F(RoutingViewTest, ASourceRowIsMadeWhenItsKindOfChannelIsFirstShown)
{
    MakeView();
    Select(Channel(CST_INPUT, 0));
    ShowView();
    ASSERT_EQ(mView->type(), cRoutingType::Input);
    for (const eRoutingType type : {cRoutingType::Group, cRoutingType::Main, cRoutingType::Mix, cRoutingType::Matrix})
        EXPECT_EQ(mView->InputsModel(type)->count(), 0) << type;
    EXPECT_EQ(mView->groupingsIn()->count(), 0);
    mView->setDcaTabId(1);
    ASSERT_NE(mView->routingDataForDCA(), nullptr);
    EXPECT_EQ(mView->routingDataForDCA()->count(), 0);

    // Input 1's send to aux 1, changed on the rack before the aux's screen was ever shown.
    cChannel* input = Channel(CST_INPUT, 0);
    cChannel* aux = Channels()->GetChannels(CST_MONO_AUX).value(0);
    ASSERT_NE(aux, nullptr);
    const sTarget target = TargetOf(input, aux, true);
    ASSERT_NE(target.mLevel, 0);
    const std::vector<UBYTE> kept = RackParameter(target.mObject, target.mLevel);
    ToRack(target.mObject, target.mLevel, WordBytes(0x6400));
    Select(aux);
    SettleBuilder();
    EXPECT_EQ(mView->type(), cRoutingType::Mix);
    RoutingModel* inputs = mView->routingDataInInputs();
    ASSERT_EQ(inputs->count(), Channels()->GetChannels(CST_INPUT).size());
    EXPECT_EQ(mView->FXReturnModel(cRoutingType::Mix)->count(), Channels()->GetChannels(CST_FX_RETURN).size());
    EXPECT_EQ(inputs->at(0)->LevelBackend()->NetworkValue(), 0x6400) << "the value the rack holds";
    EXPECT_EQ(mView->InputsModel(cRoutingType::Main)->count(), 0) << "a main's sources wait for a main";
    ToRack(target.mObject, target.mLevel, WordBytes(0x6600));
    EXPECT_EQ(inputs->at(0)->LevelBackend()->NetworkValue(), 0x6600) << "and follows it";

    cChannel* main = Channels()->GetChannels(CST_MAIN).value(0);
    ASSERT_NE(main, nullptr);
    Select(main);
    SettleBuilder();
    EXPECT_EQ(mView->type(), cRoutingType::Main);
    EXPECT_EQ(mView->routingDataInToMainInputs()->count(), Channels()->GetChannels(CST_INPUT).size());
    EXPECT_EQ(mView->InputsModel(cRoutingType::Matrix)->count(), 0);

    // A DCA's tabs list the channels it may control.
    cChannel* dca = Channels()->GetDCAChannels().value(0);
    ASSERT_NE(dca, nullptr);
    Select(dca);
    SettleBuilder();
    EXPECT_EQ(mView->type(), cRoutingType::DCA);
    EXPECT_GT(mView->routingDataForDCA()->count(), 0);

    const cRoutingSendData* first = inputs->at(0);
    Select(aux);
    SettleBuilder();
    EXPECT_EQ(inputs->at(0), first) << "made once";
    EXPECT_EQ(inputs->count(), Channels()->GetChannels(CST_INPUT).size());
    ToRack(target.mObject, target.mLevel, kept);
}

// The links follow the screen: none while hidden, the selected channel's while shown, none
// again once hidden.
TEST_F(RoutingViewTest, OnlyAShownViewLinksTheSelectedChannel)
{
    MakeView();
    const SLONG baseline = RoutingLinks();
    constexpr const char* kDirectOut = "Direct Output, Input Channel 01";
    const SLONG directOut = Links(kDirectOut, 0x1001);
    cChannel* input = Channel(CST_INPUT, 0);
    Select(Channel(CST_INPUT, 1));
    Select(input);
    SettleAll();
    EXPECT_EQ(mView->LinkedChannel(), nullptr);
    EXPECT_EQ(RoutingLinks(), baseline) << "a hidden screen links nothing";

    QSignalSpy current(mView, &cRoutingQuickWidget::currentChannelChanged);
    ShowView();
    EXPECT_EQ(mView->LinkedChannel(), input);
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(mView->type(), cRoutingType::Input);
    EXPECT_EQ(mView->title(), input->GetName());
    EXPECT_EQ(mView->subtitle(),
              QStringLiteral("%1 %2").arg(input->GetChannelTypeShortName(), input->GetChannelNumberString()));
    EXPECT_EQ(mView->mHelpSubTag, QStringLiteral("RoutingInput"));
    EXPECT_GT(RoutingLinks(), baseline);
    EXPECT_EQ(Links(kDirectOut, 0x1001), directOut + 1);
    EXPECT_TRUE(mView->quickWidgetVisible());

    // An FX return shows its destinations but has no direct output.
    cChannel* fxReturn = Channel(CST_FX_RETURN, 0);
    ASSERT_NE(fxReturn, nullptr);
    Select(fxReturn);
    SettleAll();
    EXPECT_EQ(mView->LinkedChannel(), fxReturn);
    EXPECT_EQ(mView->type(), cRoutingType::Input);
    EXPECT_EQ(Links(kDirectOut, 0x1001), directOut);

    HideView();
    EXPECT_EQ(mView->LinkedChannel(), nullptr);
    EXPECT_EQ(mView->currentChannel(), nullptr);
    EXPECT_EQ(RoutingLinks(), baseline) << "hiding removes every link";
    EXPECT_FALSE(mView->quickWidgetVisible());
}

// The rack's configuration is changed to have stereo auxes and a 5.1 main: the next case gets a
// system of its own.
TEST_F(RoutingViewTest, AStereoAuxDrivesItsRightLegsSourceOneWay)
{
    LeaveANewSystem();
    MakeView();
    ShowView();
    QSignalSpy repopulated(mView, &cRoutingQuickWidget::followPanSettingsUpdated);
    sMixerConfigurationSettings mixer = cProjectUIUtility::CurrentMixerConfiguration();
    mixer.mNumberOfStereoAuxes = 2;
    mixer.mMainMixMode = MAIN_MIX_MODE_5_1;
    SendMixerConfiguration(mixer);
    ASSERT_GE(repopulated.count(), 1) << "the rows were built again, the follow-pan list read after them";
    ASSERT_EQ(Channels()->GetChannels(CST_STEREO_AUX).size(), 2);

    // In 5.1 the input's first main is a surround row, and so are the sources of a main.
    const cRoutingGroup* mains = mView->AllOutputGroups()->at(0);
    const auto* mainRows = static_cast<RoutingModel*>(mains->unwrap());
    ASSERT_GE(mainRows->count(), 1);
    EXPECT_TRUE(mainRows->at(0)->is5P1());
    Select(Channels()->GetChannels(CST_MAIN).value(0));
    SettleBuilder();
    ASSERT_GT(mView->routingDataInToMainInputs()->count(), 0);
    EXPECT_TRUE(mView->routingDataInToMainInputs()->at(0)->is5P1());
    Select(Channels()->GetChannels(CST_MONO_AUX).value(0));
    SettleBuilder();
    ASSERT_GT(mView->routingDataInInputs()->count(), 0);
    EXPECT_FALSE(mView->routingDataInInputs()->at(0)->is5P1());
    Select(Channel(CST_INPUT, 0));
    SettleBuilder();

    const cNetObject* list = FindRackObject(mView->AuxSendSourceBackend()->Driver()->GetObjectName());
    ASSERT_NE(list, nullptr);
    const SLONG listLinks = list->GetNumberOfInformListItems(0x1000);
    struct sCase
    {
        eChannelStripType mType;
        const char* mSide;
        SLONG mFromList;
    };
    for (const sCase& c : {sCase{CST_MONO_AUX, "", 1}, sCase{CST_STEREO_AUX, "Left", 2}}) {
        SCOPED_TRACE(c.mType);
        cChannel* aux = Channels()->GetChannels(c.mType).value(0);
        ASSERT_NE(aux, nullptr);
        const QByteArray name = QStringLiteral("Send Source Select, %1 %2 %3")
                                    .arg(aux->GetChannelTypeName())
                                    .arg(aux->Number() + 1, 2, 10, QLatin1Char('0'))
                                    .arg(QLatin1String(c.mSide))
                                    .toLatin1();
        const SLONG before = Links(name.constData(), 0x1000);
        Select(aux);
        SettleBuilder();
        EXPECT_EQ(mView->type(), cRoutingType::Mix);
        EXPECT_EQ(mView->mHelpSubTag, QStringLiteral("RoutingAuxOrFXSend"));
        EXPECT_TRUE(mView->currentChannelHasFollowPanAbility() == aux->IsStereo());
        EXPECT_EQ(Links(name.constData(), 0x1000), before + 1) << name.constData();
        // Both ways to the left (or only) leg; one way to the right leg.
        EXPECT_EQ(list->GetNumberOfInformListItems(0x1000), listLinks + c.mFromList);
    }
    Select(Channel(CST_INPUT, 0));
    SettleBuilder();
    EXPECT_EQ(list->GetNumberOfInformListItems(0x1000), listLinks);
}

// After the first, selections are queued: a burst ends in one relink of the last channel.
TEST_F(RoutingViewTest, ABurstOfSelectionsEndsInOneRelink)
{
    MakeView();
    Select(Channel(CST_INPUT, 0));
    ShowView();
    ASSERT_EQ(mView->LinkedChannel(), Channel(CST_INPUT, 0));
    const SLONG inputLinks = RoutingLinks();
    QSignalSpy current(mView, &cRoutingQuickWidget::currentChannelChanged);
    for (int n = 1; n <= 10; ++n)
        Select(Channel(CST_INPUT, n));
    Select(Channel(CST_INPUT, 0));
    Select(Channel(CST_DCA, 0));
    SettleAll();
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(mView->LinkedChannel(), Channel(CST_DCA, 0));
    EXPECT_EQ(mView->type(), cRoutingType::DCA);
    EXPECT_EQ(mView->mHelpSubTag, QStringLiteral("RoutingDCA"));

    // The follow-pan dialog's tag while it shows, then the channel's again.
    mView->setFollowPanDialogShowing(true);
    EXPECT_EQ(mView->mHelpSubTag, QStringLiteral("FollowMainPanDialog"));
    mView->setFollowPanDialogShowing(false);
    EXPECT_EQ(mView->mHelpSubTag, QStringLiteral("RoutingDCA"));

    Select(Channel(CST_INPUT, 0));
    SettleAll();
    EXPECT_EQ(RoutingLinks(), inputLinks) << "the DCA's links went with it";
    HideView();
}

TEST_F(RoutingViewTest, LosingChannelRoutingTellsTheScreen)
{
    MakeView();
    ASSERT_TRUE(mView->haveChannelAssignmentsPermission());
    QSignalSpy routing(mView, &cRoutingQuickWidget::haveChannelAssignmentsPermissionChanged);
    QSignalSpy audio(mView, &cRoutingQuickWidget::haveAudioPermissionChanged);
    tUserPermissions permissions = AllPermissions();
    permissions[27] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    SettleAll();
    EXPECT_FALSE(mView->haveChannelAssignmentsPermission());
    ASSERT_EQ(routing.count(), 1);
    EXPECT_FALSE(routing.first().first().toBool());
    EXPECT_TRUE(mView->haveDCAAssignmentsPermission());
    EXPECT_EQ(audio.count(), 0);
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    SettleAll();
    EXPECT_TRUE(mView->haveChannelAssignmentsPermission());
}

// A configuration change builds every row again and links the same channel again.
TEST_F(RoutingViewTest, ARebuildRelinksTheSameChannel)
{
    MakeView();
    cChannel* aux = Channels()->GetChannels(CST_MONO_AUX).value(0);
    ASSERT_NE(aux, nullptr);
    Select(aux);
    ShowView();
    const SLONG linked = RoutingLinks();
    RoutingModel* before = mView->routingDataInInputs();
    ASSERT_GT(before->count(), 0);
    const cRoutingSendData* firstRow = before->at(0);
    QSignalSpy repopulated(mView, &cRoutingQuickWidget::followPanSettingsUpdated);
    mView->InputConfigurationChanged();
    SettleAll();
    EXPECT_FALSE(mView->IsWaitingForBuilder());
    EXPECT_EQ(repopulated.count(), 0) << "an input configuration change leaves the follow-pan list";
    EXPECT_EQ(mView->routingDataInInputs(), before) << "the models stay, their rows are new";
    EXPECT_NE(before->at(0), firstRow);
    EXPECT_EQ(mView->LinkedChannel(), aux);
    EXPECT_EQ(RoutingLinks(), linked);
    ASSERT_NE(mView->FollowPanNetObject(), nullptr) << "the view makes its follow-pan settings itself";
    const cRoutingSendData* rebuiltRow = before->at(0);
    Q_EMIT cUIManagerHolder::Instance()->MixerConfigurationChanged(false);
    SettleAll();
    EXPECT_NE(before->at(0), rebuiltRow) << "a mixer configuration change builds the rows again";
    EXPECT_EQ(repopulated.count(), 1) << "the follow-pan list is read again once, after the rows";
    EXPECT_EQ(RoutingLinks(), linked);
    HideView();
}

// Selections arriving while the screen shows and hides, and the view going with links queued:
// nothing is left linked and nothing is used after it went (the sanitizer's tree runs this).
TEST_F(RoutingViewTest, AScreenHiddenMidRelinkLeavesNoLinks)
{
    MakeView();
    const SLONG baseline = RoutingLinks();
    ShowView();
    const QList<cChannel*> inputs = Channels()->GetChannels(CST_INPUT);
    const QList<cChannel*> auxes = Channels()->GetChannels(CST_MONO_AUX);
    for (int i = 0; i < 100; ++i) {
        Select(i % 3 == 0 ? auxes.value(i % auxes.size()) : inputs.value(i % inputs.size()));
        if (i % 10 == 4)
            QCoreApplication::processEvents();
        if (i == 50)
            mView->hide();
        if (i == 70)
            mView->show();
        if (i % 25 == 0)
            Settle();
    }
    mView->hide();
    SettleAll();
    EXPECT_EQ(mView->LinkedChannel(), nullptr);
    EXPECT_EQ(RoutingLinks(), baseline);

    mView->show();
    Select(Channel(CST_INPUT, 3));
    QCoreApplication::processEvents();
    mHost.reset();
    mView = nullptr;
    SettleAll();
    EXPECT_EQ(RoutingLinks(), baseline) << "the view's rows took their links with them";
}

// What the screen's QML reads: the routing types under the view's QML name, the view as
// "_parent", and its models as QML sees them.
TEST_F(RoutingViewTest, TheScreenReadsTheViewThroughQml)
{
    MakeView();
    // The mixes' sources, made once a mix has been shown.
    Select(Channels()->GetChannels(CST_MONO_AUX).value(0));
    ShowView();
    Select(Channel(CST_INPUT, 0));
    SettleBuilder();
    QQmlComponent component(cQQuickWidgetWithOwnContext::GetQmlEngine());
    component.setData("import QtQml 2.2\nimport KVItems 1.0\nQtObject {\n"
                      "  property int input: RoutingQuickWidget.Input\n"
                      "  property int dca: RoutingQuickWidget.DCA\n"
                      "  property int outCount: _parent.outCount\n"
                      "  property int groups: _parent.routingDataOut.count\n"
                      "  property string firstRow: _parent.routingDataInInputs.get(0).objectName\n"
                      "  property bool shownInput: _parent.type === RoutingQuickWidget.Input\n"
                      "  property int mixInputs: _parent.routingDataInInputs.count\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create(mView->Context()));
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("input").toInt(), int(cRoutingType::Input));
    EXPECT_EQ(object->property("dca").toInt(), int(cRoutingType::DCA));
    EXPECT_EQ(object->property("outCount").toInt(), mView->outCount());
    EXPECT_EQ(object->property("groups").toInt(), mView->routingDataOut()->count());
    EXPECT_EQ(object->property("firstRow").toString(), QStringLiteral("Pr Routing Send In 4 1.0"));
    EXPECT_TRUE(object->property("shownInput").toBool());
    EXPECT_EQ(object->property("mixInputs").toInt(), Channels()->GetChannels(CST_INPUT).size());
    // The groupings' list is known by its template name too.
    EXPECT_NE(QMetaType::type("QQmlObjectListModel<cMixGrouping>*"), int(QMetaType::UnknownType));
}

// Renaming the shown channel retitles the screen at once; renaming another channel does not.
TEST_F(RoutingViewTest, TheTitleFollowsTheShownChannelsName)
{
    MakeView();
    cChannel* shown = Channel(CST_INPUT, 0);
    cChannel* other = Channel(CST_INPUT, 1);
    Select(shown);
    ShowView();
    const QString shownName = shown->GetName();
    const QString otherName = other->GetName();
    QSignalSpy title(mView, &cRoutingQuickWidget::titleChanged);
    other->SetName(QStringLiteral("Choir"));
    SettleAll();
    EXPECT_EQ(title.count(), 0);
    shown->SetName(QStringLiteral("Lead Vox"));
    SettleAll();
    EXPECT_EQ(shown->GetName(), QStringLiteral("Lead Vox"));
    EXPECT_EQ(mView->title(), QStringLiteral("Lead Vox"));
    shown->SetName(shownName);
    other->SetName(otherName);
    SettleAll();
    EXPECT_EQ(mView->title(), shownName);
}

// The surround popup's large field shows its picture under the pan dot; the small field stays a
// plain square with its speaker markers.
TEST(SurroundFieldTest, TheLargeFieldShowsItsPicture)
{
    InitRoutingScreenResources();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\nimport \"qrc:/Routing\"\nRow {\n  spacing: 10\n"
                      "  SurroundField { objectName: \"large\"; width: 160; height: 160\n"
                      "    background: \"qrc:/qml/controls/images/SurroundBackgroundInverted.png\" }\n"
                      "  SurroundField { objectName: \"small\"; width: 68; height: 68 }\n}\n",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(root.get());
    auto picture = [&](const char* field) {
        QQuickItem* found = item->findChild<QQuickItem*>(QLatin1String(field));
        return found != nullptr ? found->findChild<QQuickItem*>(QStringLiteral("fieldBackground")) : nullptr;
    };
    ASSERT_NE(picture("large"), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture("large")->property("status").toInt() == 1; }, 2000))
        << "the picture is in the resources";
    EXPECT_TRUE(picture("large")->isVisible());
    EXPECT_FALSE(picture("small")->isVisible());
    EXPECT_EQ(picture("large")->property("sourceSize").toSize(), QSize(160, 160));
}

} // namespace
