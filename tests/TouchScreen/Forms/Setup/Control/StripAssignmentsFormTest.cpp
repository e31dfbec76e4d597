#include "KVNet/Core/Syscall.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"
#include "TouchScreen/Forms/Setup/Control/SpillsSetupForm.h"
#include "TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Setup/Control/StripDrags.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace {

using tAssignment = cUIBankSwitcherManager::sUIStripAssignmentEvent;

sChannelStripKey Input(int number)
{
    return sChannelStripKey{CST_INPUT, UBYTE(number - 1)};
}

// The control set-up forms on the offline rack and surface of a VaroA (unit type 9: a left bank of
// 12 strips, a right bank of 8), found by the surface discovery as the program finds it, with the
// touch screen's bank switcher client linked to the surface's banks, each form filling the case's
// own form.
class ControlSetupFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cOfflineFormSuiteTest::SetUpTestSuite();
        FindSurface();
        sHardware = std::make_unique<cSurfaceHardwareDiscoveryBase>();
        sHardware->SetUnitType(UNIT_TYPE_VARO_A);
        {
            cMessagesPollLocker lock;
            sBanks = std::make_unique<cUIBankSwitcherManager>(sHardware.get());
        }
        Holder().SetBankSwitcherManager(sBanks.get());
        Settle();
    }
    static void TearDownTestSuite()
    {
        Holder().SetBankSwitcherManager(nullptr);
        {
            cMessagesPollLocker lock;
            sBanks.reset();
        }
        sHardware.reset();
        cSurfaceDiscovery::DeleteInstance();
        cOfflineFormSuiteTest::TearDownTestSuite();
    }
    static void FindSurface()
    {
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        const cSurfaceDiscoveryObject* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        for (int i = 0; i < 200 && discovery->GetSurfaceHardware().GetBankList().empty(); ++i)
            Settle();
    }

    ControlSetupFormTest()
        : cOfflineFormSuiteTest(QSize(790, 560))
    {
    }

    template <class tForm>
    tForm* Make(const cControlData& screen)
    {
        auto* form = new tForm(screen, mForm);
        mForm->AddChildForm(form);
        if (mForm->layout() == nullptr) {
            auto* column = new QVBoxLayout(mForm);
            column->setContentsMargins(0, 0, 0, 0);
        }
        mForm->layout()->addWidget(form);
        form->show();
        QCoreApplication::processEvents();
        return form;
    }
    static cBankSwitcherManager& SurfaceBanks() { return *System().Surface().GetBankSwitcherManager(); }
    static sChannelStripKey SurfaceAssignment(eBank bank, UBYTE layer, UBYTE strip)
    {
        cMessagesPollLocker lock;
        return SurfaceBanks().GetBankSwitcher(bank)->GetAssignment(layer, strip);
    }
    static UBYTE SurfaceLayer(eBank bank)
    {
        cMessagesPollLocker lock;
        return SurfaceBanks().GetBankSwitcher(bank)->GetCurrentLayer();
    }
    // As a person goes there: the bank's tab, then the layer's button.
    static void ShowLayer(cStripAssignmentsForm* form, int bankTab, UBYTE layer)
    {
        form->GetDestinationTabWidget()->RequestTabChange(UBYTE(bankTab));
        Touch(form->GetLayerButton(layer));
        QCoreApplication::processEvents();
    }
    static void ShowInputRange(cStripAssignmentsForm* form, int range)
    {
        form->GetSourceTabWidget()->RequestTabChange(UBYTE(0));
        form->GetInputsTabWidget()->RequestTabChange(UBYTE(range));
        QCoreApplication::processEvents();
    }
    static bool Eventually(const std::function<bool()>& done)
    {
        return QTest::qWaitFor(
            [&] {
                Settle();
                return done();
            },
            3000);
    }

    static inline std::unique_ptr<cSurfaceHardwareDiscoveryBase> sHardware;
    static inline std::unique_ptr<cUIBankSwitcherManager> sBanks;
};

