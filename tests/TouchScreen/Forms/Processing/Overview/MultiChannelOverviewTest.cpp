#include "TouchScreen/Forms/Processing/Overview/MultiChannelOverviewForm.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelInputStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelMixOutputStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripLinks.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"
#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "tests/support/ParameterMessaging.h"
#include "TouchScreen/Core/TouchScreenMenus.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"
#include "tests/support/UI/QmlReadAhead.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ios>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The "Bank" tab as the screen's user reaches it: the processing key of the window the program
// builds, with no channel selected, on the offline rack and surface. The cases drive the surface's
// bank switcher through its client's signals, as its messages would, and put the bank, layer,
// spill and selection back as they found them.
class MultiChannelOverviewTest : public cOfflineShellSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        // What the program's start-up registers.
        RegisterTouchScreenMetaTypes();
        RegisterProcessingGraphsQmlTypes();
        // The fixture has no surface discovery object: the client takes the offline surface's
        // layout, a VaroA's, from a stand-in.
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
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER,
                                      [](cUIManagerHolder*) { return std::make_shared<cUIAutoMicMixerManager>(); });
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE,
                                      [](cUIManagerHolder*) { return std::make_shared<cUIExternalDeviceManager>(); });
        cUICopyPasteResetManager::InstallInUIManagerHolder();
        cUIListenManager::InstallInUIManagerHolder();
        cOfflineShellSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineShellSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_COPY_PASTE_RESET, nullptr);
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_LISTEN, nullptr);
    }

    ~MultiChannelOverviewTest() override
    {
        Select(nullptr);
        if (cMultiChannelWidget* widget = Widget()) {
            widget->SetListenHighlightsVisible(false);
            widget->SetTargetHighlightWidgetsVisible(false);
            Banks()->SetBankSpilt(BANK_RIGHT, false);
            Tick(widget);
            widget->HomePressed(1);
            Tick(widget);
        }
        SettleShell();
    }

    static cUIBankSwitcherManager* Banks() { return cUIManagerHolder::Instance()->GetBankSwitcherManager(); }

    // The processing screen of input 1 on its "Bank" tab. Pressed again while it shows, the
    // processing key would deselect the channel.
    cProcessingForm* Processing()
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
        return form;
    }

    cMultiChannelOverviewForm* BankForm()
    {
        cProcessingForm* processing = Processing();
        if (processing == nullptr)
            return nullptr;
        return qobject_cast<cMultiChannelOverviewForm*>(processing->GetBlockForm(cProcessingForm::FORM_BANK));
    }

    cMultiChannelWidget* Widget()
    {
        cMultiChannelOverviewForm* form = BankForm();
        return form != nullptr ? form->GetMultiChannelWidget() : nullptr;
    }

    // The throttle's tick, at once: the test's requests do not wait on the 200 ms timer.
    static void Tick(cMultiChannelWidget* widget) { widget->ReleaseUpdateThrottle(); }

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

    // The channels the surface shows on a bank's layer, right legs of stereo inputs and Main left
    // out, as the screen's slots should hold them.
    static QList<cChannel*> Expected(eBank bank, UBYTE layer)
    {
        QList<cChannel*> channels;
        const cChannelManager* manager = cUIManagerHolder::Instance()->GetChannelManager();
        const QList<sChannelStripKey> keys = Banks()->GetBankSpilt(bank) ? Banks()->GetSpillChannelStripKeys(bank, layer)
                                                                         : Banks()->GetVisibleChannelStripKeys(bank, layer);
        for (int slot = 0; slot < cMultiChannelWidget::kNumberOfSlots; ++slot) {
            cChannel* channel = slot < keys.size() ? manager->GetChannel(keys[slot]) : nullptr;
            if (channel != nullptr && (channel->IsInput() || channel->IsMain()) && channel->IsStereo()
                && !channel->IsLeftHand())
                channel = nullptr;
            channels << channel;
        }
        return channels;
    }

    static QList<cChannel*> Shown(const cMultiChannelWidget* widget)
    {
        QList<cChannel*> channels;
        for (int slot = 0; slot < cMultiChannelWidget::kNumberOfSlots; ++slot)
            channels << widget->GetSlotChannel(slot);
        return channels;
    }

    // The input strip of the first slot, on bank 0, layer 0, settled; null when there is none.
    static QQuickItem* FirstInputStrip(cMultiChannelWidget* widget)
    {
        Tick(widget);
        widget->HomePressed(1);
        Tick(widget);
        SettleShell();
        return ItemNamed(widget->rootObject(), QStringLiteral("MultiChannelInputStrip 1"));
    }

    // The first slot, over every bank and layer, that shows a group or the Main; -1 when none.
    static int ShowAMix(cMultiChannelWidget* widget)
    {
        for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
            for (UBYTE layer = 0; layer < 7; ++layer) {
                Tick(widget);
                Q_EMIT Banks()->BankSwitcherLayerPressed(eBank(bank), layer, false);
                for (int index = 0; index < cMultiChannelWidget::kNumberOfSlots; ++index) {
                    const cChannel* channel = widget->GetSlotChannel(index);
                    const eChannelStripType type =
                        channel != nullptr ? channel->GetChannelStripKey().mChannelStripType : CST_NONE;
                    if (type == CST_MONO_GROUP || type == CST_MAIN)
                        return index;
                }
            }
        return -1;
    }

    static void SavePicture(QWidget* widget, const char* name)
    {
        const QDir folder(QStringLiteral(PICTURES_DIR));
        folder.mkpath(QStringLiteral("."));
        EXPECT_TRUE(widget->grab().save(folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
    }
};

// The program reads the bank view's QML ahead of its first showing; the cases after build the
// bank from what it read. First in the suite, before any bank view is made.
TEST_F(MultiChannelOverviewTest, TheBankViewsQmlReadsAheadWithoutErrors)
{
    ReadQmlAhead(cMultiChannelWidget::QmlToReadAhead());
}

// A bank made while a task waits or the listen switch is on makes its frames with its strips but
// starts with both highlight flags clear, so presses reach its strips; the next task or switch
// change sets them, and the frames show.
TEST_F(MultiChannelOverviewTest, ABankMadeWhileATaskOrListenWaitsStartsWithItsHighlightFlagsClear)
{
    cUICopyPasteResetManager* copies = cUIManagerHolder::Instance()->GetCopyPasteResetManager();
    cUIListenManager* listen = cUIManagerHolder::Instance()->GetListenManager();
    ASSERT_NE(copies, nullptr);
    ASSERT_NE(listen, nullptr);
    const struct
    {
        eCopyPasteResetTask mTask;
        bool mListen;
        const char* mFrame;
    } cases[] = {
        {COPY_TASK, false, "gateHighlight1Target"},
        {NO_TASK, true, "eqHighlight1Listen"},
    };
    cMultiChannelOverviewForm* shown = BankForm();
    ASSERT_NE(shown, nullptr);
    for (const auto& step : cases) {
        SCOPED_TRACE(step.mFrame);
        copies->SetPendingTask(step.mTask);
        listen->SetListenSwitch(step.mListen);
        SettleShell();
        // A bank view made only now.
        cMultiChannelOverviewForm form(static_cast<const cControlData&>(*shown));
        form.show();
        SettleShell();
        cMultiChannelWidget* widget = form.GetMultiChannelWidget();
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->highlightWidgetsVisible());
        QQuickItem* strip = FirstInputStrip(widget);
        ASSERT_NE(strip, nullptr);
        QQuickItem* frame = ItemNamed(strip, QString::fromLatin1(step.mFrame));
        EXPECT_NE(frame, nullptr) << "made with the strip";

        if (step.mListen) {
            listen->SetListenSwitch(false);
            SettleShell();
            listen->SetListenSwitch(true);
        } else {
            copies->SetPendingTask(NO_TASK);
            SettleShell();
            copies->SetPendingTask(step.mTask);
        }
        SettleShell();
        EXPECT_TRUE(widget->highlightWidgetsVisible());
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        copies->SetPendingTask(NO_TASK);
        listen->SetListenSwitch(false);
        SettleShell();
        EXPECT_FALSE(widget->highlightWidgetsVisible());
        EXPECT_FALSE(frame->isVisible());
    }
}

TEST_F(MultiChannelOverviewTest, TheBankTabShowsTheStripsOfTheSurfacesFirstBankAndLayer)
{
    cMultiChannelOverviewForm* form = BankForm();
    ASSERT_NE(form, nullptr) << "the processing screen's bank tab";
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->objectName(), QStringLiteral("MultiChannelOverviewForm"));
    EXPECT_EQ(form->mHelpTag, QStringLiteral("Bank"));
    EXPECT_EQ(form->size(), cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 557).size());
    cMultiChannelWidget* widget = form->GetMultiChannelWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->objectName(), QStringLiteral("widget"));
    EXPECT_EQ(widget->geometry(), cQRVScreenScaling::GetScaledGeometry(10, 10, 770, 540));
    EXPECT_EQ(widget->source(), QUrl(QStringLiteral("qrc:/Processing/Overview/MultiChannelWidget.qml")));
    ASSERT_EQ(widget->status(), QQuickWidget::Ready) << "the screen loads without errors";

    EXPECT_EQ(widget->GetCurrentBank(), BANK_LEFT);
    EXPECT_EQ(widget->GetCurrentLayer(), 0);
    EXPECT_EQ(widget->numberOfStrips(), 12);
    EXPECT_EQ(Shown(widget), Expected(BANK_LEFT, 0));
    ASSERT_NE(widget->GetSlotChannel(0), nullptr);
    EXPECT_EQ(widget->sourceStrings().size(), 12);
    EXPECT_EQ(widget->hasPreamp().size(), 12);
    EXPECT_FALSE(widget->canChangeLayerDown());
    EXPECT_TRUE(widget->canChangeLayerUp());

    // Twelve strips leave no blank ones: slot i starts at i strip widths and borders.
    QQuickItem* root = widget->rootObject();
    ASSERT_NE(root, nullptr);
    const double s = widget->screenScalingFactor();
    const double stripWidth = (root->width() - 11 * 3 * s) / 12;
    for (int slot : {0, 5, 11}) {
        QQuickItem* item = ItemNamed(root, QStringLiteral("stripSlot%1").arg(slot + 1));
        ASSERT_NE(item, nullptr) << slot;
        EXPECT_NEAR(item->x(), slot * (stripWidth + 3 * s), 0.01) << slot;
    }
    // The plate names the channel in a text that fits it.
    QQuickItem* name = ItemNamed(root, QStringLiteral("NameText 1"));
    ASSERT_NE(name, nullptr);
    const QString text = name->property("text").toString();
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(widget->GetSlotChannel(0)->GetName().left(3)) || text.endsWith(QLatin1String("...")))
        << text.toStdString();
    EXPECT_LE(name->property("contentWidth").toDouble(), name->width() + 0.5) << text.toStdString();
    // Each input strip gets its back end, named after its slot and linked to its channel.
    QObject* strip = ItemNamed(root, QStringLiteral("MultiChannelInputStrip 1"));
    ASSERT_NE(strip, nullptr);
    auto* backEnd = strip->findChild<cMultiChannelInputStripBackEnd*>();
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(backEnd->stripIndex(), 0);
    EXPECT_EQ(backEnd->inputChannel(), widget->GetSlotChannel(0));
    ASSERT_NE(backEnd->preampDriver(), nullptr);
    EXPECT_EQ(backEnd->preampDriver()->netObjectName(), QStringLiteral("MultiChannel Ip Preamp 0"));
    EXPECT_EQ(backEnd->GetLinks(cMultiChannelInputStripBackEnd::GROUP_PAN).size(), 1u);
    SavePicture(&Window(), "MultiChannelOverview-InputBank");
    const QImage picture = widget->grabFramebuffer();
    ASSERT_FALSE(picture.isNull());
    EXPECT_LT(picture.pixelColor(picture.width() / 2, picture.height() - 5).lightness(), 200)
        << "the strips over the dark background, not the view's green";
}

// The form places its view at (10, 10), 770 x 540, and scales it with itself; shown, the screen's
// root takes the view's scaled size.
TEST_F(MultiChannelOverviewTest, TheBankViewIsPlacedAndScaledWithItsForm)
{
    cMultiChannelOverviewForm* shown = BankForm();
    ASSERT_NE(shown, nullptr);
    const double before = cScreenScaling::GetScalingFactor();
    for (const double factor : {1.0, 1.5}) {
        SCOPED_TRACE(factor);
        cScreenScaling::SetScalingFactor(factor);
        cMultiChannelOverviewForm form(static_cast<const cControlData&>(*shown));
        cMultiChannelWidget* widget = form.GetMultiChannelWidget();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), &form);
        const QRect geometry = cQRVScreenScaling::GetScaledGeometry(10, 10, 770, 540);
        EXPECT_EQ(widget->geometry(), geometry);
        form.show();
        SettleShell();
        ASSERT_NE(widget->rootObject(), nullptr);
        EXPECT_EQ(widget->rootObject()->size(), QSizeF(geometry.size()));
        form.hide();
    }
    cScreenScaling::SetScalingFactor(before);
}

