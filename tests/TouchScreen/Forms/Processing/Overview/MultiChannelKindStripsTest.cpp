#include "TouchScreen/Forms/Processing/Overview/MultiChannelOverviewForm.h"

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/MultiChannelDCADriverHolder.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelDCAStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelFXStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelMonitorStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "TouchScreen/Forms/QMLFXImageProvider.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QColor>
#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The bank tab's DCA, FX and monitor strips on the offline rack and surface, in the window the
// program builds. The surface shows the FX returns and the monitors on layers of its right bank
// and no DCAs; a case that needs a DCA layer gives an empty layer the DCAs and takes them back.
class MultiChannelKindStripsTest : public cOfflineShellSuiteTest
{
protected:
    static constexpr UBYTE kFXLayer = 2;
    static constexpr UBYTE kMonitorLayer = 3;
    static constexpr UBYTE kEmptyLayer = 4;

    static void SetUpTestSuite()
    {
        // What the program's start-up registers and installs.
        RegisterTouchScreenMetaTypes();
        RegisterProcessingGraphsQmlTypes();
        static cSurfaceHardwareDiscoveryBase sSurfaceLayout;
        sSurfaceLayout.SetUnitType(UNIT_TYPE_VARO_A);
        cUIManagerHolder::SetBankSwitcherManagerMaker([] {
            cMessagesPollLocker lock;
            return std::shared_ptr<cUIBankSwitcherManager>(new cUIBankSwitcherManager(&sSurfaceLayout),
                                                           [](cUIBankSwitcherManager* client) {
                                                               cMessagesPollLocker deleting;
                                                               delete client;
                                                           });
        });
        cUIChannelSelectListener::InstallInUIManagerHolder();
        cUIManagerHolder::SetDCADriverHolderMaker([] { return std::make_shared<cMultiChannelDCADriverHolder>(); });
        // The FX strip's logo comes from the program's FX pictures, made with the holder.
        cFXImages::InstallInUIManagerHolder();
        InstallQMLImageProviders();
        cOfflineShellSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineShellSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetFXImagesMaker(nullptr);
    }

    ~MultiChannelKindStripsTest() override
    {
        if (cMultiChannelWidget* widget = mWidget) {
            Tick(widget);
            widget->HomePressed(1);
            Tick(widget);
        }
        SettleShell();
    }

    static cUIBankSwitcherManager* Banks() { return cUIManagerHolder::Instance()->GetBankSwitcherManager(); }
    static cChannelManager* Channels() { return cUIManagerHolder::Instance()->GetChannelManager(); }
    static cMultiChannelDCADriverHolder* DCAHolder()
    {
        return qobject_cast<cMultiChannelDCADriverHolder*>(cUIManagerHolder::Instance()->GetMultiChannelDCADriverHolder());
    }
    static void Tick(cMultiChannelWidget* widget) { widget->ReleaseUpdateThrottle(); }

    // The bank tab of the processing screen, showing the layer of the right bank.
    cMultiChannelWidget* ShowRightLayer(UBYTE layer)
    {
        SettleShell();
        if (cUIManagerHolder::Instance()->GetCurrentlySelectedChannel() == nullptr)
            Select(Channel(CST_INPUT, 0));
        SettleShell();
        if (ShownForm<cProcessingForm>() == nullptr) {
            if (Window().GetTFTState() == TFT_STATE_PROCESSING)
                PressScreenKey(TFT_STATE_SCENES);
            PressScreenKey(TFT_STATE_PROCESSING);
        }
        cProcessingForm* form = ShownForm<cProcessingForm>();
        if (form == nullptr)
            return nullptr;
        if (form->GetTabWidget()->GetActiveTab() != form->GetTab(cProcessingForm::TAB_BANK)) {
            cStyledTab* tab = form->GetTabBar()->GetStyledTab(form->GetTab(cProcessingForm::TAB_BANK));
            if (tab != nullptr)
                QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        }
        SettleShell();
        auto* bank = qobject_cast<cMultiChannelOverviewForm*>(form->GetBlockForm(cProcessingForm::FORM_BANK));
        mWidget = bank != nullptr ? bank->GetMultiChannelWidget() : nullptr;
        if (mWidget == nullptr)
            return nullptr;
        Tick(mWidget);
        Q_EMIT Banks()->BankSwitcherLayerPressed(BANK_RIGHT, layer, false);
        Tick(mWidget);
        SettleShell();
        return mWidget;
    }