using StripAssignmentsFormTest = ControlSetupFormTest;


// The VaroA's two banks, their places and names, and the input tabs of 32. Opened, the form holds
// the strips it shows (the first 32 inputs) and the places of bank 1's layer A; every other source
// frame and layer is made whole when first shown, and holds all its strips as it shows.
TEST_F(StripAssignmentsFormTest, TheFormShowsTheSurfacesBanksAndTheInputsInTabsOf32)
{
    auto* form = Make<cStripAssignmentsForm>(cControlData(mRecord));
    EXPECT_EQ(form->objectName(), QStringLiteral("StripAssignmentsForm"));
    EXPECT_EQ(form->mHelpTag, QStringLiteral("StripAssignment"));
    cTabBar* banks = form->GetDestinationTabWidget()->GetTabBar();
    ASSERT_NE(banks, nullptr);
    cTabGroup* bankGroup = form->GetDestinationTabWidget()->GetActiveTabGroup();
    ASSERT_NE(bankGroup, nullptr);
    ASSERT_EQ(bankGroup->GetTabs().size(), 2);
    EXPECT_EQ(bankGroup->GetTabs().at(0)->GetLabel(), QStringLiteral("Bank 1"));
    EXPECT_EQ(bankGroup->GetTabs().at(1)->GetLabel(), QStringLiteral("Bank 2"));
    cBankWidget* left = form->GetBankWidget(BANK_LEFT);
    cBankWidget* right = form->GetBankWidget(BANK_RIGHT);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(form->GetBankWidget(BANK_MIDDLE), nullptr);
    EXPECT_EQ(left->objectName(), QStringLiteral("BankWidget1"));
    EXPECT_EQ(right->objectName(), QStringLiteral("BankWidget3"));
    EXPECT_EQ(form->GetCurrentBank(), BANK_LEFT);
    EXPECT_TRUE(left->GetLayer(0)->isVisibleTo(left));
    EXPECT_FALSE(left->GetLayer(1)->isVisibleTo(left));
    EXPECT_EQ(left->GetLayer(0)->GetReceiverCount(), 12);
    EXPECT_EQ(form->GetFramework()->GetReceiverCount(), 12) << "only the shown layer's places";
    EXPECT_EQ(right->GetLayer(4)->GetNextLayer(), right->GetLayer(5));
    EXPECT_FALSE(right->GetLayer(5)->ArePlacesMade());

    const QList<cChannel*> inputs = Holder().GetChannelManager()->GetVisibleInputChannels();
    ASSERT_EQ(inputs.size(), 128) << "the offline rack's mono inputs";
    EXPECT_EQ(form->GetInputTabLabels(), (QStringList{"1-32", "33-64", "65-96", "97-128"}));
    EXPECT_EQ(form->GetNumberOfInputFrames(), 4);
    ASSERT_EQ(form->GetInputsFrames().size(), 4u);
    ASSERT_EQ(form->GetInputsFrames()[0]->GetSources().size(), 32);
    EXPECT_TRUE(form->GetInputsFrames()[0]->GetSources().at(0)->isVisible());
    EXPECT_TRUE(form->GetInputsFrames()[3]->GetSources().isEmpty()) << "not shown yet";
    // The single-frame source tabs by their index, each whole as it shows.
    const struct
    {
        const char* mKind;
        UBYTE mTab;
        cStripDragSourcesFrame* mFrame;
        int mChannels;
    } kinds[] = {
        {"Mon", 3, form->GetMonitorFrame(), int(Holder().GetChannelManager()->GetVisibleMonitorChannels().size())},
        {"DCA", 4, form->GetDCAFrame(), int(Holder().GetChannelManager()->GetDCAChannels().size())},
        {"MIDI", 5, form->GetMIDIFrame(), int(Holder().GetChannelManager()->GetMIDIStripChannels().size())},
    };
    for (const auto& kind : kinds) {
        ASSERT_NE(kind.mFrame, nullptr) << kind.mKind;
        EXPECT_GT(kind.mChannels, 0) << kind.mKind;
        EXPECT_TRUE(kind.mFrame->GetSources().isEmpty()) << kind.mKind << ", before its tab is shown";
        form->GetSourceTabWidget()->RequestTabChange(kind.mTab);
        QCoreApplication::processEvents();
        ASSERT_EQ(kind.mFrame->GetSources().size(), kind.mChannels) << kind.mKind << ", its tab shown";
        EXPECT_TRUE(kind.mFrame->GetSources().at(0)->isVisible()) << kind.mKind;
    }
    EXPECT_EQ(form->GetMixesFrames().size(), size_t((form->GetMixTabLabels().size())));
    // "Block Select" keeps the designer's right edge, 624 + 100, and grows left only as far as its
    // label needs on one line in our switch font.
    cSwitchWidget* blockSelect = form->GetBlockSelectSwitch();
    EXPECT_EQ(blockSelect->objectName(), QStringLiteral("BlockSelectModeSwitch"));
    const int blockNeeds = std::max(100, blockSelect->Label()->sizeHint().width() + 4);
    EXPECT_EQ(blockSelect->geometry(), QRect(724 - blockNeeds, 20, blockNeeds, 30))
        << "the label needs " << blockSelect->Label()->sizeHint().width();
    EXPECT_GE(blockSelect->Label()->width(), blockSelect->Label()->sizeHint().width());
    SavePicture(form, "strip-assignments-form");

    ShowInputRange(form, 1);
    ASSERT_EQ(form->GetInputsFrames()[1]->GetSources().size(), 32);
    EXPECT_EQ(form->GetInputsFrames()[1]->GetSources().at(0)->GetStripKey(), Input(33));
    EXPECT_TRUE(form->GetInputsFrames()[1]->GetSources().at(0)->isVisible());
    ShowInputRange(form, 3);
    EXPECT_EQ(form->GetInputsFrames()[3]->GetSources().size(), 32);
    SavePicture(form, "strip-assignments-inputs-97-128");
    ShowInputRange(form, 0);

    ShowLayer(form, 1, 5);
    ASSERT_EQ(right->GetLayer(5)->GetReceiverCount(), 8);
    EXPECT_TRUE(right->GetLayer(5)->GetBankPlace(7)->isVisible());
    SavePicture(form, "strip-assignments-bank-2-layer-f");
    // The names step by 12 a layer even on the bank of 8.
    ShowLayer(form, 1, 1);
    EXPECT_EQ(right->GetLayer(1)->GetBankPlace(0)->objectName(), QStringLiteral("ChannelStripDropReceiver13"));
    EXPECT_EQ(right->GetLayer(1)->objectName(), QStringLiteral("StripAssignLayerWidget1"));
    for (int bank = 0; bank < 2; ++bank)
        for (UBYTE layer = 0; layer < cStripAssignmentsForm::kNumberOfLayers; ++layer)
            ShowLayer(form, bank, layer);
    EXPECT_EQ(form->GetFramework()->GetReceiverCount(), 6 * (12 + 8));
}