// A bank made hidden, as a screen made ahead is, makes its slots' strips in the engine's slices
// on later turns of the loop; shown, at once or later, it shows every slot's strip whole from its
// first frame, and follows the channels the bank shows later.
TEST_F(MultiChannelOverviewTest, AHiddenBankMakesItsStripsInTheBackgroundAndFinishesThemAsItShows)
{
    cMultiChannelOverviewForm* shown = BankForm();
    ASSERT_NE(shown, nullptr);
    const cControlData& screen = *shown;
    // Every slot with a channel holds its kind's strip on that channel.
    const auto expectWhole = [](cMultiChannelWidget* widget) {
        for (int slot = 0; slot < cMultiChannelWidget::kNumberOfSlots; ++slot) {
            cChannel* channel = widget->GetSlotChannel(slot);
            if (channel == nullptr)
                continue;
            const bool input = channel->IsInput();
            QQuickItem* strip =
                ItemNamed(widget->rootObject(), QStringLiteral("%1 %2")
                                                    .arg(QLatin1String(input ? "MultiChannelInputStrip"
                                                                             : "MultiChannelMixOutputStrip"))
                                                    .arg(slot + 1));
            ASSERT_NE(strip, nullptr) << "slot " << slot + 1;
            if (input) {
                auto* backEnd = strip->findChild<cMultiChannelInputStripBackEnd*>();
                ASSERT_NE(backEnd, nullptr);
                EXPECT_EQ(backEnd->inputChannel(), channel) << "slot " << slot + 1;
            } else {
                auto* backEnd = strip->findChild<cMultiChannelMixOutputStripBackEnd*>();
                ASSERT_NE(backEnd, nullptr);
                EXPECT_EQ(backEnd->mixOutputChannel(), channel) << "slot " << slot + 1;
            }
        }
    };
    const auto stripsMade = [](cMultiChannelWidget* widget) {
        int made = 0;
        for (int slot = 0; slot < cMultiChannelWidget::kNumberOfSlots; ++slot)
            for (const char* kind : {"MultiChannelInputStrip", "MultiChannelMixOutputStrip"})
                if (ItemNamed(widget->rootObject(), QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(slot + 1)))
                    ++made;
        return made;
    };
    const auto slotsWithChannels = [](const cMultiChannelWidget* widget) {
        int slots = 0;
        for (int slot = 0; slot < cMultiChannelWidget::kNumberOfSlots; ++slot)
            slots += widget->GetSlotChannel(slot) != nullptr ? 1 : 0;
        return slots;
    };
    {
        SCOPED_TRACE("made hidden, left to the loop");
        cMultiChannelOverviewForm form(screen);
        cMultiChannelWidget* widget = form.GetMultiChannelWidget();
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->isVisible());
        EXPECT_EQ(stripsMade(widget), 0) << "none made with the view";
        QQmlIncubationController* incubation = widget->engine()->incubationController();
        ASSERT_NE(incubation, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return incubation->incubatingObjectCount() == 0; }, 10000));
        EXPECT_EQ(stripsMade(widget), slotsWithChannels(widget));
        expectWhole(widget);
    }
    {
        SCOPED_TRACE("made hidden, shown at once");
        cMultiChannelOverviewForm form(screen);
        cMultiChannelWidget* widget = form.GetMultiChannelWidget();
        ASSERT_NE(widget, nullptr);
        ASSERT_EQ(stripsMade(widget), 0);
        form.show();
        EXPECT_EQ(stripsMade(widget), slotsWithChannels(widget)) << "every strip before the first frame";
        expectWhole(widget);
        form.hide();
    }
    {
        SCOPED_TRACE("made hidden, moved to a mix, then shown");
        cMultiChannelOverviewForm form(screen);
        cMultiChannelWidget* widget = form.GetMultiChannelWidget();
        ASSERT_NE(widget, nullptr);
        const int mixSlot = ShowAMix(widget);
        ASSERT_GE(mixSlot, 0);
        form.show();
        expectWhole(widget);
        form.hide();
    }
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    Tick(widget);
    widget->HomePressed(1);
    Tick(widget);
}

// The surface's layer presses, home key and spills move the strips; a burst within one throttle
// period shows its first request at once and its last at the next tick, never the middle one.
TEST_F(MultiChannelOverviewTest, TheStripsFollowTheBankSwitcherAtMostOncePerTick)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    Tick(widget);
    QList<int> layersShown;
    // The connection goes with the case.
    QObject listener;
    QObject::connect(widget, &cMultiChannelWidget::canChangeLayerUpChanged, &listener,
                     [&] { layersShown << widget->GetCurrentLayer(); });

    Q_EMIT Banks()->BankSwitcherLayerPressed(BANK_LEFT, 1, false);
    Q_EMIT Banks()->BankSwitcherLayerPressed(BANK_LEFT, 2, false);
    Q_EMIT Banks()->BankSwitcherLayerPressed(BANK_LEFT, 3, false);
    EXPECT_EQ(layersShown, QList<int>{1}) << "the first at once";
    EXPECT_EQ(Shown(widget), Expected(BANK_LEFT, 1));
    Tick(widget);
    EXPECT_EQ(layersShown, (QList<int>{1, 3})) << "the last at the next tick, the middle never";
    EXPECT_EQ(Shown(widget), Expected(BANK_LEFT, 3));
    EXPECT_TRUE(widget->canChangeLayerDown());
    Tick(widget);
    EXPECT_EQ(layersShown.size(), 2) << "a tick with nothing pending changes nothing";

    // Home with 0 is the key's release.
    widget->HomePressed(0);
    EXPECT_EQ(widget->GetCurrentLayer(), 3);
    widget->HomePressed(1);
    Tick(widget);
    EXPECT_EQ(widget->GetCurrentBank(), BANK_LEFT);
    EXPECT_EQ(widget->GetCurrentLayer(), 0);

    // A layer change of a bank not shown is not followed; a press on it is.
    Tick(widget);
    Banks()->SetLayer(BANK_RIGHT, 2);
    EXPECT_EQ(widget->GetCurrentBank(), BANK_LEFT);
    // The right bank of this surface has 8 strips: they are centred, slots 8 to 11 stay empty.
    Q_EMIT Banks()->BankSwitcherLayerPressed(BANK_RIGHT, 0, false);
    EXPECT_EQ(widget->GetCurrentBank(), BANK_RIGHT);
    EXPECT_EQ(widget->numberOfStrips(), 8);
    EXPECT_EQ(Shown(widget), Expected(BANK_RIGHT, 0));
    for (int slot = 8; slot < 12; ++slot)
        EXPECT_EQ(widget->GetSlotChannel(slot), nullptr) << slot;
    SettleShell();
    QQuickItem* root = widget->rootObject();
    const double s = widget->screenScalingFactor();
    const double stripWidth = (root->width() - 11 * 3 * s) / 12;
    EXPECT_NEAR(ItemNamed(root, QStringLiteral("stripSlot1"))->x(), 2 * (stripWidth + 3 * s), 0.01);
    EXPECT_NEAR(ItemNamed(root, QStringLiteral("stripSlot8"))->x(), 9 * (stripWidth + 3 * s), 0.01);
    EXPECT_FALSE(ItemNamed(root, QStringLiteral("processingColumn9"))->isVisible());
    SavePicture(&Window(), "MultiChannelOverview-EightStripBank");
    // Every mix strip's EQ box draws its curve, also a strip made while its slot was hidden. The
    // curve comes with the graph's next tick: on a loaded machine that may be after the settle.
    auto curvesDrawn = [&] {
        const QImage shown = widget->grabFramebuffer();
        QMap<int, int> curves;
        for (int slot = 0; slot < 8; ++slot) {
            QQuickItem* strip = ItemNamed(root, QStringLiteral("MultiChannelMixOutputStrip %1").arg(slot + 1));
            QQuickItem* eq = ItemNamed(strip, QStringLiteral("mixEqBlock%1").arg(slot + 1));
            if (eq == nullptr || !eq->isVisible())
                continue;
            const QRect box = eq->mapRectToScene(QRectF(0, 0, eq->width(), eq->height())).toAlignedRect();
            int curve = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor pixel = shown.pixelColor(x, y);
                    curve += pixel.red() > 150 && pixel.green() > 150 && pixel.blue() < 100 ? 1 : 0;
                }
            curves[slot] = curve;
        }
        return curves;
    };
    QMap<int, int> curves;
    (void)QTest::qWaitFor(
        [&] {
            curves = curvesDrawn();
            return std::all_of(curves.cbegin(), curves.cend(), [](int curve) { return curve > 20; });
        },
        5000);
    const int mixStrips = curves.size();
    for (auto it = curves.cbegin(); it != curves.cend(); ++it)
        EXPECT_GT(it.value(), 20) << "slot " << it.key();
    EXPECT_GE(mixStrips, 2);
    // A spill on the right bank shows its spill strips on layer 0; a spill channel of none
    // changes nothing.
    Tick(widget);
    widget->HomePressed(1);
    Tick(widget);
    Banks()->SetBankSpilt(BANK_RIGHT, true);
    widget->SpillChannelChangedSlot(nullptr);
    EXPECT_EQ(widget->GetCurrentBank(), BANK_LEFT);
    widget->SpillChannelChangedSlot(widget->GetSlotChannel(0));
    EXPECT_EQ(widget->GetCurrentBank(), BANK_RIGHT);
    EXPECT_EQ(widget->GetCurrentLayer(), 0);
    EXPECT_EQ(Shown(widget), Expected(BANK_RIGHT, 0));
}

TEST_F(MultiChannelOverviewTest, AnUnknownBankShowsNoStripsAndSaysSo)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    Tick(widget);
    widget->StripSelected(0, eBank(4), 0);
    EXPECT_TRUE(Log().HasError("Unknown Bank in cInputMultiChannelWidget"));
    EXPECT_EQ(widget->numberOfStrips(), 0);
    for (cChannel* channel : Shown(widget))
        EXPECT_EQ(channel, nullptr);
    // Slots outside the twelve, or empty, select nothing.
    cChannel* before = cUIManagerHolder::Instance()->GetCurrentlySelectedChannel();
    for (int slot : {-1, 0, 12, 200})
        widget->selectStrip(slot);
    SettleShell();
    EXPECT_EQ(cUIManagerHolder::Instance()->GetCurrentlySelectedChannel(), before);
}

// With a surface discovered, a bank shows as many strips as the surface's hardware has there.
TEST_F(MultiChannelOverviewTest, ABankShowsTheStripsTheDiscoveredSurfaceHasThere)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    cSurfaceDiscovery::Instance()->Connect("", nullptr);
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    ASSERT_NE(surface, nullptr);
    for (int i = 0; i < 200 && surface->GetUnitType() == UNIT_TYPE_NONE; ++i)
        SettleShell();
    for (eBank bank : Banks()->GetBankList()) {
        Tick(widget);
        widget->StripSelected(0, bank, 0);
        EXPECT_EQ(widget->numberOfStrips(), int(surface->GetSurfaceHardware().GetNumberOfStripsForBank(bank)))
            << int(bank);
    }
    cSurfaceDiscovery::DeleteInstance();
}