    // The first slot showing a channel the test accepts, -1 when none.
    static int SlotOf(const cMultiChannelWidget* widget, bool (cChannel::*kind)() const)
    {
        for (int slot = 0; slot < cMultiChannelWidget::kNumberOfSlots; ++slot)
            if (const cChannel* channel = widget->GetSlotChannel(slot))
                if ((channel->*kind)())
                    return slot;
        return -1;
    }

    static QQuickItem* ItemNamed(QQuickItem* item, const QString& name)
    {
        if (item == nullptr)
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = ItemNamed(child, name))
                return found;
        return nullptr;
    }

    template <class tBackEnd>
    static tBackEnd* BackEndOf(cMultiChannelWidget* widget, const char* strip, int slot)
    {
        QQuickItem* item = ItemNamed(widget->rootObject(), QStringLiteral("%1 %2").arg(QLatin1String(strip)).arg(slot + 1));
        return item != nullptr ? item->findChild<tBackEnd*>() : nullptr;
    }

    // The rack object and parameter of a channel's routing switch to a DCA or a monitor.
    static std::pair<QByteArray, UWORD> RoutingSwitch(const cChannel* channel, const cChannel* to)
    {
        const sRoutingParams record = cUIManagerHolder::Instance()->GetRoutingManager()->GetRoutingInfo(channel, to);
        char object[128] = {};
        const int offset = record.GetParamOffset(channel, to, object);
        return {QByteArray(object), UWORD(record.mOnParam + offset)};
    }

    static void SetRackSwitch(const char* object, UWORD parameter, UBYTE value)
    {
        const cNetObject* rack = RackObject(object);
        ASSERT_NE(rack, nullptr) << object;
        PostToObject(System().Rack().System(), *rack, parameter, {value});
        SettleShell();
    }

    static void SavePicture(QWidget* widget, const char* name)
    {
        const QDir folder(QStringLiteral(PICTURES_DIR));
        folder.mkpath(QStringLiteral("."));
        EXPECT_TRUE(widget->grab().save(folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
    }

    QPointer<cMultiChannelWidget> mWidget;
};

// A DCA strip lists its members in the order the DCA holder lists the channels a DCA controls,
// whatever order their assignments arrive in, and lights its "Fader to Zero dB" from the rack.
TEST_F(MultiChannelKindStripsTest, ADCAStripListsItsMembersInOrderAndShowsItsFaderToZero)
{
    cMultiChannelDCADriverHolder* holder = DCAHolder();
    ASSERT_NE(holder, nullptr);
    const QList<sChannelStripKey> before = Banks()->GetVisibleChannelStripKeys(BANK_RIGHT, kEmptyLayer);
    QList<sChannelStripKey> dcas;
    for (int dca = 0; dca < 8; ++dca)
        dcas << Channel(CST_DCA, dca)->GetChannelStripKey();
    Banks()->SetVisibleChannelStripKeys(BANK_RIGHT, kEmptyLayer, dcas);
    cMultiChannelWidget* widget = ShowRightLayer(kEmptyLayer);
    ASSERT_NE(widget, nullptr);
    cChannel* dca = widget->GetSlotChannel(1);
    ASSERT_NE(dca, nullptr);
    ASSERT_TRUE(dca->IsDCA());
    auto* backEnd = BackEndOf<cMultiChannelDCAStripBackEnd>(widget, "MultiChannelDCAStrip", 1);
    ASSERT_NE(backEnd, nullptr) << "the slot loads its DCA strip";
    EXPECT_EQ(backEnd->dcaChannel(), dca);
    EXPECT_TRUE(ItemNamed(widget->rootObject(), QStringLiteral("dcaStripLoader2"))->isVisible());
    EXPECT_FALSE(ItemNamed(widget->rootObject(), QStringLiteral("inputStripLoader2"))->isVisible());

    // Assignments reported out of order, once twice, and for another DCA.
    const QList<cChannel*>& relevant = holder->GetRelevantChannels();
    ASSERT_GT(relevant.size(), 7);
    const int n = dca->GetChannelNumber();
    for (int index : {7, 2, 5, 5})
        Q_EMIT holder->DriverValueChanged(n, relevant[index], index, true);
    Q_EMIT holder->DriverValueChanged(n + 1, relevant[3], 3, true);
    EXPECT_EQ(backEnd->GetMemberIndexes(), (QList<int>{2, 5, 7}));
    ASSERT_EQ(backEnd->onChannelList()->count(), 3);
    EXPECT_EQ(backEnd->onChannelList()->at(0), relevant[2]);
    EXPECT_EQ(backEnd->onChannelList()->at(2), relevant[7]);
    Q_EMIT holder->DriverValueChanged(n, relevant[2], 2, false);
    Q_EMIT holder->DriverValueChanged(n, relevant[4], 4, false);
    EXPECT_EQ(backEnd->GetMemberIndexes(), (QList<int>{5, 7}));
    SettleShell();
    QQuickItem* strip = ItemNamed(widget->rootObject(), QStringLiteral("MultiChannelDCAStrip 2"));
    ASSERT_NE(strip, nullptr);
    QQuickItem* row = ItemNamed(strip, QStringLiteral("memberText2_0"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->property("text").toString(), relevant[5]->getChannelTypeShortName() + QLatin1Char(' ') + relevant[5]->GetName());

    // A membership set on the rack reaches the list through the holder's switch, in its place.
    const std::pair<QByteArray, UWORD> membership = RoutingSwitch(relevant[0], dca);
    ASSERT_NE(membership.second, 0);
    SetRackSwitch(membership.first.constData(), membership.second, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { SettleShell(); return backEnd->GetMemberIndexes().value(0) == 0; }, 5000));
    EXPECT_EQ(backEnd->onChannelList()->at(0), relevant[0]);

    // The fader-to-zero switch, linked both ways with the rack's DCA levels as the DCA settings'
    // zero-fader switch is.
    const std::vector<sParameterLinkingCommand>& links = backEnd->GetFaderToZeroLinks();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_STREQ(links[0].mSourcePath, "DCA Levels and Mutes");
    EXPECT_EQ(links[0].mSourceParam, 0x11B2 + n);
    EXPECT_STREQ(links[0].mDestinationPath, "MultiChannel DCA Fader To Zero 1");
    EXPECT_EQ(links[0].mBidirect, 1);
    const cNetObject* levels = RackObject("DCA Levels and Mutes");
    ASSERT_NE(levels, nullptr);
    QQuickItem* faderText = ItemNamed(strip, QStringLiteral("dcaFaderToZeroText2"));
    ASSERT_NE(faderText, nullptr);
    EXPECT_EQ(faderText->property("text").toString(), QStringLiteral("Fader to\nZero dB"));
    EXPECT_NEAR(faderText->property("color").value<QColor>().alphaF(), 0.2, 0.01);
    SetRackSwitch("DCA Levels and Mutes", UWORD(0x11B2 + n), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { SettleShell(); return backEnd->dcaFaderToZeroDriver()->GetValue(); }, 5000));
    EXPECT_NEAR(faderText->property("color").value<QColor>().alphaF(), 1.0, 0.01);
    SavePicture(&Window(), "MultiChannelOverview-DCABank");
    const SLONG shown = levels->GetNumberOfInformListItems(UWORD(0x11B2 + n));
    EXPECT_GE(shown, 1);

    // Another layer takes the strip's link away; the rack's switches go back as they were.
    SetRackSwitch("DCA Levels and Mutes", UWORD(0x11B2 + n), 0);
    SetRackSwitch(membership.first.constData(), membership.second, 0);
    Tick(widget);
    Q_EMIT Banks()->BankSwitcherLayerPressed(BANK_RIGHT, kFXLayer, false);
    Tick(widget);
    SettleShell();
    EXPECT_EQ(backEnd->dcaChannel(), nullptr);
    EXPECT_TRUE(backEnd->GetFaderToZeroLinks().empty());
    EXPECT_EQ(backEnd->onChannelList()->count(), 0);
    EXPECT_EQ(levels->GetNumberOfInformListItems(UWORD(0x11B2 + n)), shown - 1);
    Banks()->SetVisibleChannelStripKeys(BANK_RIGHT, kEmptyLayer, before);
}