// A layer first shown after the form was made shows the assignments as they are then; one shown
// before follows them as they come.
TEST_F(StripAssignmentsFormTest, ALayerShownLateShowsTheAssignmentsMadeMeanwhile)
{
    auto* form = Make<cStripAssignmentsForm>(cControlData(mRecord));
    cLayerWidget* layerC = form->GetBankWidget(BANK_LEFT)->GetLayer(2);
    ASSERT_FALSE(layerC->ArePlacesMade());
    const sChannelStripKey before = sBanks->GetAssignedChannelStripKey(BANK_LEFT, 2, 6);
    ASSERT_NE(before, Input(99));
    sBanks->PerformStripAssignTasks({tAssignment{BANK_LEFT, 2, 6, Input(99)}}, nullptr);
    QCoreApplication::processEvents();

    ShowLayer(form, 0, 2);
    ASSERT_TRUE(layerC->ArePlacesMade());
    EXPECT_EQ(layerC->GetBankPlace(6)->GetStripKey(), Input(99));
    sBanks->PerformStripAssignTasks({tAssignment{BANK_LEFT, 2, 6, before}}, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(layerC->GetBankPlace(6)->GetStripKey(), before);
    Settle();
}

// A new input configuration makes the input tabs anew: a tab ending on a stereo pair ends on the
// pair's right leg. A mixer configuration without mixes keeps the mix tabs' widget but shows no tabs.
// Either turns block select off.
TEST_F(StripAssignmentsFormTest, NewConfigurationsRemakeTheSourceTabsAndATabEndsOnAPairsRightLeg)
{
    auto* form = Make<cStripAssignmentsForm>(cControlData(mRecord));
    cChannelManager* offline = Holder().GetChannelManager();
    sInputConfigurationSettings pairs;
    pairs.mIsStereo[0] = 1;
    pairs.mIsStereo[16] = 1;
    // No mixes, and two FX sends, which the mix tabs leave to the FX tab.
    sMixerConfigurationSettings twoSends{};
    twoSends.mNumberOfMonoFXSends = 2;
    cChannelManager paired(Holder().GetAudioSendReceivePointManager(), twoSends, pairs);
    Holder().SetChannelManager(&paired);
    form->GetBlockSelectSwitch()->SetState(1);
    Q_EMIT Holder().InputConfigurationChanged();
    EXPECT_EQ(form->GetBlockSelectSwitch()->GetStateProperty(), 0u);
    EXPECT_EQ(form->GetInputTabLabels(), (QStringList{"1-34", "35-66", "67-98", "99-128"}));
    EXPECT_EQ(form->GetNumberOfInputFrames(), 4);
    ASSERT_EQ(form->GetInputsFrames().size(), 4u);
    EXPECT_TRUE(form->GetInputsTabWidget()->isAncestorOf(form->GetInputsFrames()[3])) << "the new tabs' frames";
    QCoreApplication::processEvents();
    ASSERT_EQ(form->GetInputsFrames()[0]->GetSources().size(), 32);
    EXPECT_EQ(form->GetInputsFrames()[0]->GetSources().at(31)->GetStripKey(), Input(33));
    ShowInputRange(form, 3);
    EXPECT_EQ(form->GetInputsFrames()[3]->GetSources().size(), 30);

    form->GetBlockSelectSwitch()->SetState(1);
    Q_EMIT Holder().MixerConfigurationChanged(false);
    EXPECT_EQ(form->GetBlockSelectSwitch()->GetStateProperty(), 0u);
    ASSERT_NE(form->GetMixesTabWidget(), nullptr);
    EXPECT_TRUE(form->GetMixTabLabels().isEmpty());
    EXPECT_EQ(form->GetMixesTabWidget()->GetActiveTabGroup(), nullptr);
    EXPECT_EQ(form->GetNumberOfMixFrames(), 0);
    EXPECT_TRUE(form->GetMixesFrames().empty());
    // The FX tab, not shown until now, shows the new configuration's sends over its returns.
    form->GetSourceTabWidget()->RequestTabChange(UBYTE(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetFxFrame()->GetSources().size(),
              paired.GetVisibleFXSendChannels().size() + std::min(paired.GetVisibleFXReturnChannels().size(), 16));
    EXPECT_EQ(paired.GetVisibleFXSendChannels().size(), 2);
    Holder().SetChannelManager(offline);
}

// Input 5 dropped on the third place of bank 1's layer A reaches the surface's left bank; dragged
// off into nowhere, the place is cleared there too.
TEST_F(StripAssignmentsFormTest, AStripDroppedOnAPlaceReachesTheSurfacesBankAndDraggedOffClearsIt)
{
    const sChannelStripKey before = sBanks->GetAssignedChannelStripKey(BANK_LEFT, 0, 2);
    auto* form = Make<cStripAssignmentsForm>(cControlData(mRecord));
    form->GetFramework()->RequestReceiverGeometryUpdate();
    QCoreApplication::processEvents();
    cChannelStripDragSource* input5 = form->GetInputsFrames()[0]->GetSources().at(4);
    ASSERT_EQ(input5->GetStripKey(), Input(5));
    cChannelStripDropReceiver* place3 = form->GetBankWidget(BANK_LEFT)->GetLayer(0)->GetBankPlace(2);
    ASSERT_NE(place3, nullptr);
    ASSERT_NE(before, Input(5));

    DragTo(input5, GlobalCentre(place3));
    EXPECT_EQ(sBanks->GetAssignedChannelStripKey(BANK_LEFT, 0, 2), Input(5));
    EXPECT_EQ(place3->GetStripKey(), Input(5));
    EXPECT_TRUE(Eventually([] { return SurfaceAssignment(BANK_LEFT, 0, 2) == Input(5); }))
        << "the surface's left bank holds it after the client's next send";

    DragTo(place3, mForm->mapToGlobal(QPoint(mForm->width() - 5, mForm->height() - 5)));
    EXPECT_EQ(place3->GetStripKey(), sChannelStripKey{});
    EXPECT_TRUE(Eventually([] { return SurfaceAssignment(BANK_LEFT, 0, 2) == sChannelStripKey{}; }));
    sBanks->PerformStripAssignTasks({tAssignment{BANK_LEFT, 0, 2, before}}, nullptr);
    Settle();
}

// The client's assignments reach the places through the form, on the GUI thread only, whichever
// thread reports them; an event for a bank or strip the surface lacks changes nothing.
TEST_F(StripAssignmentsFormTest, AssignmentsFromTheSyscallThreadAreShownQueued)
{
    auto* form = Make<cStripAssignmentsForm>(cControlData(mRecord));
    ShowLayer(form, 1, 1);
    cLayerWidget* layerB = form->GetBankWidget(BANK_RIGHT)->GetLayer(1);
    const sChannelStripKey before = layerB->GetBankPlace(4)->GetStripKey();
    std::thread surface([&] {
        form->BankConfigurationChanged({tAssignment{BANK_RIGHT, 1, 4, Input(77)},
                                        tAssignment{BANK_MIDDLE, 1, 4, Input(78)},
                                        tAssignment{BANK_RIGHT, 1, 40, Input(79)}});
    });
    surface.join();
    EXPECT_EQ(layerB->GetBankPlace(4)->GetStripKey(), before) << "not shown from the other thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(layerB->GetBankPlace(4)->GetStripKey(), Input(77));
    ShowLayer(form, 0, 1);
    EXPECT_EQ(form->GetBankWidget(BANK_LEFT)->GetLayer(1)->GetBankPlace(4)->GetStripKey(),
              sBanks->GetAssignedChannelStripKey(BANK_LEFT, 1, 4));
}

// The banks are the surface's, as its discovery found them: before a surface is found the form
// has none and says so. Without a bank switcher client it shows the surface's banks with no places
// and says so; its layer buttons, sync switch and the home key then change nothing. A form deleted
// in the middle of a drag leaves nothing behind that the next events could reach.
TEST_F(StripAssignmentsFormTest, WithoutASurfaceABankClientOrDeletedMidDragTheFormHarmsNothing)
{
    cSurfaceDiscovery::DeleteInstance();
    auto* unfound = Make<cStripAssignmentsForm>(cControlData(mRecord));
    EXPECT_TRUE(Log().HasError("No surface discovery object: the strip assignments have no banks"));
    const cTabGroup* noBanks = unfound->GetDestinationTabWidget()->GetActiveTabGroup();
    EXPECT_TRUE(noBanks == nullptr || noBanks->GetTabs().isEmpty());
    EXPECT_EQ(unfound->GetBankWidget(BANK_LEFT), nullptr);
    Touch(unfound->GetLayerButton(1));
    delete unfound;
    FindSurface();

    Holder().SetBankSwitcherManager(nullptr);
    auto* lonely = Make<cStripAssignmentsForm>(cControlData(mRecord));
    Holder().SetBankSwitcherManager(sBanks.get());
    EXPECT_TRUE(Log().HasError("Null BankSwitcherManager"));
    ASSERT_NE(lonely->GetBankWidget(BANK_LEFT), nullptr) << "the surface's banks";
    EXPECT_NE(lonely->GetBankWidget(BANK_RIGHT), nullptr);
    EXPECT_EQ(lonely->GetFramework()->GetReceiverCount(), 0) << "but no places without the client";
    Touch(lonely->GetLayerButton(2));
    Touch(lonely->GetSyncLayersSwitch());
    lonely->HomePressed(1);
    lonely->BankConfigurationChangedSlot({tAssignment{BANK_LEFT, 0, 0, Input(1)}});
    delete lonely;

    auto* form = Make<cStripAssignmentsForm>(cControlData(mRecord));
    form->GetFramework()->RequestReceiverGeometryUpdate();
    QCoreApplication::processEvents();
    QWidget* source = form->GetInputsFrames()[0]->GetSources().at(0);
    const sChannelStripKey before = sBanks->GetAssignedChannelStripKey(BANK_LEFT, 0, 0);
    PickUpAndMoveTo(source, GlobalCentre(form->GetBankWidget(BANK_LEFT)->GetLayer(0)->GetBankPlace(0)));
    ASSERT_TRUE(form->GetFramework()->IsDragging());
    delete form;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TouchDialogAt(QPoint(100, 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(sBanks->GetAssignedChannelStripKey(BANK_LEFT, 0, 0), before) << "no drop without the form";
}

// With "Sync Selected Layer With Surface" on, a layer button reaches the surface's bank and a
// layer key pressed on the surface moves the form; with it off neither does. The home key always
// brings back bank 1, layer A.
TEST_F(StripAssignmentsFormTest, SyncedLayersFollowTheSurfaceBothWaysAndHomeReturnsToBank1LayerA)
{
    cPreferencesManagerClient* preferences = Holder().GetPreferencesManagerClient();
    ASSERT_NE(preferences, nullptr);
    const bool wasSyncing = preferences->GetSyncStripAssignsLayersWithSurface();
    preferences->SetSyncStripAssignsLayersWithSurface(0);
    Settle();
    auto* form = Make<cStripAssignmentsForm>(cControlData(mRecord));
    EXPECT_EQ(form->GetSyncLayersSwitch()->objectName(), QStringLiteral("SyncSelectedLayerWithSurface"));
    EXPECT_FALSE(form->IsSyncingLayersWithSurface());
    const UBYTE surfaceLayer = SurfaceLayer(BANK_LEFT);
    const UBYTE pressed = surfaceLayer == 2 ? 3 : 2;

    // Off: nothing either way.
    Touch(form->GetLayerButton(pressed));
    EXPECT_EQ(form->GetBankWidget(BANK_LEFT)->GetCurrentLayer(), pressed);
    Settle();
    Settle();
    EXPECT_EQ(SurfaceLayer(BANK_LEFT), surfaceLayer);
    Q_EMIT sBanks->BankSwitcherLayerPressed(BANK_RIGHT, 4, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetCurrentBank(), BANK_LEFT);

    // On, from the form's switch: the preference follows, and both ways work.
    Touch(form->GetSyncLayersSwitch());
    ASSERT_TRUE(form->IsSyncingLayersWithSurface());
    EXPECT_TRUE(preferences->GetSyncStripAssignsLayersWithSurface());
    Touch(form->GetLayerButton(4));
    EXPECT_TRUE(Eventually([] { return SurfaceLayer(BANK_LEFT) == 4; }));
    Q_EMIT sBanks->BankSwitcherLayerPressed(BANK_RIGHT, 3, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetCurrentBank(), BANK_RIGHT);
    EXPECT_EQ(form->GetDestinationTabWidget()->GetActiveTabGroup()->GetActiveTabIndex(), 1);
    EXPECT_EQ(form->GetBankWidget(BANK_RIGHT)->GetCurrentLayer(), 3);
    EXPECT_TRUE(form->GetLayerButton(3)->GetStateProperty() != 0);
    // A layer pressed on a spilt bank changes nothing here.
    Q_EMIT sBanks->BankSwitcherLayerPressed(BANK_LEFT, 1, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetCurrentBank(), BANK_RIGHT);
    // A bank without a tab here (this surface has no middle bank) takes the first tab.
    Q_EMIT sBanks->BankSwitcherLayerPressed(BANK_MIDDLE, 2, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetCurrentBank(), BANK_LEFT);
    EXPECT_EQ(form->GetBankWidget(BANK_LEFT)->GetCurrentLayer(), 2);
    Q_EMIT sBanks->BankSwitcherLayerPressed(BANK_RIGHT, 3, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetCurrentBank(), BANK_RIGHT);

    // With both banks layer-linked a layer button moves both, here and on the surface.
    const bool leftLinked = sBanks->GetBankLayerLinked(BANK_LEFT);
    const bool rightLinked = sBanks->GetBankLayerLinked(BANK_RIGHT);
    sBanks->SetBankLayerLinked(BANK_LEFT, true);
    sBanks->SetBankLayerLinked(BANK_RIGHT, true);
    Touch(form->GetLayerButton(5));
    EXPECT_EQ(form->GetBankWidget(BANK_LEFT)->GetCurrentLayer(), 5);
    EXPECT_EQ(form->GetBankWidget(BANK_RIGHT)->GetCurrentLayer(), 5);
    EXPECT_TRUE(Eventually([] { return SurfaceLayer(BANK_LEFT) == 5 && SurfaceLayer(BANK_RIGHT) == 5; }));
    sBanks->SetBankLayerLinked(BANK_LEFT, leftLinked);
    sBanks->SetBankLayerLinked(BANK_RIGHT, rightLinked);
    Settle();

    // The preference changed elsewhere reaches the switch, and off again stops the sending.
    preferences->SetSyncStripAssignsLayersWithSurface(0);
    EXPECT_TRUE(Eventually([&] { return !form->IsSyncingLayersWithSurface(); }));
    EXPECT_EQ(form->GetSyncLayersSwitch()->GetStateProperty(), 0u);

    Q_EMIT sBanks->HomePressed(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetCurrentBank(), BANK_RIGHT) << "a release does nothing";
    Q_EMIT sBanks->HomePressed(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetCurrentBank(), BANK_LEFT);
    EXPECT_EQ(form->GetBankWidget(BANK_LEFT)->GetCurrentLayer(), 0);
    EXPECT_TRUE(form->GetLayerButton(0)->GetStateProperty() != 0);

    preferences->SetSyncStripAssignsLayersWithSurface(wasSyncing ? 1 : 0);
    Settle();
}

// A user without "Control Setup" sees the form blocked.
TEST_F(StripAssignmentsFormTest, AUserWithoutControlSetupSeesTheFormsBlocked)
{
    auto* strips = Make<cStripAssignmentsForm>(cControlData(mRecord));
    auto* spills = Make<cSpillsSetupForm>(cControlData(mRecord));
    tUserPermissions permissions = AllPermissions();
    permissions[1] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    QCoreApplication::processEvents();
    for (cFormBase* form : {static_cast<cFormBase*>(strips), static_cast<cFormBase*>(spills)}) {
        SCOPED_TRACE(form->objectName().toStdString());
        const QList<cPermissionBlockingWidget*> blocks =
            form->findChildren<cPermissionBlockingWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(blocks.size(), 1);
        EXPECT_TRUE(blocks.front()->IsBlocking());
    }
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    QCoreApplication::processEvents();
}

using SpillsSetupFormTest = ControlSetupFormTest;

// Every control drives its parameter of the surface's bank switcher manager and shows what another
// screen sets there; the second bank switch of the VaroA drives its right bank's parameter, 0x101D.
TEST_F(SpillsSetupFormTest, TheControlsDriveTheSurfacesSpillSettingsBothWays)
{
    auto* form = Make<cSpillsSetupForm>(cControlData(mRecord));
    EXPECT_EQ(form->objectName(), QStringLiteral("SpillsSetupForm"));
    EXPECT_EQ(form->mHelpTag, QStringLiteral("Spills"));
    EXPECT_EQ(form->GetNumberOfBanks(), 2);
    Settle();
    SavePicture(form, "spills-setup-form-auto");
    const sSpillSettings& surface = SurfaceBanks().GetSpillSettings();
    const auto read = [&](const cStoredValue<UBYTE>& value) {
        cMessagesPollLocker lock;
        return int(value.Get());
    };
    const auto readLong = [&](const cStoredValue<ULONG>& value) {
        cMessagesPollLocker lock;
        return int(value.Get());
    };
    const int wasActive = read(surface.mSpillModeActive);
    const int wasOrder = readLong(surface.mSpillOrder);
    const int wasLayout = readLong(surface.mSpillLayout);
    const int wasRight = read(surface.mSpillBanks[BANK_RIGHT]);
    const int wasLeft = read(surface.mSpillBanks[BANK_LEFT]);
    const int wasMiddle = read(surface.mSpillBanks[BANK_MIDDLE]);
    for (int bank = 0; bank < 3; ++bank)
        EXPECT_FALSE(form->GetBankSwitch(bank)->isVisibleTo(form)) << "auto layout";

    // The bindings, each driven from the form and read on the surface.
    form->GetOrderList()->SetCurrentIndex(1 - wasOrder);
    EXPECT_TRUE(Eventually([&] { return readLong(surface.mSpillOrder) == 1 - wasOrder; })) << "0x1019";
    Touch(form->GetActiveSwitch());
    EXPECT_TRUE(Eventually([&] { return read(surface.mSpillModeActive) == 1 - wasActive; })) << "0x1018";
    form->GetLayoutList()->SetCurrentIndex(1);
    EXPECT_TRUE(Eventually([&] { return readLong(surface.mSpillLayout) == 1; })) << "0x101A";
    EXPECT_TRUE(form->GetBankSwitch(0)->isVisibleTo(form));
    EXPECT_TRUE(form->GetBankSwitch(1)->isVisibleTo(form));
    EXPECT_FALSE(form->GetBankSwitch(2)->isVisibleTo(form)) << "two banks";
    Touch(form->GetBankSwitch(1));
    EXPECT_TRUE(Eventually([&] { return read(surface.mSpillBanks[BANK_RIGHT]) == 1 - wasRight; }))
        << "0x101B + the right bank's identifier 2";
    EXPECT_EQ(read(surface.mSpillBanks[BANK_MIDDLE]), wasMiddle) << "not 0x101B + 1";
    EXPECT_EQ(read(surface.mSpillBanks[BANK_LEFT]), wasLeft);
    SavePicture(form, "spills-setup-form-manual");

    // Auto layout set on another screen hides the bank switches here.
    cControlData::cControlDataInternal other(nullptr, QFlags<cControlData::ControlFlags>(), TOUCH_SCREEN_SETTINGS,
                                             nullptr);
    {
        cSpillsSetupForm elsewhere{cControlData(&other), nullptr};
        Settle();
        elsewhere.GetLayoutList()->SetCurrentIndex(0);
        EXPECT_TRUE(Eventually([&] { return form->GetLayoutList()->CurrentIndex() == 0; }));
        EXPECT_FALSE(form->GetBankSwitch(0)->isVisibleTo(form));
    }

    // Put back.
    form->GetOrderList()->SetCurrentIndex(wasOrder);
    form->GetLayoutList()->SetCurrentIndex(wasLayout);
    if (read(surface.mSpillModeActive) != wasActive)
        Touch(form->GetActiveSwitch());
    if (read(surface.mSpillBanks[BANK_RIGHT]) != wasRight) {
        form->GetBankSwitch(1)->show();
        Touch(form->GetBankSwitch(1));
    }
    Settle();
}

} // namespace