// A tap on an unselected strip selects its channel for the whole UI; a press on a block of the
// selected strip opens that block's tab, unless highlights are up.
TEST_F(MultiChannelOverviewTest, ATapSelectsAStripAndABlockPressOpensItsTab)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    Tick(widget);
    widget->HomePressed(1);
    Tick(widget);
    SettleShell();
    cChannel* second = widget->GetSlotChannel(1);
    ASSERT_NE(second, nullptr);
    QQuickItem* root = widget->rootObject();
    QQuickItem* select = ItemNamed(root, QStringLiteral("channelSelect2"));
    ASSERT_NE(select, nullptr);
    const QPointF centre = select->mapToScene(QPointF(select->width() / 2, select->height() / 2));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cUIManagerHolder::Instance()->GetCurrentlySelectedChannel() == second; },
                                5000));
    SettleShell();
    EXPECT_EQ(widget->selectedChannel(), second);
    EXPECT_FALSE(select->property("enabled").toBool()) << "the selected strip passes its presses to its blocks";

    cProcessingForm* processing = ShownForm<cProcessingForm>();
    ASSERT_NE(processing, nullptr);
    struct sBlock
    {
        void (cMultiChannelWidget::*mPress)(cChannel*);
        cProcessingForm::eTabKind mTab;
    };
    const sBlock blocks[] = {
        {&cMultiChannelWidget::gateMousePressed, cProcessingForm::TAB_GATE},
        {&cMultiChannelWidget::peqMousePressed, cProcessingForm::TAB_PEQ},
        {&cMultiChannelWidget::preampMousePressed, cProcessingForm::TAB_PREAMP},
        {&cMultiChannelWidget::filtersMousePressed, cProcessingForm::TAB_FILTER},
        {&cMultiChannelWidget::compMousePressed, cProcessingForm::TAB_COMP},
    };
    for (const sBlock& block : blocks) {
        (widget->*block.mPress)(second);
        SettleShell();
        EXPECT_EQ(processing->GetTabWidget()->GetActiveTab(), processing->GetTab(block.mTab)) << int(block.mTab);
    }
    // While listen or copy/paste/reset highlights show, neither presses nor taps react.
    widget->SetListenHighlightsVisible(true);
    EXPECT_TRUE(widget->highlightWidgetsVisible());
    widget->gateMousePressed(second);
    SettleShell();
    EXPECT_EQ(processing->GetTabWidget()->GetActiveTab(), processing->GetTab(cProcessingForm::TAB_COMP));
    widget->SetListenHighlightsVisible(false);
    widget->SetTargetHighlightWidgetsVisible();
    widget->gateMousePressed(second);
    SettleShell();
    EXPECT_EQ(processing->GetTabWidget()->GetActiveTab(), processing->GetTab(cProcessingForm::TAB_COMP));
}

// A tap on a block of the selected strip opens that block's tab, wherever on the block it lands; a
// tap beside the gate's graph, on the pan or on the output meters opens none.
TEST_F(MultiChannelOverviewTest, ATapOnABlockOfTheSelectedStripOpensItsTab)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    QQuickItem* strip = FirstInputStrip(widget);
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->property("selected").toBool());
    cProcessingForm* processing = ShownForm<cProcessingForm>();
    ASSERT_NE(processing, nullptr);
    cTab* bank = processing->GetTab(cProcessingForm::TAB_BANK);
    const auto activeTab = [&] { return processing->GetTabWidget()->GetActiveTab(); };
    const auto backToBank = [&] {
        cStyledTab* bankTab = processing->GetTabBar()->GetStyledTab(bank);
        ASSERT_NE(bankTab, nullptr);
        QTest::mouseClick(bankTab, Qt::LeftButton, Qt::NoModifier, bankTab->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return activeTab() == bank; }, 5000));
        SettleShell();
    };
    struct sTap
    {
        const char* mBlock;
        // Where in the block, as fractions of its size.
        double mX;
        double mY;
        int mTab;
    };
    const sTap taps[] = {
        {"preampBlock1", 0.5, 0.5, cProcessingForm::TAB_PREAMP},
        {"preampBlock1", 0.05, 0.95, cProcessingForm::TAB_PREAMP},
        {"gateBlock1", 0.5, 0.5, cProcessingForm::TAB_GATE},
        {"gateBlock1", 0.5, 0.03, cProcessingForm::TAB_GATE},
        {"gateBlock1", 0.01, 0.5, -1},
        {"filterBlock1", 0.5, 0.5, cProcessingForm::TAB_FILTER},
        {"filterBlock1", 0.95, 0.05, cProcessingForm::TAB_FILTER},
        {"eqBlock1", 0.5, 0.5, cProcessingForm::TAB_PEQ},
        {"compBlock1", 0.5, 0.5, cProcessingForm::TAB_COMP},
        {"compBlock1", 0.95, 0.95, cProcessingForm::TAB_COMP},
        {"pan1", 0.5, 0.5, -1},
        {"outputBlock1", 0.5, 0.5, -1},
    };
    for (const sTap& step : taps) {
        backToBank();
        QQuickItem* block = ItemNamed(strip, QString::fromLatin1(step.mBlock));
        ASSERT_NE(block, nullptr) << step.mBlock;
        const QPoint at = block->mapToScene(QPointF(step.mX * block->width(), step.mY * block->height())).toPoint();
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        SettleShell();
        cTab* expected = step.mTab >= 0 ? processing->GetTab(cProcessingForm::eTabKind(step.mTab)) : bank;
        EXPECT_EQ(activeTab(), expected) << step.mBlock << " at " << step.mX << ", " << step.mY;
    }
}

// While a copy waits for its source every block of a strip shows its frame, top to bottom without
// overlapping; the filters' shared frame, pressed, makes way for one frame per filter over a dark
// layer, and a press on the layer brings the shared frame back.
TEST_F(MultiChannelOverviewTest, ACopyFramesEveryBlockAndSplitsTheFiltersFrameWhenPressed)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    QQuickItem* strip = FirstInputStrip(widget);
    ASSERT_NE(strip, nullptr);
    cUICopyPasteResetManager* copies = cUIManagerHolder::Instance()->GetCopyPasteResetManager();
    ASSERT_NE(copies, nullptr);
    copies->SetPendingTask(COPY_TASK);
    EXPECT_TRUE(widget->highlightWidgetsVisible());
    const char* const frames[] = {"preampHighlight1Target", "attenuatorHighlight1Target", "gateHighlight1Target",
                                  "filtersHighlightTarget1", "eqHighlight1Target", "compHighlight1Target"};
    double bottom = 0;
    for (const char* name : frames) {
        QQuickItem* frame = ItemNamed(strip, QString::fromLatin1(name));
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_TRUE(frame->isVisible()) << name;
        const QRectF place = frame->mapRectToItem(strip, QRectF(0, 0, frame->width(), frame->height()));
        EXPECT_GE(place.top(), bottom - 1.5) << name << " overlaps the frame above it";
        EXPECT_GT(place.height(), 10.0) << name;
        EXPECT_GE(place.left(), 0.0) << name;
        EXPECT_LE(place.right(), strip->width() + 0.5) << name;
        bottom = place.bottom();
    }
    QQuickItem* shared = ItemNamed(strip, QStringLiteral("filtersHighlightTarget1"));
    QQuickItem* highPass = ItemNamed(strip, QStringLiteral("hpfTarget1"));
    QQuickItem* lowPass = ItemNamed(strip, QStringLiteral("lpfTarget1"));
    QQuickItem* cover = ItemNamed(strip, QStringLiteral("filtersCover1"));
    ASSERT_NE(highPass, nullptr);
    ASSERT_NE(lowPass, nullptr);
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(highPass->isVisible());
    EXPECT_FALSE(cover->isVisible());
    SavePicture(&Window(), "MultiChannelOverview-CopyFrames");

    ASSERT_TRUE(QMetaObject::invokeMethod(shared, "pressed"));
    EXPECT_FALSE(shared->isVisible());
    EXPECT_TRUE(highPass->isVisible());
    EXPECT_TRUE(lowPass->isVisible());
    EXPECT_TRUE(cover->isVisible());
    EXPECT_TRUE(highPass->property("text").toString().endsWith(QLatin1String("\nHPF")));
    // Side by side in height once moved apart, the high-pass one above.
    ASSERT_TRUE(QTest::qWaitFor([&] { return highPass->y() + highPass->height() <= lowPass->y() + 0.5; }, 2000));
    EXPECT_NEAR(lowPass->y() - highPass->y(), highPass->height(), 0.5);
    SavePicture(&Window(), "MultiChannelOverview-CopyFiltersSplit");
    const QPointF onCover = strip->mapToScene(QPointF(strip->width() / 2, 10));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, onCover.toPoint());
    EXPECT_TRUE(shared->isVisible());
    EXPECT_FALSE(highPass->isVisible());
    EXPECT_FALSE(cover->isVisible());

    copies->SetPendingTask(NO_TASK);
    SettleShell();
    EXPECT_FALSE(widget->highlightWidgetsVisible());
    for (const char* name : frames)
        EXPECT_FALSE(ItemNamed(strip, QString::fromLatin1(name))->isVisible()) << name;
}

// The input strip's back end, as its QML hands it its drivers: the preamp links come from the
// socket feeding the input, the pan from the bank switcher's strip, and a channel change removes
// every old link before it makes the new ones.
// What shows only on a press or while a copy waits is made then, not with the bank: a block's
// glow on its first press, the frames with the first task, a frame's caption, icon and press area
// on its first show. Once made they stay, and show and hide as before.
TEST_F(MultiChannelOverviewTest, GlowsAndFrameContentsAreMadeWhenFirstShown)
{
    // A bank view whose frames and blocks no case before has shown or pressed.
    StartOnAnUnusedWindow();
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    QQuickItem* strip = FirstInputStrip(widget);
    ASSERT_NE(strip, nullptr);
    // The texts drawn inside an item.
    const auto texts = [](QQuickItem* item) {
        QList<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (child->inherits("QQuickText"))
                    found << child;
                walk(child);
            }
        };
        walk(item);
        return found;
    };

    ASSERT_NE(ItemNamed(strip, QStringLiteral("eqHighlight1Target")), nullptr) << "made with the strip";
    EXPECT_FALSE(ItemNamed(strip, QStringLiteral("eqHighlight1Target"))->isVisible()) << "hidden until a task";
    cUICopyPasteResetManager* copies = cUIManagerHolder::Instance()->GetCopyPasteResetManager();
    ASSERT_NE(copies, nullptr);
    QQuickItem* frame = nullptr;
    for (int round = 0; round < 2; ++round) {
        copies->SetPendingTask(COPY_TASK);
        SettleShell();
        QQuickItem* made = ItemNamed(strip, QStringLiteral("eqHighlight1Target"));
        ASSERT_NE(made, nullptr);
        if (round == 0)
            frame = made;
        EXPECT_EQ(made, frame) << "kept";
        ASSERT_TRUE(frame->isVisible());
        const QList<QQuickItem*> captions = texts(frame);
        ASSERT_EQ(captions.size(), 1);
        EXPECT_EQ(captions[0]->property("text").toString(), frame->property("text").toString());
        EXPECT_FALSE(frame->property("text").toString().isEmpty());
        copies->SetPendingTask(NO_TASK);
        SettleShell();
        EXPECT_FALSE(frame->isVisible());
    }

    EXPECT_EQ(ItemNamed(strip, QStringLiteral("blockGlow")), nullptr);
    QQuickItem* select = ItemNamed(widget->rootObject(), QStringLiteral("channelSelect1"));
    ASSERT_NE(select, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      select->mapToScene(QPointF(select->width() / 2, select->height() / 2)).toPoint());
    SettleShell();
    QQuickItem* area = ItemNamed(strip, QStringLiteral("blockArea"));
    ASSERT_NE(area, nullptr);
    const QPoint onBlock = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, onBlock);
    SettleShell();
    QQuickItem* glow = ItemNamed(strip, QStringLiteral("blockGlow"));
    ASSERT_NE(glow, nullptr) << "made on the press";
    QQuickItem* cover = ItemNamed(strip, QStringLiteral("blockCover"));
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisible());
    // Qt Quick's software renderer draws no shader effect: there the glow is rings instead.
    const bool software =
        widget->quickWindow()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    EXPECT_EQ(glow->isVisible(), !software);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, onBlock);
    SettleShell();
    EXPECT_EQ(ItemNamed(strip, QStringLiteral("blockGlow")), glow) << "kept";
    EXPECT_FALSE(glow->isVisible());
    EXPECT_FALSE(cover->isVisible());
}

// A mono input's strip has no right legs to meter and makes no meters for them; a strip made for a
// stereo input makes them, hands their drivers to its back end and shows them, and keeps them
// hidden once the input is mono again.
TEST_F(MultiChannelOverviewTest, AStereoInputsStripMakesItsRightLegsMeters)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    QQuickItem* strip = FirstInputStrip(widget);
    ASSERT_NE(strip, nullptr);
    cChannel* input = widget->GetSlotChannel(0);
    ASSERT_NE(input, nullptr);
    ASSERT_FALSE(input->IsStereo());
    auto* backEnd = strip->findChild<cMultiChannelInputStripBackEnd*>();
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(ItemNamed(strip, QStringLiteral("channelMeterRight1")), nullptr);
    EXPECT_EQ(backEnd->channelMeterRightDriver(), nullptr);
    EXPECT_EQ(backEnd->preampMeterRightDriver(), nullptr);

    // A window whose bank view is made for the stereo input.
    RebuildWindow();
    input->SetStereo(true, true);
    widget = Widget();
    ASSERT_NE(widget, nullptr);
    strip = FirstInputStrip(widget);
    ASSERT_NE(strip, nullptr);
    backEnd = strip->findChild<cMultiChannelInputStripBackEnd*>();
    ASSERT_NE(backEnd, nullptr);
    QQuickItem* meter = ItemNamed(strip, QStringLiteral("channelMeterRight1"));
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(meter->isVisible());
    ASSERT_NE(backEnd->channelMeterRightDriver(), nullptr);
    ASSERT_NE(backEnd->preampMeterRightDriver(), nullptr);
    EXPECT_EQ(backEnd->channelMeterRightDriver()->netObjectName(), QStringLiteral("MultiChannel Ip Channel Meter Right 0"));
    EXPECT_EQ(backEnd->preampMeterRightDriver()->netObjectName(), QStringLiteral("MultiChannel Ip Preamp Meter Right 0"));
    QQuickItem* left = ItemNamed(strip, QStringLiteral("channelMeterLeft1"));
    ASSERT_NE(left, nullptr);
    EXPECT_GT(meter->mapToScene(QPointF()).x(), left->mapToScene(QPointF()).x() + left->width())
        << "right of the left leg's meter";

    input->SetStereo(false, true);
    SettleShell();
    EXPECT_FALSE(meter->isVisible());
    EXPECT_EQ(ItemNamed(strip, QStringLiteral("channelMeterRight1")), meter) << "kept";
    // The strip's links follow a channel, not a channel's change to mono: the next case starts on
    // a bank view made for the mono input.
    RebuildWindow();
}