// A DCA strip made and thrown away (a show recall rebuilds the screen) lets its members go: the
// channels are the channel manager's. A channel that is no DCA gives a strip without members, and
// its index is set once.
TEST_F(MultiChannelKindStripsTest, ADCAStripLetsItsMembersGoAndTakesOnlyDCAs)
{
    cMultiChannelDCADriverHolder* holder = DCAHolder();
    ASSERT_NE(holder, nullptr);
    cChannel* dca = Channel(CST_DCA, 3);
    ASSERT_NE(dca, nullptr);
    QPointer<cChannel> member = holder->GetRelevantChannels().value(1);
    ASSERT_NE(member, nullptr);
    QObject* parentBefore = member->parent();
    std::unique_ptr<cQtSignalSlotSwitchDriver> driver;
    {
        cMessagesPollLocker lock;
        driver = std::make_unique<cQtSignalSlotSwitchDriver>();
    }
    auto backEnd = std::make_unique<cMultiChannelDCAStripBackEnd>();
    backEnd->setDcaFaderToZeroDriver(driver.get());
    backEnd->setStripIndex(12);
    EXPECT_EQ(driver->netObjectName(), QStringLiteral("MultiChannel DCA Fader To Zero 12"));
    backEnd->setStripIndex(13);
    EXPECT_TRUE(Log().HasError("Strip index should not be changed"));
    EXPECT_EQ(backEnd->stripIndex(), 13);
    EXPECT_EQ(driver->netObjectName(), QStringLiteral("MultiChannel DCA Fader To Zero 12")) << "names stay";

    backEnd->setDcaChannel(Channel(CST_INPUT, 0));
    EXPECT_EQ(backEnd->dcaChannel(), nullptr);
    EXPECT_TRUE(backEnd->GetFaderToZeroLinks().empty());
    backEnd->setDcaChannel(dca);
    EXPECT_EQ(backEnd->GetFaderToZeroLinks().size(), 1u);
    Q_EMIT holder->DriverValueChanged(dca->GetChannelNumber(), member, 1, true);
    ASSERT_EQ(backEnd->onChannelList()->count(), 1);
    EXPECT_EQ(member->parent(), parentBefore) << "the list does not adopt the channel";
    backEnd.reset();
    ASSERT_FALSE(member.isNull()) << "the member outlives the strip";
    EXPECT_EQ(member->parent(), parentBefore);
    SettleShell();
    cMessagesPollLocker lock;
    driver.reset();
}

// A DCA or monitor strip taken down, with its links made or still queued, leaves the builder
// nothing to look for and the rack with the links it had: its switches take theirs down as they
// go. A later strip's switches of the same names are linked once.
TEST_F(MultiChannelKindStripsTest, AKindStripTakenDownLeavesTheBuilderNothingToLookFor)
{
    SettleShell();
    cSystemBuilder* builder = gSystemBuilder.Load();
    ASSERT_NE(builder, nullptr);
    const auto setAsideAtStart = builder->GetLinksSetAside();
    cChannel* dca = Channel(CST_DCA, 2);
    cChannel* monitor = Channel(CST_MONO_WEDGE, 0);
    ASSERT_NE(dca, nullptr);
    ASSERT_NE(monitor, nullptr);
    const cNetObject* levels = RackObject("DCA Levels and Mutes");
    ASSERT_NE(levels, nullptr);
    const UWORD faderToZero = UWORD(0x11B2 + dca->GetChannelNumber());
    const std::pair<QByteArray, UWORD> membership = RoutingSwitch(Channel(CST_INPUT, 0), monitor);
    ASSERT_NE(membership.second, 0);
    const cNetObject* routing = RackObject(membership.first.constData());
    ASSERT_NE(routing, nullptr) << membership.first.constData();
    const SLONG levelsAtStart = levels->GetNumberOfInformListItems(faderToZero);
    const SLONG routingAtStart = routing->GetNumberOfInformListItems(membership.second);

    struct sStrips
    {
        std::unique_ptr<cQtSignalSlotSwitchDriver> mFaderToZero;
        std::unique_ptr<cMultiChannelDCAStripBackEnd> mDCA;
        std::unique_ptr<cMultiChannelMonitorStripBackEnd> mMonitor;
    };
    const auto make = [&] {
        sStrips strips;
        {
            cMessagesPollLocker lock;
            strips.mFaderToZero = std::make_unique<cQtSignalSlotSwitchDriver>();
        }
        strips.mDCA = std::make_unique<cMultiChannelDCAStripBackEnd>();
        strips.mDCA->setStripIndex(11);
        strips.mDCA->setDcaFaderToZeroDriver(strips.mFaderToZero.get());
        strips.mDCA->setDcaChannel(dca);
        strips.mMonitor = std::make_unique<cMultiChannelMonitorStripBackEnd>();
        strips.mMonitor->setStripIndex(11);
        strips.mMonitor->setMonitorChannel(monitor);
        return strips;
    };
    for (const bool settled : {true, false}) {
        sStrips strips = make();
        if (settled) {
            SettleShell();
            EXPECT_EQ(levels->GetNumberOfInformListItems(faderToZero), levelsAtStart + 1);
            EXPECT_EQ(routing->GetNumberOfInformListItems(membership.second), routingAtStart + 1);
        }
        {
            cMessagesPollLocker lock;
            strips.mDCA.reset();
            strips.mMonitor.reset();
            strips.mFaderToZero.reset();
        }
        SettleShell();
        EXPECT_EQ(Log().CountErrors("Can't find"), 0) << settled;
        EXPECT_FALSE(builder->IsBusy()) << settled;
        EXPECT_EQ(builder->GetLinksSetAside(), setAsideAtStart) << settled;
        EXPECT_EQ(levels->GetNumberOfInformListItems(faderToZero), levelsAtStart) << settled;
        EXPECT_EQ(routing->GetNumberOfInformListItems(membership.second), routingAtStart) << settled;
    }
    sStrips later = make();
    SettleShell();
    EXPECT_EQ(levels->GetNumberOfInformListItems(faderToZero), levelsAtStart + 1);
    EXPECT_EQ(routing->GetNumberOfInformListItems(membership.second), routingAtStart + 1);
    cMessagesPollLocker lock;
    later.mDCA.reset();
    later.mMonitor.reset();
    later.mFaderToZero.reset();
}