TEST_F(MultiChannelOverviewTest, TheInputStripLinksItsDriversToTheChannelsObjects)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    Tick(widget);
    widget->HomePressed(1);
    Tick(widget);
    EXPECT_EQ(Log().CountErrors("Strip index aleady set"), 0) << "the bank's strips give their index once";
    auto backEnd = std::make_unique<cMultiChannelInputStripBackEnd>();
    std::unique_ptr<cQtSignalSlotContinuousControllerDriver> gain, pan;
    std::unique_ptr<cQtSignalSlotSwitchDriver> pad, phantom, polarity;
    {
        cMessagesPollLocker lock;
        gain = std::make_unique<cQtSignalSlotContinuousControllerDriver>();
        pan = std::make_unique<cQtSignalSlotContinuousControllerDriver>();
        pad = std::make_unique<cQtSignalSlotSwitchDriver>();
        phantom = std::make_unique<cQtSignalSlotSwitchDriver>();
        polarity = std::make_unique<cQtSignalSlotSwitchDriver>();
    }
    backEnd->setMultiChannelWidget(widget);
    // The drivers may arrive before the index: they are named once it does. The screen's own
    // strips hold the names of indexes 0 to 11.
    backEnd->setPreampDriver(gain.get());
    backEnd->setStripIndex(12);
    backEnd->setPadDriver(pad.get());
    backEnd->setPhantomPowerDriver(phantom.get());
    backEnd->setPolDriver(polarity.get());
    backEnd->setPanDriver(pan.get());
    EXPECT_EQ(gain->netObjectName(), QStringLiteral("MultiChannel Ip Preamp 12"));
    EXPECT_EQ(pad->netObjectName(), QStringLiteral("MultiChannel Ip Pad 12"));
    EXPECT_EQ(phantom->netObjectName(), QStringLiteral("MultiChannel Ip 48V 12"));
    EXPECT_EQ(pan->netObjectName(), QStringLiteral("MultiChannel Ip Pan 12"));
    // Once set, the index stays: every later write is an error, the same index too.
    backEnd->setStripIndex(12);
    EXPECT_EQ(Log().CountErrors("Strip index aleady set to 12, tried to change to 12"), 1);
    backEnd->setStripIndex(3);
    EXPECT_EQ(backEnd->stripIndex(), 12);
    EXPECT_TRUE(Log().HasError("Strip index aleady set to 12, tried to change to 3"));

    cChannel* first = Channel(CST_INPUT, 0);
    cChannel* second = Channel(CST_INPUT, 2);
    backEnd->setInputChannel(first);
    EXPECT_TRUE(backEnd->hasPreamp());
    const std::vector<sParameterLinkingCommand>& preamp =
        backEnd->GetLinks(cMultiChannelInputStripBackEnd::GROUP_PREAMP);
    ASSERT_EQ(preamp.size(), 3u);
    const std::string preampObject = preamp[0].mSourcePath;
    struct sLink
    {
        const char* mDestination;
        UWORD mSource;
    };
    const sLink expected[] = {{"MultiChannel Ip Preamp 12", 0x1001}, {"MultiChannel Ip Pad 12", 0x1004},
                              {"MultiChannel Ip 48V 12", 0x1003}};
    for (size_t link = 0; link < 3; ++link) {
        EXPECT_STREQ(preamp[link].mDestinationPath, expected[link].mDestination);
        EXPECT_EQ(preamp[link].mSourceParam, expected[link].mSource);
        EXPECT_EQ(preamp[link].mBidirect, 0) << "a view never writes back";
        EXPECT_NE(preamp[link].mSync, 0);
    }
    const std::vector<sParameterLinkingCommand>& panLinks = backEnd->GetLinks(cMultiChannelInputStripBackEnd::GROUP_PAN);
    ASSERT_EQ(panLinks.size(), 1u);
    EXPECT_EQ(panLinks[0].mSourceParam, 0x10A1 + 12);
    EXPECT_TRUE(QString::fromLatin1(panLinks[0].mSourcePath).endsWith(QLatin1String("Channel Left Bank Switcher")));

    // A gain set on the rack reaches the strip's rotary.
    SettleShell();
    const cNetObject* rackPreamp = RackObject(preampObject.c_str());
    ASSERT_NE(rackPreamp, nullptr) << preampObject;
    const SLONG linksAtStart = rackPreamp->GetNumberOfInformListItems(0x1001);
    EXPECT_GE(linksAtStart, 1);
    PostToObject(System().Rack().System(), *rackPreamp, 0x1001, {0x9C, 0x00});
    EXPECT_TRUE(QTest::qWaitFor([&] { SettleShell(); return gain->GetNetworkValue() == 0x9C00; }, 5000))
        << gain->GetNetworkValue();

    // Flipping between two inputs leaves the rack's preamp with the links it had.
    for (int flip = 0; flip < 200; ++flip)
        backEnd->setInputChannel(flip % 2 == 0 ? second : first);
    SettleShell();
    EXPECT_EQ(backEnd->inputChannel(), first);
    EXPECT_EQ(rackPreamp->GetNumberOfInformListItems(0x1001), linksAtStart);
    // A channel that is no input gets no links.
    backEnd->setInputChannel(Channel(CST_DCA, 0));
    SettleShell();
    for (int group = 0; group < cMultiChannelInputStripBackEnd::GROUP_COUNT; ++group)
        EXPECT_TRUE(backEnd->GetLinks(cMultiChannelInputStripBackEnd::eGroup(group)).empty()) << group;
    EXPECT_EQ(rackPreamp->GetNumberOfInformListItems(0x1001), linksAtStart - 1);

    cMessagesPollLocker lock;
    backEnd.reset();
    gain.reset();
    pan.reset();
    pad.reset();
    phantom.reset();
    polarity.reset();
}

// The strip's meters and its gate and compressor pictures: each QML driver named after its role
// and linked one way from the channel's metering points and processing objects; a compressor
// value set on the rack reaches the strip's graph, and a type that draws no graph shows its logo.
TEST_F(MultiChannelOverviewTest, TheInputStripMetersAndDynamicsFollowTheChannel)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    QQuickItem* strip = FirstInputStrip(widget);
    ASSERT_NE(strip, nullptr);
    auto* backEnd = strip->findChild<cMultiChannelInputStripBackEnd*>();
    ASSERT_NE(backEnd, nullptr);
    cChannel* input = backEnd->inputChannel();
    ASSERT_NE(input, nullptr);
    using B = cMultiChannelInputStripBackEnd;
    const struct
    {
        B::eGroup mGroup;
        const char* mDestination;
        QString mSource;
        UWORD mSourceParameter;
        UWORD mDestinationParameter;
        bool mSynchronised;
    } links[] = {
        {B::GROUP_PREAMP_METER_LEFT, "MultiChannel Ip Preamp Meter Left 0", QStringLiteral("Metering Repeater"),
         cMeteringUtility::GetParamPoint(input->GetPostPreampModelMeterPoint()), 0x1001, false},
        {B::GROUP_GATE_GRAPH, "MultiChannel Ip Gate Type 0", QString::fromLatin1(input->GetGateIntermediateName()), 0x1000,
         0x1000, true},
        {B::GROUP_GATE_GR_METER, "MultiChannel Ip Gate GR Meter 0", QStringLiteral("Metering Repeater"),
         cMeteringUtility::GetParamPoint(input->GetGateGRMeterPoint()), 0x1000, false},
        {B::GROUP_COMP_GRAPH, "MultiChannel Ip Comp Type 0", QString::fromLatin1(input->GetCompIntermediateName()), 0x1008,
         0x1000, true},
        {B::GROUP_COMP_GR_METER, "MultiChannel Ip Comp GR Meter 0", QStringLiteral("Metering Repeater"),
         cMeteringUtility::GetParamPoint(input->GetCompGRMeterPoint()), 0x1000, false},
    };
    for (const auto& link : links) {
        const std::vector<sParameterLinkingCommand>& made = backEnd->GetLinks(link.mGroup);
        ASSERT_FALSE(made.empty()) << link.mDestination;
        EXPECT_STREQ(made[0].mDestinationPath, link.mDestination);
        EXPECT_EQ(QString::fromLatin1(made[0].mSourcePath), link.mSource) << link.mDestination;
        EXPECT_EQ(made[0].mSourceParam, link.mSourceParameter) << link.mDestination;
        EXPECT_EQ(made[0].mDestParam, link.mDestinationParameter) << link.mDestination;
        EXPECT_EQ(made[0].mSync != 0, link.mSynchronised) << link.mDestination;
        EXPECT_EQ(made[0].mBidirect, 0) << link.mDestination;
    }
    // The gain-reduction meters hang from their top and fall back with the reduction at once.
    for (cQtSignalSlotMeterDriver* meter : {backEnd->gateGRMeterDriver(), backEnd->compGRMeterDriver()}) {
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(meter->GetDecayStep(), GAIN_OFF) << meter->netObjectName().toStdString();
        EXPECT_TRUE(meter->parent()->property("inverted").toBool()) << meter->netObjectName().toStdString();
    }
    EXPECT_EQ(backEnd->GetLinks(B::GROUP_GATE_GRAPH).size(), 4u);
    ASSERT_EQ(backEnd->GetLinks(B::GROUP_COMP_GRAPH).size(), 11u);
    EXPECT_EQ(backEnd->GetLinks(B::GROUP_COMP_GRAPH).back().mSourceParam, 0x1007) << "the bypass last";
    // A mono input has no right legs to meter.
    EXPECT_EQ(backEnd->GetLinks(B::GROUP_PREAMP_METER_RIGHT).empty(), !input->IsStereo());
    EXPECT_EQ(backEnd->GetLinks(B::GROUP_CHANNEL_METER_RIGHT).empty(), !input->IsStereo());

    // The compressor's type from the rack: a Ferrin draws no graph, its logo in the graph's place.
    const QByteArray compressorName = input->GetCompIntermediateName();
    const cNetObject* compressor = RackObject(compressorName.constData());
    ASSERT_NE(compressor, nullptr) << compressorName.constData();
    QQuickItem* logo = ItemNamed(strip, QStringLiteral("compLogo1"));
    ASSERT_NE(logo, nullptr);
    const struct
    {
        UBYTE mType;
        bool mGraph;
        const char* mLogo;
    } types[] = {{3, false, "COMP_GRAPH_45_LOGO_Ferrin_"}, {5, true, "COMP_GRAPH_45_LOGO_DUCKER_"},
                 {0, true, "COMP_GRAPH_45_LOGO_PEAK_"}};
    for (const auto& type : types) {
        PostToObject(System().Rack().System(), *compressor, 0x1008, {type.mType});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                SettleShell();
                return backEnd->compGraphTypeDriver()->GetIntegerValue() == type.mType
                       && backEnd->hasCompGraphType() == type.mGraph;
            },
            5000))
            << int(type.mType);
        EXPECT_TRUE(logo->property("source").toString().contains(QLatin1String(type.mLogo)))
            << logo->property("source").toString().toStdString();
    }

    // The gate's block draws its graph, which follows the gate's type from the rack; a divider
    // under each of the preamp, gate, EQ and compressor blocks.
    QQuickItem* gateGraph = ItemNamed(strip, QStringLiteral("Multichannel IP Gate Graph 0"));
    ASSERT_NE(gateGraph, nullptr);
    EXPECT_EQ(gateGraph->width(), gateGraph->height());
    EXPECT_GT(gateGraph->width(), 0.0);
    const QByteArray gateName = input->GetGateIntermediateName();
    const cNetObject* gate = RackObject(gateName.constData());
    ASSERT_NE(gate, nullptr) << gateName.constData();
    PostToObject(System().Rack().System(), *gate, 0x1000, {1});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            SettleShell();
            return gateGraph->property("type").toInt() == 1;
        },
        5000));
    for (const char* divider : {"preampDivider1", "gateDivider1", "eqDivider1", "compDivider1"})
        EXPECT_NE(ItemNamed(strip, QString::fromLatin1(divider)), nullptr) << divider;

    // The compressor graph in the bank's colours, framed as the gate's; the channel meter at the
    // bank's meter size, not stretched to its block.
    const double s = widget->screenScalingFactor();
    QQuickItem* compGraph = ItemNamed(strip, QStringLiteral("Multichannel Ip Comp Graph 0"));
    ASSERT_NE(compGraph, nullptr);
    EXPECT_NEAR(compGraph->property("radius").toDouble(), 4 * s, 0.01);
    const auto* frame = compGraph->property("border").value<QObject*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->property("color").value<QColor>().rgb(), QColor(128, 130, 133).rgb());
    const QColor activeFill = compGraph->property("activeFill").value<QColor>();
    EXPECT_EQ(activeFill.rgb(), QColor(5, 151, 192).rgb());
    EXPECT_NEAR(activeFill.alphaF(), 0.4, 0.01);
    EXPECT_NEAR(compGraph->property("bypassedFill").value<QColor>().alphaF(), 0.2, 0.01);
    QQuickItem* channelMeter = ItemNamed(strip, QStringLiteral("channelMeterLeft1"));
    ASSERT_NE(channelMeter, nullptr);
    EXPECT_NEAR(channelMeter->width(), 8 * s, 0.01);
    EXPECT_NEAR(channelMeter->height(), 55 * s, 0.01);
    SavePicture(&Window(), "MultiChannelOverview-InputDynamics");
}

// The filter and EQ curves link band by band from the channel's intermediates through their own
// net objects: an EQ gain set on the rack reaches the curve, and a channel that is no input takes
// the links away again.
TEST_F(MultiChannelOverviewTest, TheInputStripCurvesFollowTheChannelsFiltersAndEQ)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    QQuickItem* strip = FirstInputStrip(widget);
    ASSERT_NE(strip, nullptr);
    auto* backEnd = strip->findChild<cMultiChannelInputStripBackEnd*>();
    ASSERT_NE(backEnd, nullptr);
    cChannel* input = backEnd->inputChannel();
    ASSERT_NE(input, nullptr);
    using B = cMultiChannelInputStripBackEnd;
    ASSERT_NE(backEnd->peqGraphDriverWrapper(), nullptr);
    ASSERT_NE(backEnd->filtersGraphDriverWrapper(), nullptr);
    EXPECT_EQ(backEnd->peqGraphDriverWrapper()->netObjectName(), QStringLiteral("MultiChannel Ip PEQ 0"));
    EXPECT_EQ(backEnd->filtersGraphDriverWrapper()->netObjectName(), QStringLiteral("MultiChannel Ip HPF 0"));
    // Through the curves' own net objects: the high pass's bypass, frequency and type and the low
    // pass's bypass and frequency to the filter curve; the whole EQ's bypass and six values of each
    // of its four bands to the EQ curve.
    EXPECT_TRUE(backEnd->GetLinks(B::GROUP_FILTERS).empty());
    EXPECT_TRUE(backEnd->GetLinks(B::GROUP_EQ).empty());
    const QByteArray eqName = input->GetPEQIntermediateName();
    const struct
    {
        QByteArray mObject;
        std::vector<UWORD> mParameters;
    } sources[] = {
        {input->GetHPFIntermediateName(), {0x1001, 0x1002, 0x1003}},
        {input->GetLPFIntermediateName(), {0x1005, 0x100B}},
        {eqName, {0x1005, 0x100A, 0x100D, 0x100E, 0x1011, 0x1012, 0x1015, 0x1016, 0x1019, 0x101E, 0x1021, 0x1022,
                  0x1025}},
    };
    std::vector<std::vector<SLONG>> linked;
    for (const auto& source : sources) {
        const cNetObject* object = RackObject(source.mObject.constData());
        ASSERT_NE(object, nullptr) << source.mObject.constData();
        linked.emplace_back();
        for (UWORD parameter : source.mParameters) {
            linked.back().push_back(object->GetNumberOfInformListItems(parameter));
            EXPECT_GE(linked.back().back(), 1) << source.mObject.constData() << " 0x" << std::hex << parameter;
        }
    }
    EXPECT_EQ(RackObject(eqName.constData())->GetNumberOfInformListItems(0x101A), 0) << "no fifth band";

    const cNetObject* eq = RackObject(eqName.constData());
    ASSERT_NE(eq, nullptr) << eqName.constData();
    const SLONG gainLinks = eq->GetNumberOfInformListItems(0x100A);
    EXPECT_GE(gainLinks, 1);
    cPEQNetObject* curve = backEnd->peqGraphDriverWrapper()->driver();
    ASSERT_NE(curve, nullptr);
    const UWORD before = GainToUWORD(curve->GetGain(0));
    PostToObject(System().Rack().System(), *eq, 0x100A, {0x86, 0x00});
    EXPECT_TRUE(QTest::qWaitFor([&] { SettleShell(); return curve->GetGain(0) == UWORDToGain(0x8600); }, 5000))
        << curve->GetGain(0);
    SavePicture(&Window(), "MultiChannelOverview-InputCurves");
    PostToObject(System().Rack().System(), *eq, 0x100A, {UBYTE(before >> 8), UBYTE(before & 0xFF)});

    backEnd->setInputChannel(Channel(CST_DCA, 0));
    SettleShell();
    EXPECT_EQ(eq->GetNumberOfInformListItems(0x100A), gainLinks - 1);
    for (size_t i = 0; i < std::size(sources); ++i) {
        const cNetObject* object = RackObject(sources[i].mObject.constData());
        // The whole EQ's bypass is asked for once per band.
        for (size_t p = 0; p < sources[i].mParameters.size(); ++p)
            if (!(i == 2 && sources[i].mParameters[p] == 0x1005))
                EXPECT_EQ(object->GetNumberOfInformListItems(sources[i].mParameters[p]), linked[i][p] - 1)
                    << sources[i].mObject.constData() << " 0x" << std::hex << sources[i].mParameters[p];
    }
    backEnd->setInputChannel(widget->GetSlotChannel(0));
    SettleShell();
    EXPECT_EQ(eq->GetNumberOfInformListItems(0x100A), gainLinks);
}

// A strip taken down (a show recall rebuilds the screens) while its links and the removes of a
// channel change still wait in the builder's queue: its drivers take the links made to them down
// as they go, and the builder is left looking for none of them, nor holding a link for a later
// driver of the same name.
TEST_F(MultiChannelOverviewTest, AStripTakenDownLeavesTheBuilderNothingToLookFor)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    SettleShell();
    cChannel* first = Channel(CST_INPUT, 0);
    cChannel* second = Channel(CST_INPUT, 2);
    const QByteArray attenuatorName = first->GetDigitalAttenuatorName().toLocal8Bit();
    const cNetObject* attenuator = RackObject(attenuatorName.constData());
    ASSERT_NE(attenuator, nullptr) << attenuatorName.constData();
    const SLONG atStart = attenuator->GetNumberOfInformListItems(0x1001);
    cSystemBuilder* builder = gSystemBuilder.Load();
    ASSERT_NE(builder, nullptr);
    // What the strip leaves, not what a case before it in the same process left.
    const auto setAsideAtStart = builder->GetLinksSetAside();
    // Taken down with its first links made, then with them still queued.
    for (const bool settled : {true, false}) {
        auto backEnd = std::make_unique<cMultiChannelInputStripBackEnd>();
        std::unique_ptr<cQtSignalSlotSwitchDriver> polarity;
        {
            cMessagesPollLocker lock;
            polarity = std::make_unique<cQtSignalSlotSwitchDriver>();
        }
        backEnd->setMultiChannelWidget(widget);
        backEnd->setStripIndex(12);
        backEnd->setPolDriver(polarity.get());
        backEnd->setInputChannel(first);
        if (settled)
            SettleShell();
        backEnd->setInputChannel(second);
        {
            cMessagesPollLocker lock;
            backEnd.reset();
            polarity.reset();
        }
        SettleShell();
        EXPECT_EQ(Log().CountErrors("Can't find"), 0) << settled;
        EXPECT_FALSE(builder->IsBusy()) << settled;
        EXPECT_EQ(builder->GetLinksSetAside(), setAsideAtStart) << settled;
        EXPECT_EQ(attenuator->GetNumberOfInformListItems(0x1001), atStart) << settled;
    }
    // A later strip of that index links its driver of the same name once.
    auto backEnd = std::make_unique<cMultiChannelInputStripBackEnd>();
    std::unique_ptr<cQtSignalSlotSwitchDriver> polarity;
    {
        cMessagesPollLocker lock;
        polarity = std::make_unique<cQtSignalSlotSwitchDriver>();
    }
    backEnd->setMultiChannelWidget(widget);
    backEnd->setStripIndex(12);
    backEnd->setPolDriver(polarity.get());
    backEnd->setInputChannel(first);
    SettleShell();
    EXPECT_EQ(attenuator->GetNumberOfInformListItems(0x1001), atStart + 1);
    // Its own drivers are announced gone as each goes, so that no binding reads one after it.
    using B = cMultiChannelInputStripBackEnd;
    int gone = 0;
    B* goingBackEnd = backEnd.get();
    for (const auto& [changed, driver] : {std::make_pair(&B::ammBypassedDriverChanged, &B::ammBypassedDriver),
                                          std::make_pair(&B::ammMuteDriverChanged, &B::ammMuteDriver),
                                          std::make_pair(&B::ammOnDriverChanged, &B::ammOnDriver)})
        QObject::connect(goingBackEnd, changed, [&gone, goingBackEnd, driver = driver] {
            gone += (goingBackEnd->*driver)() == nullptr ? 1 : 0;
        });
    QObject::connect(goingBackEnd, &B::ammMeterDriverChanged,
                     [&gone, goingBackEnd] { gone += goingBackEnd->ammMeterDriver() == nullptr ? 1 : 0; });
    backEnd.reset();
    EXPECT_EQ(gone, 4);
    cMessagesPollLocker lock;
    polarity.reset();
}

// A show of many bank changes: every strip removes its old links before it makes the new ones, so
// the rack's objects end with the links they had.
TEST_F(MultiChannelOverviewTest, FlippingLayersLeavesTheRackWithTheLinksItHad)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    QQuickItem* strip = FirstInputStrip(widget);
    ASSERT_NE(strip, nullptr);
    auto* backEnd = strip->findChild<cMultiChannelInputStripBackEnd*>();
    ASSERT_NE(backEnd, nullptr);
    const std::vector<sParameterLinkingCommand>& links = backEnd->GetLinks(cMultiChannelInputStripBackEnd::GROUP_POLARITY);
    ASSERT_EQ(links.size(), 1u);
    const std::string attenuator = links[0].mSourcePath;
    const cNetObject* rackAttenuator = RackObject(attenuator.c_str());
    ASSERT_NE(rackAttenuator, nullptr) << attenuator;
    const SLONG atStart = rackAttenuator->GetNumberOfInformListItems(0x1001);
    ASSERT_NE(Expected(BANK_LEFT, 1)[0], Expected(BANK_LEFT, 0)[0]) << "each flip gives the strip another channel";
    for (int flip = 0; flip < 200; ++flip) {
        Q_EMIT Banks()->BankSwitcherLayerPressed(BANK_LEFT, UBYTE(flip % 2 == 0 ? 1 : 0), false);
        Tick(widget);
    }
    SettleShell();
    EXPECT_EQ(widget->GetCurrentLayer(), 0);
    EXPECT_EQ(backEnd->inputChannel(), widget->GetSlotChannel(0));
    EXPECT_EQ(rackAttenuator->GetNumberOfInformListItems(0x1001), atStart);
}