// An FX strip shows its unit's logo or "No FX\nAssigned", an FX return's EQ curve, and its pan and
// meters linked one way from the surface.
TEST_F(MultiChannelKindStripsTest, AnFXStripShowsItsUnitEQPanAndMeters)
{
    using B = cMultiChannelFXStripBackEnd;
    const struct
    {
        eChannelStripType mStrip;
        eChannelStripType mMix;
        B::ePanType mPan;
    } cases[] = {
        {CST_STEREO_FX_SEND, CST_STEREO_GROUP, B::GroupPan}, {CST_STEREO_FX_SEND, CST_MAIN, B::NoPan},
        {CST_STEREO_FX_SEND, CST_INPUT, B::InputPan},        {CST_STEREO_FX_SEND, CST_FX_RETURN, B::FXReturnPan},
        {CST_FX_RETURN, CST_STEREO_FX_SEND, B::StereoFXPan}, {CST_FX_RETURN, CST_MAIN, B::MainPan},
        {CST_FX_RETURN, CST_STEREO_AUX, B::StereoAuxPan},    {CST_FX_RETURN, CST_MONO_AUX, B::NoPan},
        {CST_FX_RETURN, CST_STEREO_MATRIX, B::StereoMatrixPan}, {CST_FX_RETURN, CST_DCA, B::NoPan},
        {CST_MONO_FX_SEND, CST_STEREO_GROUP, B::NoPan},
    };
    for (const auto& step : cases)
        EXPECT_EQ(B::PanTypeFor(step.mStrip, step.mMix), step.mPan) << step.mStrip << " " << step.mMix;

    cMultiChannelWidget* widget = ShowRightLayer(kFXLayer);
    ASSERT_NE(widget, nullptr);
    const int slot = SlotOf(widget, &cChannel::IsFXReturn);
    ASSERT_GE(slot, 0) << "the surface's FX layer shows the FX returns";
    cChannel* fxReturn = widget->GetSlotChannel(slot);
    B* backEnd = BackEndOf<B>(widget, "MultiChannelFXStrip", slot);
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(backEnd->fxChannel(), fxReturn);
    QQuickItem* strip = ItemNamed(widget->rootObject(), QStringLiteral("MultiChannelFXStrip %1").arg(slot + 1));
    ASSERT_NE(strip, nullptr);

    // The unit's type follows its program: none shows the text, a chorus its logo.
    cFXUnit* unit = cUIManagerHolder::Instance()->GetFXRack()->GetFXUnit(fxReturn->GetFXUnitNumber());
    ASSERT_NE(unit, nullptr);
    const eIFXDSPProgType programBefore = unit->GetIFXDSPProgType();
    unit->UpdateProgramType(IFX_PROG_EMPTY_RACK);
    SettleShell();
    EXPECT_EQ(backEnd->fxUnitType(), 0);
    QQuickItem* noUnit = ItemNamed(strip, QStringLiteral("fxNoUnitText%1").arg(slot + 1));
    QQuickItem* logo = ItemNamed(strip, QStringLiteral("fxUnitLogo%1").arg(slot + 1));
    ASSERT_NE(noUnit, nullptr);
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(noUnit->isVisible());
    EXPECT_EQ(noUnit->property("text").toString(), QStringLiteral("No FX\nAssigned"));
    EXPECT_FALSE(logo->isVisible());
    unit->UpdateProgramType(IFX_PROG_CHORUS);
    SettleShell();
    const int chorus = int(cFXGUIIdentity::GetSFXUnitType(IFX_PROG_CHORUS).mType);
    ASSERT_NE(chorus, 0);
    EXPECT_EQ(backEnd->fxUnitType(), chorus);
    EXPECT_TRUE(logo->isVisible());
    EXPECT_FALSE(noUnit->isVisible());
    EXPECT_EQ(logo->property("source").toUrl().toString(),
              QStringLiteral("image://fximages/FX_BUTTON_LOGO_OFF UnitType: **%1**").arg(chorus));
    // The provider draws it off the GUI thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return logo->property("status").toInt() == 1 && logo->height() > 0; }, 5000))
        << "the logo loads";
    EXPECT_LE(logo->width(), strip->width()) << "within its strip";

    // The EQ curve of the return, from its FX unit's EQ.
    EXPECT_TRUE(ItemNamed(strip, QStringLiteral("fxEqBlock%1").arg(slot + 1))->isVisible());
    ASSERT_NE(backEnd->peqGraphDriverWrapper(), nullptr);
    EXPECT_EQ(backEnd->peqGraphDriverWrapper()->netObjectName(), QStringLiteral("MultiChannel FX Return PEQ %1").arg(slot));
    EXPECT_EQ(backEnd->GetEQSource(), QByteArray(fxReturn->GetFXUnitPEQIntermediateName()));

    // Pan and meters from the surface: the pan of the strip's key on the right bank switcher.
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannel* mixBefore = holder->GetCurrentMixChannel();
    holder->SetCurrentMixChannel(Channel(CST_MAIN, 0));
    SettleShell();
    EXPECT_EQ(backEnd->panType(), B::MainPan);
    QQuickItem* pan = ItemNamed(strip, QStringLiteral("fxPan%1").arg(slot + 1));
    QQuickItem* label = ItemNamed(strip, QStringLiteral("fxPanLabel%1").arg(slot + 1));
    ASSERT_NE(pan, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(pan->isVisible());
    EXPECT_EQ(pan->property("panBaseImage").toString(), QStringLiteral("image://graphicsfactory/PAN_INACTIVE"));
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("Main"));
    const std::vector<sParameterLinkingCommand>& panLinks = backEnd->GetLinks(B::GROUP_PAN);
    ASSERT_EQ(panLinks.size(), 1u);
    EXPECT_STREQ(panLinks[0].mSourcePath, "Channel Right Bank Switcher");
    EXPECT_EQ(panLinks[0].mSourceParam, 0x10A1 + slot);
    EXPECT_EQ(panLinks[0].mBidirect, 0);
    EXPECT_STREQ(panLinks[0].mDestinationPath, qPrintable(QStringLiteral("MultiChannel FX Channel Pan %1").arg(slot)));
    const cNetObject* switcher = gRegistryRouter->FindObjectByName("Channel Right Bank Switcher");
    ASSERT_NE(switcher, nullptr);
    const SLONG panLinked = switcher->GetNumberOfInformListItems(UWORD(0x10A1 + slot));
    EXPECT_GE(panLinked, 1) << "the surface holds the link";
    // Layers flipped away and back leave the surface the links it had.
    for (int flip = 0; flip < 20; ++flip) {
        Q_EMIT Banks()->BankSwitcherLayerPressed(BANK_RIGHT, flip % 2 == 0 ? kMonitorLayer : kFXLayer, false);
        Tick(widget);
    }
    SettleShell();
    EXPECT_EQ(backEnd->fxChannel(), fxReturn);
    EXPECT_EQ(switcher->GetNumberOfInformListItems(UWORD(0x10A1 + slot)), panLinked);
    EXPECT_EQ(backEnd->GetLinks(B::GROUP_CHANNEL_METER_LEFT).size(), 1u);
    EXPECT_EQ(backEnd->GetLinks(B::GROUP_CHANNEL_METER_RIGHT).size(), fxReturn->IsStereo() ? 1u : 0u);
    SavePicture(&Window(), "MultiChannelOverview-FXBank");

    // No mix to send to, no pan; a channel that is no FX is none.
    holder->SetCurrentMixChannel(nullptr);
    SettleShell();
    EXPECT_EQ(backEnd->panType(), B::NoPan);
    EXPECT_FALSE(pan->isVisible());
    holder->SetCurrentMixChannel(mixBefore);
    unit->UpdateProgramType(programBefore);
    SettleShell();
    B standalone;
    standalone.setFxChannel(Channel(CST_INPUT, 0));
    EXPECT_EQ(standalone.fxChannel(), nullptr);
    EXPECT_EQ(standalone.fxUnitType(), 0);

    // A change still on its way from a unit the strip no longer shows leaves its logo alone.
    standalone.setFxChannel(fxReturn);
    const int own = standalone.fxUnitType();
    cFXUnit* other = cUIManagerHolder::Instance()->GetFXRack()->GetFXUnit((fxReturn->GetFXUnitNumber() + 1) % 16);
    ASSERT_NE(other, nullptr);
    const eIFXDSPProgType otherBefore = other->GetIFXDSPProgType();
    other->UpdateProgramType(own == chorus ? IFX_PROG_FLANGER : IFX_PROG_CHORUS);
    ASSERT_NE(int(other->GetSFXUnitType().mType), own);
    standalone.EFXUnitTypeChanged(other);
    EXPECT_EQ(standalone.fxUnitType(), own);
    other->UpdateProgramType(otherBefore);
    SettleShell();
}