// The name plate names the channel by type and name, drops the type when the plate is narrow and
// then cuts the name with "..."; its text is black wherever white would read below 4.5:1.
TEST_F(MultiChannelOverviewTest, TheNamePlateShortensItsNameAndKeepsItsTextReadable)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    cChannel* channel = Channel(CST_INPUT, 0);
    QQmlComponent component(widget->engine(), QUrl(QStringLiteral("qrc:/Processing/Overview/ChannelNamePlate.qml")));
    std::unique_ptr<QObject> made(component.create(widget->Context()));
    auto* plate = qobject_cast<QQuickItem*>(made.get());
    ASSERT_NE(plate, nullptr) << component.errorString().toStdString();
    plate->setProperty("stripIndex", 0);
    plate->setHeight(24);
    plate->setWidth(300);
    plate->setProperty("channel", QVariant::fromValue<QObject*>(channel));
    QQuickItem* text = ItemNamed(plate, QStringLiteral("NameText 1"));
    ASSERT_NE(text, nullptr);
    const QString full = channel->getChannelTypeShortName() + QLatin1Char(' ') + channel->GetName();
    EXPECT_EQ(text->property("text").toString(), full);
    // Narrow enough for the name alone, then for nothing but the ellipsis.
    QFontMetricsF metrics(text->property("font").value<QFont>());
    plate->setWidth(metrics.horizontalAdvance(channel->GetName()) + 1);
    EXPECT_EQ(text->property("text").toString(), channel->GetName());
    plate->setWidth(2);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("..."));

    // The greys on either side of 4.5:1 against white.
    int below = -1;
    for (int grey = 255; grey >= 0 && below < 0; --grey)
        if (channel->getContrastRatio(Qt::white, QColor(grey, grey, grey)) >= 4.5)
            below = grey + 1;
    ASSERT_GT(below, 0);
    ASSERT_LE(below, 255);
    plate->setProperty("color", QColor(below, below, below));
    EXPECT_EQ(text->property("color").value<QColor>(), QColor(Qt::black)) << below;
    plate->setProperty("color", QColor(below - 1, below - 1, below - 1));
    EXPECT_EQ(text->property("color").value<QColor>(), QColor(Qt::white)) << below - 1;
}

// A digital input's converter bypass and the input's mic mixer reach the strip: the bypass from the
// socket's digital input, shown in the "+48V" place, and the mixer's bypass from the mixer the
// input is assigned to, moved when the input moves.
TEST_F(MultiChannelOverviewTest, TheInputStripFollowsItsSocketsConverterBypassAndItsMicMixer)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    QQuickItem* strip = FirstInputStrip(widget);
    ASSERT_NE(strip, nullptr);
    auto* backEnd = strip->findChild<cMultiChannelInputStripBackEnd*>();
    ASSERT_NE(backEnd, nullptr);
    cChannel* input = backEnd->inputChannel();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(backEnd->srcBypassDriver(), nullptr);
    EXPECT_EQ(backEnd->srcBypassDriver()->netObjectName(), QStringLiteral("MultiChannel Ip SRC Bypass 0"));
    EXPECT_EQ(backEnd->prempModelTypeDriver()->netObjectName(), QStringLiteral("MultiChannel Ip Preamp Model Type 0"));
    EXPECT_EQ(backEnd->ammBypassedDriver()->netObjectName(), QStringLiteral("MultiChannel Ip AMM Bypass 0"));
    EXPECT_FALSE(backEnd->hasSRCBypass()) << "an analogue socket";
    const std::vector<sParameterLinkingCommand>& model = backEnd->GetLinks(cMultiChannelInputStripBackEnd::GROUP_PREAMP_MODEL);
    ASSERT_EQ(model.size(), 1u);
    EXPECT_EQ(QString::fromLatin1(model[0].mSourcePath), input->GetPreampModelAudioObjectName());
    // The mic mixer's meter, mute and on of this input.
    const std::vector<sParameterLinkingCommand>& amm = backEnd->GetLinks(cMultiChannelInputStripBackEnd::GROUP_AMM);
    ASSERT_EQ(amm.size(), 3u);
    EXPECT_EQ(amm[0].mSourceParam, 0x1001 + input->GetChannelNumber());
    EXPECT_EQ(amm[1].mSourceParam, 0x1294 + input->GetChannelNumber());
    EXPECT_EQ(amm[2].mSourceParam, 0x1081 + input->GetChannelNumber());

    // The first existing AES input of the surface or the rack feeds the input.
    cSocketProxy* aes = nullptr;
    for (cSocket::eSocketLocation location : {cSocket::LOC_SURFACE_LOCAL, cSocket::LOC_KORVO_LOCAL}) {
        const cSocketProxyList* list = cUIManagerHolder::Instance()->GetSocketProxyManager()->GetProxies(
            {cSocket::Input, location, 0});
        for (int number = 0; list != nullptr && number < list->size() && aes == nullptr; ++number) {
            cSocketProxy* proxy = list->At(number);
            const cSocket* own = proxy != nullptr ? proxy->GetOwnSocket() : nullptr;
            if (own != nullptr && own->Exists() && own->GetSocketType() == cSocket::SOCKET_AES)
                aes = proxy;
        }
    }
    ASSERT_NE(aes, nullptr) << "the offline system has a digital input";
    ASSERT_NE(aes->GetMappedSocket(), nullptr);
    cAudioSendPoint* analogue = input->GetInputSource();
    cAudioSendPoint* digital = aes->GetMappedSocket()->GetSendPoint();
    ASSERT_NE(digital, nullptr);
    input->SetInputSource(digital, digital);
    SettleShell();
    EXPECT_TRUE(backEnd->hasSRCBypass());
    EXPECT_FALSE(backEnd->hasPreamp());
    const std::vector<sParameterLinkingCommand>& src = backEnd->GetLinks(cMultiChannelInputStripBackEnd::GROUP_SRC_BYPASS);
    ASSERT_EQ(src.size(), 1u);
    // The surface's own digital input holds the bypass: the offline rack names no object for it.
    EXPECT_STREQ(src[0].mSourcePath, aes->GetOwnSocket()->GetDigitalInputName());
    EXPECT_EQ(src[0].mSourceParam, aes->GetOwnSocket()->GetDigitalInputSRCBypassParameter());
    EXPECT_EQ(src[0].mBidirect, 0);
    QQuickItem* srcBox = ItemNamed(strip, QStringLiteral("srcBox1"));
    QQuickItem* phantomBox = ItemNamed(strip, QStringLiteral("phantomPowerBox1"));
    ASSERT_NE(srcBox, nullptr);
    ASSERT_NE(phantomBox, nullptr);
    EXPECT_TRUE(srcBox->isVisible());
    EXPECT_FALSE(phantomBox->isVisible());
    EXPECT_EQ(srcBox->mapToScene(QPointF()), phantomBox->mapToScene(QPointF())) << "in the +48V place";
    // Struck through, its text outlined.
    EXPECT_NE(ItemNamed(srcBox, QStringLiteral("strikeThrough")), nullptr);
    SavePicture(&Window(), "MultiChannelOverview-DigitalInput");
    input->SetInputSource(analogue, analogue);
    SettleShell();
    EXPECT_FALSE(backEnd->hasSRCBypass());
    EXPECT_TRUE(backEnd->GetLinks(cMultiChannelInputStripBackEnd::GROUP_SRC_BYPASS).empty());
    EXPECT_TRUE(phantomBox->isVisible());

    // Assigned to mixer 2 of four, then moved to mixer 0, then taken off the mixers.
    auto* mixers = qobject_cast<cUIAutoMicMixerManager*>(
        cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER));
    ASSERT_NE(mixers, nullptr);
    const UBYTE mixersBefore = mixers->GetNumberOfAMMs();
    mixers->SetNumberOfAMMs(4);
    const double s = widget->screenScalingFactor();
    const std::vector<sParameterLinkingCommand>& bypass = backEnd->GetLinks(cMultiChannelInputStripBackEnd::GROUP_AMM_BYPASS);
    struct sStep
    {
        cUIAutoMicMixerManager::eAMMNumber mMixer;
        int mNumber;
        int mBypassParameter;
    };
    const sStep steps[] = {{cUIAutoMicMixerManager::AMM_3, 2, 0x1291},
                           {cUIAutoMicMixerManager::AMM_1, 0, 0x128F},
                           {cUIAutoMicMixerManager::AMM_NONE, 4, -1}};
    for (const sStep& step : steps) {
        mixers->SetAMMInput(cUIAutoMicMixerManager::AMM_1, 0, sChannelStripKey());
        mixers->SetAMMInput(cUIAutoMicMixerManager::AMM_3, 0, sChannelStripKey());
        if (step.mMixer != cUIAutoMicMixerManager::AMM_NONE)
            mixers->SetAMMInput(step.mMixer, 0, input->GetChannelStripKey());
        EXPECT_EQ(backEnd->ammNumber(), step.mNumber);
        EXPECT_EQ(backEnd->assignedToAMM(), step.mBypassParameter >= 0);
        // The output block: the mixer's logo and meter at the channel meter's left, framed in
        // the mixer's colour; off the mixers the channel meter stands alone in the middle. The
        // strip's bindings follow at once: settling the shell would let the offline rack's
        // mixers, which know nothing of the assignment, undo it.
        QQuickItem* output = ItemNamed(strip, QStringLiteral("outputBlock1"));
        QQuickItem* channelMeter = ItemNamed(strip, QStringLiteral("channelMeterLeft1"));
        QQuickItem* logo = ItemNamed(strip, QStringLiteral("ammLogo1"));
        QQuickItem* ammMeter = ItemNamed(strip, QStringLiteral("MultiChannel Ip AMM Meter 0"));
        QQuickItem* frame = ItemNamed(strip, QStringLiteral("ammMeterFrame1"));
        ASSERT_NE(output, nullptr);
        ASSERT_NE(channelMeter, nullptr);
        ASSERT_NE(logo, nullptr);
        ASSERT_NE(ammMeter, nullptr);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(logo->isVisible(), step.mBypassParameter >= 0);
        EXPECT_EQ(ammMeter->isVisible(), step.mBypassParameter >= 0);
        if (step.mBypassParameter < 0) {
            EXPECT_NEAR(channelMeter->x() + channelMeter->width() / 2, output->width() / 2, 0.5);
            EXPECT_TRUE(bypass.empty());
            continue;
        }
        EXPECT_EQ(logo->property("status").toInt(), 1) << "the logo is in the resources";
        EXPECT_GE(logo->x(), 0.0);
        EXPECT_LE(logo->x() + logo->width() + 5 * s, channelMeter->x() + 0.5);
        EXPECT_LE(channelMeter->x() + channelMeter->width(), output->width());
        EXPECT_NEAR(logo->y() + logo->height(), channelMeter->y() + channelMeter->height(), 0.5);
        EXPECT_NEAR(ammMeter->x() + ammMeter->width() / 2, logo->x() + logo->width() / 2, 0.5);
        EXPECT_GT(ammMeter->height(), 10 * s);
        EXPECT_LE(ammMeter->y() + ammMeter->height(), logo->y());
        const QColor frameColours[] = {QColor(255, 74, 0), QColor(179, 255, 139), QColor(206, 0, 174)};
        EXPECT_EQ(frame->property("border").value<QObject*>()->property("color").value<QColor>(),
                  frameColours[step.mNumber]);
        if (step.mNumber == 2)
            SavePicture(&Window(), "MultiChannelOverview-MicMixerInput");
        ASSERT_EQ(bypass.size(), 1u) << "the old mixer's bypass link is removed first";
        EXPECT_EQ(bypass[0].mSourceParam, step.mBypassParameter);
        EXPECT_STREQ(bypass[0].mSourcePath, "TouchScreen Auto Mic Mixer Manager");
    }
    mixers->SetNumberOfAMMs(mixersBefore);
}

// A wireless receiver channel patched to the input shows its state on the strip: the RF bar's fill
// from its level in dB, its battery and its mute; a source changed away ends the mirror.
TEST_F(MultiChannelOverviewTest, TheInputStripMirrorsTheReceiverChannelFeedingIt)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    QQuickItem* strip = FirstInputStrip(widget);
    ASSERT_NE(strip, nullptr);
    auto* backEnd = strip->findChild<cMultiChannelInputStripBackEnd*>();
    ASSERT_NE(backEnd, nullptr);
    cChannel* input = backEnd->inputChannel();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->GetInputSource(), nullptr);
    auto* receivers = qobject_cast<cUIExternalDeviceManager*>(
        cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE));
    ASSERT_NE(receivers, nullptr);
    cUIExternalDevice* receiver = receivers->GetExternalDevice(3);
    ASSERT_NE(receiver, nullptr);
    EXPECT_FALSE(backEnd->displayExternalDeviceStatus());
    EXPECT_EQ(ItemNamed(strip, QStringLiteral("receiverPeakBox1")), nullptr) << "made when a receiver first shows";

    receiver->SetConnected(true);
    receiver->SetChannelValidity(1, true);
    receiver->SetPowerSource(1, 1);
    receiver->SetBatteryBars(1, 3);
    receiver->SetMute(1, 1);
    receiver->SetAudioSource(1, input->GetInputSource()->GetAudioSource());
    EXPECT_EQ(backEnd->GetExternalDevice(), receiver);
    EXPECT_TRUE(backEnd->displayExternalDeviceStatus());
    EXPECT_TRUE(backEnd->externalDeviceConnected());
    EXPECT_TRUE(backEnd->externalDeviceMute());
    EXPECT_EQ(backEnd->externalDeviceBatteryBars(), 3);
    EXPECT_TRUE(backEnd->displayExternalDeviceBatteryBars());
    EXPECT_FALSE(backEnd->displayExternalDeviceBatteryExt());
    const struct
    {
        SWORD mLevel;
        float mFill;
    } levels[] = {{-120, 0.0f}, {-100, 0.0f}, {-50, 0.5f}, {0, 1.0f}, {40, 1.0f}};
    for (const auto& level : levels) {
        receiver->SetRFLevel(1, level.mLevel);
        EXPECT_FLOAT_EQ(backEnd->externalDeviceRFLevelFloat(), level.mFill) << level.mLevel;
    }
    // The strip shows the receiver in place of the pad and the polarity row, its bar half full.
    receiver->SetRFLevel(1, -50);
    SettleShell();
    QQuickItem* status = ItemNamed(strip, QStringLiteral("receiverStatus1"));
    QQuickItem* bar = ItemNamed(strip, QStringLiteral("receiverRFBar1"));
    QQuickItem* fill = ItemNamed(strip, QStringLiteral("receiverRFFill1"));
    ASSERT_NE(status, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(status->isVisible());
    QQuickItem* mute = ItemNamed(strip, QStringLiteral("receiverMuteBox1"));
    ASSERT_NE(mute, nullptr);
    EXPECT_TRUE(mute->property("on").toBool()) << "the mute set before the panel was made";
    EXPECT_FALSE(ItemNamed(strip, QStringLiteral("padBox1"))->isVisible());
    EXPECT_FALSE(ItemNamed(strip, QStringLiteral("polarityBox1"))->isVisible());
    EXPECT_GT(bar->height(), 4.0);
    EXPECT_NEAR(fill->height(), (bar->height() - 2) * 0.5, 0.01);
    // The battery stands right of the bar, inside the strip, from the strip's resources.
    QQuickItem* battery = ItemNamed(strip, QStringLiteral("receiverBattery1"));
    ASSERT_NE(battery, nullptr);
    EXPECT_TRUE(battery->isVisible());
    EXPECT_EQ(battery->property("status").toInt(), 1) << "the picture is in the resources";
    EXPECT_TRUE(battery->property("source").toString().endsWith(QLatin1String("/Batteries/BatteryVert_3.png")));
    EXPECT_NEAR(battery->width(), 12 * widget->screenScalingFactor(), 0.01);
    EXPECT_GE(battery->x(), bar->x() + bar->width());
    EXPECT_LE(battery->x() + battery->width(), strip->width());
    SavePicture(&Window(), "MultiChannelOverview-ReceiverInput");
    // Another channel of the receiver is not the strip's.
    receiver->SetMute(2, 0);
    EXPECT_TRUE(backEnd->externalDeviceMute());
    // Bars beyond five show a full battery, never a picture the strip lacks; bars the receiver
    // cannot tell show no battery; mains power shows the external one.
    const struct
    {
        UBYTE mBars;
        UBYTE mPowerSource;
        const char* mPicture;
    } batteries[] = {{9, 1, "BatteryVert_5.png"}, {0, 1, "BatteryVert_0.png"}, {255, 1, nullptr}, {255, 0, "BatteryVert_ext.png"}};
    for (const auto& shown : batteries) {
        receiver->SetBatteryBars(1, shown.mBars);
        receiver->SetPowerSource(1, shown.mPowerSource);
        SettleShell();
        EXPECT_EQ(battery->isVisible(), shown.mPicture != nullptr) << int(shown.mBars);
        if (shown.mPicture != nullptr) {
            EXPECT_TRUE(battery->property("source").toString().endsWith(QLatin1String(shown.mPicture)))
                << battery->property("source").toString().toStdString();
            EXPECT_EQ(battery->property("status").toInt(), 1) << shown.mPicture;
        }
    }
    EXPECT_FALSE(backEnd->displayExternalDeviceBatteryBars());
    EXPECT_TRUE(backEnd->displayExternalDeviceBatteryExt());

    receiver->SetAudioSource(1, sAudioSource());
    EXPECT_EQ(backEnd->GetExternalDevice(), nullptr);
    EXPECT_FALSE(backEnd->displayExternalDeviceStatus());
    EXPECT_FALSE(backEnd->displayExternalDeviceBatteryExt());
    receiver->SetChannelValidity(1, false);
    receiver->SetConnected(false);
}

// A mix strip draws its pan as the surface sends to the current mix: a stereo group sent to a
// stereo matrix pans on the matrix picture, labelled "Mtx"; a mono matrix leaves it no pan.
TEST_F(MultiChannelOverviewTest, AMixStripPansAsTheSurfaceSendsToTheCurrentMix)
{
    using B = cMultiChannelMixOutputStripBackEnd;
    const struct
    {
        eChannelStripType mStrip;
        bool mStereo;
        eChannelStripType mMix;
        B::ePanType mPan;
    } cases[] = {
        {CST_STEREO_GROUP, true, CST_STEREO_MATRIX, B::StereoMatrixPan}, {CST_STEREO_GROUP, true, CST_MONO_MATRIX, B::NoPan},
        {CST_STEREO_GROUP, true, CST_NONE, B::MainPan},                  {CST_STEREO_AUX, true, CST_INPUT, B::InputPan},
        {CST_STEREO_AUX, true, CST_FX_RETURN, B::FXReturnPan},           {CST_STEREO_AUX, true, CST_MONO_AUX, B::AuxPan},
        {CST_MAIN, false, CST_STEREO_MATRIX, B::StereoMatrixPan},        {CST_MAIN, false, CST_STEREO_GROUP, B::NoPan},
        {CST_MAIN, true, CST_MONO_MATRIX, B::NoPan},                     {CST_STEREO_MATRIX, true, CST_MONO_AUX, B::NoPan},
        {CST_MONO_FX_SEND, false, CST_INPUT, B::NoPan},                  {CST_STEREO_GROUP, true, CST_DCA, B::NoPan},
    };
    for (const auto& step : cases)
        EXPECT_EQ(B::PanTypeFor(step.mStrip, step.mStereo, step.mMix), step.mPan)
            << step.mStrip << " " << step.mStereo << " " << step.mMix;

    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    // The offline console mixes to ten mono groups, ten mono auxes and a stereo Main.
    const auto mixOf = [](eChannelStripType type) -> cChannel* {
        for (cChannel* channel : cUIManagerHolder::Instance()->GetChannelManager()->GetAllMixOutputChannels())
            if (channel->IsValid() && channel->IsLeftHand() && channel->GetChannelStripKey().mChannelStripType == type)
                return channel;
        return nullptr;
    };
    cChannel* main = mixOf(CST_MAIN);
    ASSERT_NE(main, nullptr);
    // A layer that shows a group or the Main: each pans as the other is sent to.
    int slot = -1;
    cChannel* sendTo = nullptr;
    for (UBYTE bank = 0; bank < NUMBER_OF_BANKS && slot < 0; ++bank)
        for (UBYTE layer = 0; layer < 7 && slot < 0; ++layer) {
            Tick(widget);
            Q_EMIT Banks()->BankSwitcherLayerPressed(eBank(bank), layer, false);
            for (int index = 0; index < cMultiChannelWidget::kNumberOfSlots && slot < 0; ++index) {
                const cChannel* channel = widget->GetSlotChannel(index);
                const eChannelStripType type = channel != nullptr ? channel->GetChannelStripKey().mChannelStripType : CST_NONE;
                if (type == CST_MONO_GROUP || type == CST_MAIN) {
                    slot = index;
                    sendTo = type == CST_MAIN ? mixOf(CST_MONO_GROUP) : main;
                }
            }
        }
    ASSERT_GE(slot, 0) << "the surface shows a group or the Main";
    ASSERT_NE(sendTo, nullptr);
    SettleShell();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannel* mixBefore = holder->GetCurrentMixChannel();
    holder->SetCurrentMixChannel(sendTo);
    SettleShell();
    QQuickItem* strip = ItemNamed(widget->rootObject(), QStringLiteral("MultiChannelMixOutputStrip %1").arg(slot + 1));
    QQuickItem* loader = ItemNamed(widget->rootObject(), QStringLiteral("mixStripLoader%1").arg(slot + 1));
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(strip, nullptr) << "the slot made its mix strip when it first showed a mix";
    auto* backEnd = strip->findChild<B*>();
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(backEnd->mixOutputChannel(), widget->GetSlotChannel(slot));
    EXPECT_EQ(backEnd->panType(), B::MainPan);
    QQuickItem* pan = ItemNamed(strip, QStringLiteral("mixPan%1").arg(slot + 1));
    QQuickItem* label = ItemNamed(strip, QStringLiteral("mixPanLabel%1").arg(slot + 1));
    ASSERT_NE(pan, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(pan->isVisible());
    EXPECT_EQ(pan->property("panBaseImage").toString(), QStringLiteral("image://graphicsfactory/PAN_INACTIVE"));
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("Main"));
    EXPECT_NE(QString::fromLatin1(backEnd->GetLinks(B::GROUP_PAN).at(0).mSourcePath).indexOf(QLatin1String("Bank Switcher")), -1);
    EXPECT_EQ(backEnd->GetLinks(B::GROUP_PAN).at(0).mSourceParam, 0x10A1 + slot);
    EXPECT_EQ(backEnd->GetLinks(B::GROUP_CHANNEL_METER_LEFT).size(), 1u);
    // A stereo mix meters both legs.
    const bool stereo = widget->GetSlotChannel(slot)->IsStereo();
    EXPECT_EQ(backEnd->GetLinks(B::GROUP_CHANNEL_METER_RIGHT).size(), stereo ? 1u : 0u);
    EXPECT_EQ(ItemNamed(strip, QStringLiteral("mixMeterRight%1").arg(slot + 1))->isVisible(), stereo);
    SavePicture(&Window(), "MultiChannelOverview-MixBank");
    // Nothing to send to, no pan.
    holder->SetCurrentMixChannel(nullptr);
    SettleShell();
    EXPECT_EQ(backEnd->panType(), B::NoPan);
    EXPECT_FALSE(pan->isVisible());
    holder->SetCurrentMixChannel(mixBefore);
    SettleShell();
}

// An input strip pans as the surface sends to the current mix: a stereo aux, FX send or matrix
// on its own picture and label, the mains and the like on the Main's, the rest not at all.
TEST_F(MultiChannelOverviewTest, AnInputStripPansAsTheSurfaceSendsToTheCurrentMix)
{
    using B = cMultiChannelInputStripBackEnd;
    const std::pair<eChannelStripType, B::ePanType> cases[] = {
        {CST_NONE, B::MainPan},          {CST_INPUT, B::MainPan},           {CST_STEREO_GROUP, B::MainPan},
        {CST_MAIN, B::MainPan},          {CST_FX_RETURN, B::MainPan},       {CST_STEREO_AUX, B::StereoAuxPan},
        {CST_STEREO_FX_SEND, B::StereoFXPan}, {CST_STEREO_MATRIX, B::StereoMatrixPan}, {CST_MONO_AUX, B::NoPan},
        {CST_MONO_GROUP, B::NoPan},      {CST_MONO_MATRIX, B::NoPan},       {CST_DCA, B::NoPan},
    };
    for (const auto& [mix, pan] : cases)
        EXPECT_EQ(B::PanTypeFor(mix), pan) << mix;

    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    QQuickItem* strip = FirstInputStrip(widget);
    ASSERT_NE(strip, nullptr);
    auto* backEnd = strip->findChild<B*>();
    ASSERT_NE(backEnd, nullptr);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannel* mixBefore = holder->GetCurrentMixChannel();
    cChannel* main = nullptr;
    cChannel* monoAux = nullptr;
    for (cChannel* channel : holder->GetChannelManager()->GetAllMixOutputChannels()) {
        const eChannelStripType type = channel->GetChannelStripKey().mChannelStripType;
        if (main == nullptr && type == CST_MAIN)
            main = channel;
        if (monoAux == nullptr && type == CST_MONO_AUX)
            monoAux = channel;
    }
    ASSERT_NE(main, nullptr);
    ASSERT_NE(monoAux, nullptr);
    QQuickItem* pan = ItemNamed(strip, QStringLiteral("pan1"));
    QQuickItem* label = ItemNamed(strip, QStringLiteral("panLabel1"));
    ASSERT_NE(pan, nullptr);
    ASSERT_NE(label, nullptr);
    QSignalSpy changes(backEnd, &B::panTypeChanged);
    holder->SetCurrentMixChannel(main);
    SettleShell();
    EXPECT_EQ(backEnd->panType(), B::MainPan);
    EXPECT_TRUE(pan->isVisible());
    EXPECT_EQ(pan->property("panBaseImage").toString(), QStringLiteral("image://graphicsfactory/PAN_INACTIVE"));
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("Main"));
    holder->SetCurrentMixChannel(monoAux);
    SettleShell();
    EXPECT_EQ(backEnd->panType(), B::NoPan);
    EXPECT_FALSE(pan->isVisible());
    const int announced = changes.count();
    holder->SetCurrentMixChannel(monoAux);
    SettleShell();
    EXPECT_EQ(changes.count(), announced) << "told only of a change";
    holder->SetCurrentMixChannel(mixBefore);
    SettleShell();
}