// A monitor strip keeps a row for every channel that can be routed to a monitor and shows those
// whose routing switch is on; a new configuration gives it new switches, linked again, and leaves
// the rack no second link.
TEST_F(MultiChannelKindStripsTest, AMonitorStripShowsTheChannelsRoutedToIt)
{
    cMultiChannelWidget* widget = ShowRightLayer(kMonitorLayer);
    ASSERT_NE(widget, nullptr);
    const int slot = SlotOf(widget, &cChannel::IsMonitor);
    ASSERT_GE(slot, 0) << "the surface's monitor layer shows the wedge";
    cChannel* monitor = widget->GetSlotChannel(slot);
    auto* backEnd = BackEndOf<cMultiChannelMonitorStripBackEnd>(widget, "MultiChannelMonitorStrip", slot);
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(backEnd->monitorChannel(), monitor);
    const QList<cChannel*> relevant = backEnd->GetRelevantChannels();
    ASSERT_FALSE(relevant.isEmpty());
    EXPECT_EQ(relevant.first(), Channel(CST_INPUT, 0)) << "inputs first";
    ASSERT_EQ(backEnd->GetDrivers().size(), relevant.size());
    EXPECT_EQ(backEnd->GetDrivers()[3]->netObjectName(), QStringLiteral("MultiChannel Monitor Member %1 3").arg(slot));
    EXPECT_FALSE(backEnd->GetLinks().empty());
    // Each membership switch is linked both ways with the rack's routing switch, synchronised.
    for (const sParameterLinkingCommand& link : backEnd->GetLinks()) {
        EXPECT_EQ(link.mBidirect, 1) << link.mDestinationPath;
        EXPECT_EQ(link.mSync, 1) << link.mDestinationPath;
    }

    // Input 2's routing to the monitor switched on at the rack shows its row.
    const std::pair<QByteArray, UWORD> routing = RoutingSwitch(relevant[1], monitor);
    ASSERT_NE(routing.second, 0);
    const cNetObject* rack = RackObject(routing.first.constData());
    ASSERT_NE(rack, nullptr) << routing.first.constData();
    const SLONG linked = rack->GetNumberOfInformListItems(routing.second);
    QQuickItem* strip = ItemNamed(widget->rootObject(), QStringLiteral("MultiChannelMonitorStrip %1").arg(slot + 1));
    ASSERT_NE(strip, nullptr);
    QQuickItem* row = ItemNamed(strip, QStringLiteral("memberRow%1_1").arg(slot + 1));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isVisible());
    SetRackSwitch(routing.first.constData(), routing.second, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { SettleShell(); return row->isVisible(); }, 5000));
    EXPECT_GT(row->width(), 0.0);
    EXPECT_FALSE(ItemNamed(strip, QStringLiteral("memberRow%1_2").arg(slot + 1))->isVisible());
    // The row drawn, as the screen shows it.
    SettleShell();
    SavePicture(&Window(), "MultiChannelOverview-MonitorBank");

    // A new mixer configuration: new switches under the same names, linked again, once.
    const QList<cQtSignalSlotSwitchDriver*> old = backEnd->GetDrivers();
    Q_EMIT cUIManagerHolder::Instance()->MixerConfigurationChanged(false);
    SettleShell();
    EXPECT_NE(backEnd->GetDrivers(), old);
    ASSERT_EQ(backEnd->GetDrivers().size(), relevant.size());
    EXPECT_EQ(backEnd->GetDrivers()[1]->netObjectName(), QStringLiteral("MultiChannel Monitor Member %1 1").arg(slot));
    EXPECT_EQ(rack->GetNumberOfInformListItems(routing.second), linked);
    EXPECT_TRUE(QTest::qWaitFor([&] { SettleShell(); return backEnd->GetDrivers()[1]->GetValue(); }, 5000))
        << "the new switch takes the rack's state";
    SetRackSwitch(routing.first.constData(), routing.second, 0);
}

} // namespace