// Two fingers dragged down further than the source area is high latch it open, and the same
// gesture closes it; dragged up they change nothing.
TEST_F(MultiChannelOverviewTest, ATwoFingerDragDownLatchesTheSourceAreaAndAnUpwardOneDoesNot)
{
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    SettleShell();
    QQuickItem* root = widget->rootObject();
    ASSERT_NE(root, nullptr);
    ASSERT_FALSE(root->property("showingOffScreenProcessingComponents").toBool());
    static QTouchDevice* device = QTest::createTouchDevice();
    const int distance = qRound(60 * widget->screenScalingFactor());
    const auto drag = [&](int dy) {
        const QPoint first(widget->width() / 3, widget->height() / 2);
        const QPoint second(2 * widget->width() / 3, widget->height() / 2);
        QTest::touchEvent(widget, device).press(0, first, widget).press(1, second, widget);
        QTest::touchEvent(widget, device).move(0, first + QPoint(0, dy / 2), widget).move(1, second + QPoint(0, dy / 2), widget);
        QTest::touchEvent(widget, device).move(0, first + QPoint(0, dy), widget).move(1, second + QPoint(0, dy), widget);
        QTest::touchEvent(widget, device).release(0, first + QPoint(0, dy), widget).release(1, second + QPoint(0, dy), widget);
        QCoreApplication::processEvents();
    };
    drag(-distance);
    EXPECT_FALSE(root->property("showingOffScreenProcessingComponents").toBool()) << "dragged up";
    drag(distance);
    EXPECT_TRUE(root->property("showingOffScreenProcessingComponents").toBool()) << "dragged down";
    drag(distance);
    EXPECT_FALSE(root->property("showingOffScreenProcessingComponents").toBool()) << "closed again";
}

// A re-targeted strip waits for the system builder while a syscall thread works its queue; with
// none, the builder only moves when this thread delivers its messages, and the strip goes on.
TEST_F(MultiChannelOverviewTest, ARetargetedStripWaitsForTheBuilderOnlyWhileAnotherThreadWorksIt)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    ASSERT_NE(builder, nullptr);
    SettleShell();
    ASSERT_FALSE(builder->IsBusy());
    cSyscallWaitCondition* running = gSyscallWaitCondition.load();
    ASSERT_EQ(running, nullptr) << "the fixture delivers on this thread";

    builder->EnterBusy();
    MultiChannelStripLinks::WaitForTheSystemBuilder();
    EXPECT_TRUE(builder->IsBusy()) << "no wait that could never end";

    // A syscall thread's condition, as the program has one: the wait lasts until the builder is done.
    gSyscallWaitCondition.store(SyscallProcessWaitCondition());
    std::thread worker([builder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        builder->ExitBusy();
    });
    MultiChannelStripLinks::WaitForTheSystemBuilder();
    EXPECT_FALSE(builder->IsBusy());
    worker.join();

    // A builder that never gets done keeps the window no longer than the limit.
    builder->EnterBusy();
    Log().Clear();
    MultiChannelStripLinks::WaitForTheSystemBuilder();
    EXPECT_TRUE(Log().HasError("System builder still busy after 2000 ms: the strip goes on"));
    builder->ExitBusy();
    gSyscallWaitCondition.store(running);
}

// A mix strip's meters after its attenuator, its EQ curve and its compressor link one way from
// the mix's objects; the compressor's type set on the rack decides between its graph and its logo.
TEST_F(MultiChannelOverviewTest, AMixStripShowsItsEQAndCompressorFromTheMix)
{
    using B = cMultiChannelMixOutputStripBackEnd;
    cMultiChannelWidget* widget = Widget();
    ASSERT_NE(widget, nullptr);
    const int slot = ShowAMix(widget);
    ASSERT_GE(slot, 0) << "the surface shows a group or the Main";
    SettleShell();
    QQuickItem* strip = ItemNamed(widget->rootObject(), QStringLiteral("MultiChannelMixOutputStrip %1").arg(slot + 1));
    ASSERT_NE(strip, nullptr);
    auto* backEnd = strip->findChild<B*>();
    ASSERT_NE(backEnd, nullptr);
    cChannel* mix = backEnd->mixOutputChannel();
    ASSERT_NE(mix, nullptr);
    const QString index = QString::number(slot);
    ASSERT_NE(backEnd->compGRMeterDriver(), nullptr);
    EXPECT_EQ(backEnd->compGRMeterDriver()->GetDecayStep(), -32767) << "the reduction falls back at once";

    const std::vector<sParameterLinkingCommand>& meter = backEnd->GetLinks(B::GROUP_PREAMP_METER_LEFT);
    ASSERT_EQ(meter.size(), 1u);
    EXPECT_STREQ(meter[0].mSourcePath, "Metering Repeater");
    EXPECT_EQ(meter[0].mSourceParam, cMeteringUtility::GetParamPoint(mix->GetPostDigitalAttenMeterPoint()));
    EXPECT_EQ(QString::fromLatin1(meter[0].mDestinationPath), QStringLiteral("MultiChannel Mo Preamp Meter Left ") + index);
    EXPECT_EQ(backEnd->GetLinks(B::GROUP_PREAMP_METER_RIGHT).size(), mix->IsStereo() ? 1u : 0u);
    const int bands = std::min(mix->GetNumberOfParamEQBands(), 4);
    EXPECT_TRUE(backEnd->GetLinks(B::GROUP_EQ).empty()) << "linked through the curve's net object";
    ASSERT_NE(backEnd->peqGraphDriverWrapper(), nullptr);
    EXPECT_EQ(backEnd->peqGraphDriverWrapper()->netObjectName(), QStringLiteral("MultiChannel Mo PEQ ") + index);
    if (bands > 0) {
        const cNetObject* eq = RackObject(mix->GetPEQIntermediateName());
        ASSERT_NE(eq, nullptr);
        for (int band = 0; band < bands; ++band)
            EXPECT_GE(eq->GetNumberOfInformListItems(UWORD(0x100A + band)), 1) << "band " << band;
    }
    const std::vector<sParameterLinkingCommand>& graph = backEnd->GetLinks(B::GROUP_COMP_GRAPH);
    ASSERT_EQ(graph.size(), 11u);
    EXPECT_EQ(graph.front().mSourceParam, 0x1008);
    EXPECT_EQ(graph.back().mSourceParam, 0x1007);
    for (const sParameterLinkingCommand& link : graph)
        EXPECT_EQ(link.mBidirect, 0);
    EXPECT_EQ(backEnd->GetLinks(B::GROUP_COMP_GR_METER).size(), 1u);

    const QByteArray compressorName = mix->GetCompIntermediateName();
    const cNetObject* compressor = RackObject(compressorName.constData());
    ASSERT_NE(compressor, nullptr) << compressorName.constData();
    QQuickItem* logo = ItemNamed(strip, QStringLiteral("mixCompLogo%1").arg(slot + 1));
    ASSERT_NE(logo, nullptr);
    const UBYTE before = UBYTE(backEnd->compGraphTypeDriver()->GetIntegerValue());
    for (const UBYTE type : {UBYTE(3), before}) {
        PostToObject(System().Rack().System(), *compressor, 0x1008, {type});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                SettleShell();
                return backEnd->compGraphTypeDriver()->GetIntegerValue() == type
                       && backEnd->hasCompGraphType() == (type == 0 || type == 1 || type == 5);
            },
            5000))
            << int(type);
        if (type == 3) {
            EXPECT_TRUE(logo->property("source").toString().contains(QLatin1String("COMP_GRAPH_45_LOGO_Ferrin_")));
        }
    }

    // A socket patched to the mix's external input: its preamp, and the receiver channel fed
    // by the same source, reach the mix strip; patched away again, both go.
    cAudioSendPoint* unpatched = mix->GetInputSource();
    cAudioSendPoint* socket = Channel(CST_INPUT, 0)->GetInputSource();
    ASSERT_NE(socket, nullptr);
    mix->SetInputSource(socket, socket);
    SettleShell();
    EXPECT_TRUE(backEnd->hasPreamp());
    EXPECT_EQ(backEnd->GetLinks(B::GROUP_PREAMP).size(), 3u);
    auto* receivers = qobject_cast<cUIExternalDeviceManager*>(
        cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE));
    ASSERT_NE(receivers, nullptr);
    cUIExternalDevice* receiver = receivers->GetExternalDevice(2);
    ASSERT_NE(receiver, nullptr);
    receiver->SetConnected(true);
    receiver->SetChannelValidity(0, true);
    receiver->SetRFLevel(0, -50);
    receiver->SetPowerSource(0, 1);
    receiver->SetBatteryBars(0, 2);
    receiver->SetAudioSource(0, socket->GetAudioSource());
    EXPECT_EQ(backEnd->GetExternalDevice(), receiver);
    EXPECT_TRUE(backEnd->displayExternalDeviceStatus());
    EXPECT_FLOAT_EQ(backEnd->externalDeviceRFLevelFloat(), 0.5f);
    SettleShell();
    QQuickItem* status = ItemNamed(strip, QStringLiteral("mixReceiverStatus%1").arg(slot + 1));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    QQuickItem* battery = ItemNamed(strip, QStringLiteral("mixReceiverBattery%1").arg(slot + 1));
    ASSERT_NE(battery, nullptr);
    EXPECT_TRUE(battery->isVisible());
    EXPECT_TRUE(battery->property("source").toString().endsWith(QLatin1String("/Batteries/BatteryVert_2.png")));
    EXPECT_EQ(battery->property("status").toInt(), 1) << "the picture is in the resources";
    EXPECT_LE(battery->x() + battery->width(), strip->width());
    SavePicture(&Window(), "MultiChannelOverview-MixStrips");
    receiver->SetAudioSource(0, sAudioSource());
    EXPECT_FALSE(backEnd->displayExternalDeviceStatus());
    receiver->SetChannelValidity(0, false);
    receiver->SetConnected(false);
    mix->SetInputSource(unpatched, unpatched);
    SettleShell();
    EXPECT_TRUE(backEnd->GetLinks(B::GROUP_PREAMP).empty());

    // A copy frames the mix's EQ and compressor; without a preamp the preamp keeps no frame.
    cUICopyPasteResetManager* copies = cUIManagerHolder::Instance()->GetCopyPasteResetManager();
    ASSERT_NE(copies, nullptr);
    copies->SetPendingTask(COPY_TASK);
    for (const char* name : {"mixEqHighlight%1Target", "mixCompHighlight%1Target", "mixAttenuatorHighlight%1Target"}) {
        QQuickItem* frame = ItemNamed(strip, QString::fromLatin1(name).arg(slot + 1));
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_TRUE(frame->isVisible()) << name;
    }
    QQuickItem* preampFrame = ItemNamed(strip, QStringLiteral("mixPreampHighlight%1Target").arg(slot + 1));
    ASSERT_NE(preampFrame, nullptr);
    EXPECT_FALSE(preampFrame->isVisible());
    copies->SetPendingTask(NO_TASK);
    SettleShell();
}

// Taking the bank view down runs no other object's queued call: run there, it would run inside
// whatever deletes the view, a show recall's teardown among them.
TEST_F(MultiChannelOverviewTest, TakingTheBankViewDownLeavesOtherObjectsQueuedCallsForTheirTurn)
{
    cMultiChannelOverviewForm* shown = BankForm();
    ASSERT_NE(shown, nullptr);
    auto form = std::make_unique<cMultiChannelOverviewForm>(static_cast<const cControlData&>(*shown));
    ASSERT_NE(form->GetMultiChannelWidget(), nullptr);
    QObject other;
    bool ran = false;
    QMetaObject::invokeMethod(&other, [&ran] { ran = true; }, Qt::QueuedConnection);
    form.reset();
    EXPECT_FALSE(ran) << "run inside the teardown";
    QCoreApplication::sendPostedEvents(&other, QEvent::MetaCall);
    EXPECT_TRUE(ran);
}

} // namespace
