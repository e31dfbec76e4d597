// The remote controllers' quick setup tab on the offline rack and surface: the palette, the
// selected unit's strips layer by layer, drops reaching the side's UI manager, and the options.
#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include <QFontMetrics>
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"
#include "TouchScreen/Forms/Setup/Control/StripSourcePalette.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrQuickSetupOptionsForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrReceiverWidget.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

sChannelStripKey Input(int number)
{
    return sChannelStripKey{CST_INPUT, UBYTE(number - 1)};
}

QPoint GlobalCentre(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// A finger on the source, moved past its threshold, on over the target's centre and let go there.
void DragOnto(QWidget* source, QWidget* target)
{
    const QPoint from = GlobalCentre(source);
    const QPoint to = GlobalCentre(target);
    const std::pair<QEvent::Type, QPoint> steps[] = {{QEvent::MouseButtonPress, from},
                                                     {QEvent::MouseMove, from + QPoint(8, 0)},
                                                     {QEvent::MouseMove, to},
                                                     {QEvent::MouseButtonRelease, to}};
    for (const auto& [type, point] : steps) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, source->mapFromGlobal(point), point, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(source, &event);
    }
    QCoreApplication::processEvents();
}

// The tab of either side on the offline rack and surface, in the case's own form; the side's UI
// manager takes a selection over on its tick as in the program.
class QuickSetupFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        // The program's holder makes the controllers' UI managers; so does the suite's.
        cIPCtlrUISetup::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
        // The channel selector's number tables, as the program makes them at its start.
        cProjectUIUtility::Init();
    }

    QuickSetupFormTest()
        : cOfflineFormSuiteTest(QSize(790, 560))
    {
    }
    ~QuickSetupFormTest() override
    {
        // Every case starts from the rack side's first Remta with one layer and Main as its mix.
        for (bool rack : {true, false}) {
            cIPCtlrUIManager& manager = Manager(rack);
            manager.SetMixChannelKey(sChannelStripKey{});
            SelectUnit(rack, IP_CONTROLLER_REMTA, 0);
            manager.SetNumberOfLayers(1);
            manager.UILayerChange(0);
        }
    }

    static cIPCtlrUIManager& Manager(bool rack) { return Holder().GetIPCtlrUISetup()->GetUIManager(rack); }
    static bool Eventually(const std::function<bool()>& done)
    {
        return QTest::qWaitFor(
            [&] {
                Settle();
                return done();
            },
            5000);
    }
    // Asks for the unit and waits until the manager has taken it over and told the forms.
    static void SelectUnit(bool rack, eIPControllerManagerType type, UWORD slot)
    {
        cIPCtlrUIManager& manager = Manager(rack);
        if (manager.GetManagerType() == type && manager.GetSlot() == slot && manager.IsLinked())
            return;
        QSignalSpy changed(&manager, &cIPCtlrUIManager::SelectedUnitChanged);
        manager.SelectedSlotChanged(type, slot);
        EXPECT_TRUE(Eventually([&] { return !changed.isEmpty(); })) << "unit " << int(type) << " " << slot;
        QCoreApplication::processEvents();
    }

    template <class tForm = cIPCtlrStripAssignForm>
    tForm* Make(bool rack)
    {
        auto* form = new tForm(rack, cControlData(mRecord), mForm);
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
    static cIPCtlrChannelStripDropReceiver* Strip(cIPCtlrStripAssignForm* form, UBYTE layer, UBYTE strip)
    {
        cLayerWidget* widget = form->GetReceiverWidget()->GetLayer(layer);
        return widget != nullptr ? qobject_cast<cIPCtlrChannelStripDropReceiver*>(widget->GetReceiver(strip))
                                 : nullptr;
    }
};

// The rack side's tab on its first Remta: the five source tabs with the inputs in tabs of 32, six
// layers of six strips chained for blocks, layer 1 shown, and the options menu.
TEST_F(QuickSetupFormTest, TheTabShowsThePaletteAndTheSelectedRemtasStripsLayerByLayer)
{
    SelectUnit(true, IP_CONTROLLER_REMTA, 0);
    cIPCtlrStripAssignForm* form = Make(true);
    EXPECT_EQ(form->objectName(), QStringLiteral("IPCtlrStripAssignForm"));
    EXPECT_EQ(form->mHelpTag, QStringLiteral("IPCtlrQuickSetup"));
    cTabGroup* sources = form->GetSourceTabWidget()->GetActiveTabGroup();
    ASSERT_NE(sources, nullptr);
    QStringList labels;
    for (const cTab* tab : sources->GetTabs())
        labels << tab->GetLabel();
    EXPECT_EQ(labels, (QStringList{"Ip", "FX", "Mix", "Mon", "DCA"}));
    EXPECT_EQ(form->GetPalette().GetInputTabLabels(), (QStringList{"1-32", "33-64", "65-96", "97-128"}));
    EXPECT_EQ(form->GetPalette().GetInputsFrames()[1]->GetSources().at(0)->GetStripKey(), Input(33));
    EXPECT_EQ(form->GetPalette().GetDCAFrame()->GetSources().size(), 24);

    ASSERT_NE(form->GetReceiverWidget(), nullptr);
    EXPECT_EQ(form->GetReceiverWidget()->size(), QSize(400, 120));
    EXPECT_EQ(form->GetStripsPerLayer(), 6);
    EXPECT_EQ(form->GetFramework()->GetReceiverCount(), 6 * 6);
    for (UBYTE layer = 0; layer < 6; ++layer) {
        cLayerWidget* widget = form->GetReceiverWidget()->GetLayer(layer);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->objectName(), QStringLiteral("Layer%1").arg(layer + 1));
        EXPECT_EQ(widget->GetNextLayer(), form->GetReceiverWidget()->GetLayer(UBYTE(layer + 1)));
        EXPECT_EQ(widget->isVisibleTo(form), layer == 0) << int(layer);
    }
    EXPECT_EQ(Strip(form, 1, 2)->objectName(), QStringLiteral("DropReceiver9"));
    EXPECT_TRUE(form->GetLayerButton(0)->GetStateProperty() != 0);
    EXPECT_FALSE(form->GetLayerButton(1)->isEnabled()) << "one layer";
    EXPECT_EQ(form->GetLayersList()->CurrentIndex(), 0);
    EXPECT_TRUE(form->GetBlockSelectSwitch()->isVisibleTo(form));
    EXPECT_EQ(form->GetSetupMenu()->mHelpTag, QStringLiteral("QuickSetupOptions"));
    EXPECT_EQ(form->GetSetupMenu()->mMenuPanel->size(), QSize(563, 474));

    // The second rotaries of a strip come with indexes past the strips: no strip changes.
    form->StripSettingChangedSlot(0, 7);
    form->StripSettingChangedSlot(9, 0);
    EXPECT_EQ(form->GetFramework()->GetReceiverCount(), 6 * 6);
    SavePicture(form, "quick-setup-remta-rack");
}

// "Block Select" and the layers component keep the designer's places, 100 and 130 wide, and grow
// only as far as their labels need on one line in our fonts: "Block Select" keeps its right edge,
// the layers component its centre. Both builder background sheets are set.
TEST_F(QuickSetupFormTest, BlockSelectAndTheLayersLabelShowWholeAtTheDesignersPlaces)
{
    SelectUnit(true, IP_CONTROLLER_REMTA, 0);
    cIPCtlrStripAssignForm* form = Make(true);
    cSwitchWidget* blockSelect = form->GetBlockSelectSwitch();
    const int blockNeeds = std::max(100, blockSelect->Label()->sizeHint().width() + 4);
    EXPECT_EQ(blockSelect->geometry(), QRect(724 - blockNeeds, 59, blockNeeds, 30))
        << "the label needs " << blockSelect->Label()->sizeHint().width();
    EXPECT_GE(blockSelect->Label()->width(), blockSelect->Label()->sizeHint().width());

    cLabeledComponent* layers = form->GetLayersComponent();
    auto* label = layers->findChild<cTextDisplay*>();
    ASSERT_NE(label, nullptr);
    const int layersNeeds = std::max(130, label->sizeHint().width());
    EXPECT_EQ(layers->geometry(), QRect(485 - layersNeeds / 2, 30, layersNeeds, 60))
        << "the label needs " << label->sizeHint().width();
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_EQ(layers->styleSheet(), QStringLiteral("background-color: rgb(200, 80, 255);"));
    EXPECT_EQ(form->findChild<cStyledPanel*>(QStringLiteral("ReceiverPanel"))->styleSheet(),
              QStringLiteral("background-color: rgb(20, 225, 255);"));
    SavePicture(form, "quick-setup-labels");
}

// The range tabs: 33 inputs make a second tab of one strip; a tab whose last strip is the stereo
// pair 39/40 ends on 40.
TEST_F(QuickSetupFormTest, InputTabsRunFromTheFirstStripToTheLastOrItsRightLeg)
{
    cChannelManager* offline = Holder().GetChannelManager();
    sInputConfigurationSettings pairs;
    for (int pair = 0; pair < 7; ++pair)
        pairs.mIsStereo[pair] = 1;
    pairs.mIsStereo[19] = 1;
    cChannelManager paired(Holder().GetAudioSendReceivePointManager(), sMixerConfigurationSettings{}, pairs);
    EXPECT_EQ(cStripSourcePalette::InputTabLabels(paired.GetVisibleInputChannels()).value(0),
              QStringLiteral("1-40"));

    cChannelManager few(Holder().GetAudioSendReceivePointManager(), sMixerConfigurationSettings{},
                        sInputConfigurationSettings{});
    for (int input = 33; input < cChannelManager::kInputs; ++input)
        few.GetAllInputChannels().at(input)->SetChannelStripKey(sChannelStripKey{});
    ASSERT_EQ(few.GetVisibleInputChannels().size(), 33);
    cIPCtlrStripAssignForm* form = Make(true);
    Holder().SetChannelManager(&few);
    form->GetBlockSelectSwitch()->SetState(1);
    Q_EMIT Holder().InputConfigurationChanged();
    EXPECT_EQ(form->GetBlockSelectSwitch()->GetStateProperty(), 0u);
    EXPECT_EQ(form->GetPalette().GetInputTabLabels(), (QStringList{"1-32", "33-33"}));
    ASSERT_EQ(form->GetPalette().GetInputsFrames().size(), 2u);
    EXPECT_EQ(form->GetPalette().GetInputsFrames()[1]->GetSources().size(), 1);
    Holder().SetChannelManager(offline);
    Q_EMIT Holder().InputConfigurationChanged();
}

// A mixer configuration without mixes leaves the mix tab without range tabs and the FX tab with
// the strips the new configuration has; block select goes off. The monitor and DCA strips are the
// ones made with the form.
TEST_F(QuickSetupFormTest, ANewMixerConfigurationRemakesTheMixAndFXTabs)
{
    cChannelManager* offline = Holder().GetChannelManager();
    cChannelManager bare(Holder().GetAudioSendReceivePointManager(), sMixerConfigurationSettings{},
                         sInputConfigurationSettings{});
    cIPCtlrStripAssignForm* form = Make(true);
    ASSERT_FALSE(form->GetPalette().GetMixTabLabels().isEmpty());
    const auto monitors = form->GetPalette().GetMonitorFrame()->GetSources();
    const auto dcas = form->GetPalette().GetDCAFrame()->GetSources();
    ASSERT_EQ(monitors.size(), 2);
    ASSERT_EQ(dcas.size(), 24);
    Holder().SetChannelManager(&bare);
    form->GetBlockSelectSwitch()->SetState(1);
    Q_EMIT Holder().MixerConfigurationChanged(false);
    EXPECT_EQ(form->GetBlockSelectSwitch()->GetStateProperty(), 0u);
    EXPECT_EQ(form->GetPalette().GetMonitorFrame()->GetSources(), monitors);
    EXPECT_EQ(form->GetPalette().GetDCAFrame()->GetSources(), dcas);
    EXPECT_TRUE(form->GetPalette().GetMixTabLabels().isEmpty());
    EXPECT_EQ(form->GetPalette().GetMixesTabWidget()->GetActiveTabGroup(), nullptr);
    EXPECT_EQ(form->GetPalette().GetFxFrame()->GetSources().size(),
              bare.GetVisibleFXSendChannels().size() + bare.GetVisibleFXReturnChannels().size());
    Holder().SetChannelManager(offline);
    Q_EMIT Holder().MixerConfigurationChanged(false);
    EXPECT_EQ(form->GetPalette().GetMixTabLabels().size(), (cStripSourcePalette::VisibleMixes().size() + 31) / 32);
}

// Input 1 dropped on strip 1 of the rack side's Remta goes to the UI manager with layer 0, strip
// 0, the input and the default mix; the strip then shows what the manager reports.
TEST_F(QuickSetupFormTest, ADroppedInputReachesTheUIManagerWithTheDefaultMix)
{
    SelectUnit(true, IP_CONTROLLER_REMTA, 0);
    cIPCtlrUIManager& manager = Manager(true);
    const sChannelStripKey monoAux3{CST_MONO_AUX, 2};
    manager.SetMixChannelKey(monoAux3);
    cIPCtlrStripAssignForm* form = Make(true);
    form->GetFramework()->RequestReceiverGeometryUpdate();
    QCoreApplication::processEvents();
    cChannelStripDragSource* input1 = form->GetPalette().GetInputsFrames()[0]->GetSources().at(0);
    ASSERT_EQ(input1->GetStripKey(), Input(1));
    cIPCtlrChannelStripDropReceiver* strip1 = Strip(form, 0, 0);
    ASSERT_NE(strip1, nullptr);

    DragOnto(input1, strip1);
    const auto setting = manager.GetSoftContinuousControllerSettingCopy(0, 0);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->GetChannelStripKey(), Input(1));
    EXPECT_EQ(setting->GetSecondChannelStripKey(), monoAux3);
    EXPECT_EQ(strip1->GetStripKey(), Input(1));
    EXPECT_EQ(strip1->GetMixKey(), monoAux3);
    EXPECT_TRUE(form->GetMixNameDisplay()->GetText().startsWith(QStringLiteral("Mix:  ")));

    // Strip 1 dragged onto strip 2 swaps the two strips in the manager, which both then show.
    manager.ChannelStripAssigned(0, 1, Input(2), monoAux3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Strip(form, 0, 1)->GetStripKey(), Input(2)) << "the manager's report is shown";
    DragOnto(strip1, Strip(form, 0, 1));
    EXPECT_EQ(manager.GetSoftContinuousControllerSettingCopy(0, 0)->GetChannelStripKey(), Input(2));
    EXPECT_EQ(manager.GetSoftContinuousControllerSettingCopy(0, 1)->GetChannelStripKey(), Input(1));
    EXPECT_EQ(Strip(form, 0, 0)->GetStripKey(), Input(2));
    EXPECT_EQ(Strip(form, 0, 1)->GetStripKey(), Input(1));

    for (UWORD strip : {0, 1})
        manager.ChannelStripAssigned(0, strip, sChannelStripKey{}, sChannelStripKey{});
    QCoreApplication::processEvents();
    EXPECT_EQ(Strip(form, 0, 0)->GetStripKey(), sChannelStripKey{});
}

// Six layers, layer 5 shown, then three layers: the view goes back to layer 1 and the buttons of
// layers 4 to 6 are disabled.
TEST_F(QuickSetupFormTest, ChoosingFewerLayersThanTheShownOneReturnsToLayerOne)
{
    SelectUnit(true, IP_CONTROLLER_REMTA, 0);
    cIPCtlrUIManager& manager = Manager(true);
    cIPCtlrStripAssignForm* form = Make(true);
    form->GetLayersList()->SetCurrentIndex(5);
    EXPECT_EQ(manager.GetNumberOfLayers(), 6);
    Touch(form->GetLayerButton(4));
    EXPECT_EQ(manager.GetCurrentUILayer(), 4);
    EXPECT_TRUE(form->GetReceiverWidget()->GetLayer(4)->isVisibleTo(form));
    SavePicture(form, "quick-setup-remta-layer-5");

    form->GetLayersList()->SetCurrentIndex(2);
    EXPECT_EQ(manager.GetNumberOfLayers(), 3);
    EXPECT_EQ(manager.GetCurrentUILayer(), 0);
    EXPECT_EQ(form->GetReceiverWidget()->GetShownLayer(), 0);
    EXPECT_TRUE(form->GetLayerButton(0)->GetStateProperty() != 0);
    for (UBYTE button = 0; button < 6; ++button)
        EXPECT_EQ(form->GetLayerButton(button)->isEnabled(), button < 3) << int(button);

    // The unit's own count reaches the list and the buttons, and goes no further.
    SendParameterBytes(System().Rack().System(), manager, cIPCtlrUIManager::kNumberOfLayersParameter, {4});
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetLayersList()->CurrentIndex(), 3);
    EXPECT_EQ(manager.GetNumberOfLayers(), 4);
    EXPECT_TRUE(form->GetLayerButton(3)->isEnabled());
    EXPECT_FALSE(form->GetLayerButton(4)->isEnabled());

    // A count the model cannot have from the unit is refused.
    form->NumberOfLayersUpdatedSlot(7);
    EXPECT_TRUE(Log().HasError("NumLayers 7 out of range"));
    EXPECT_EQ(form->GetLayersList()->CurrentIndex(), 3);
}

// By model: Remvo's eight strips with layers; Remko's one strip and Remgo's none, without layer
// buttons, layers list or "Block Select", which goes off.
TEST_F(QuickSetupFormTest, RemkoAndRemgoHideTheLayersAndBlockSelect)
{
    struct sCase
    {
        eIPControllerManagerType mType;
        const char* mPicture;
        UBYTE mStrips;
        bool mLayers;
    };
    const sCase cases[] = {
        {IP_CONTROLLER_REMVO, "quick-setup-remvo-surface", 8, true},
        {IP_CONTROLLER_REMKO, "quick-setup-remko-surface", 1, false},
        {IP_CONTROLLER_GPIO_UNIT, "quick-setup-gpio-surface", 8, false},
    };
    cIPCtlrStripAssignForm* form = Make(false);
    for (const sCase& c : cases) {
        form->GetBlockSelectSwitch()->SetState(1);
        SelectUnit(false, c.mType, 1);
        EXPECT_EQ(form->GetStripsPerLayer(), c.mStrips) << c.mPicture;
        EXPECT_EQ(form->GetLayerButton(0)->isVisibleTo(form), c.mLayers) << c.mPicture;
        EXPECT_EQ(form->GetLayersComponent()->isVisibleTo(form), c.mLayers) << c.mPicture;
        EXPECT_EQ(form->GetBlockSelectSwitch()->isVisibleTo(form), c.mLayers) << c.mPicture;
        EXPECT_EQ(form->GetBlockSelectSwitch()->GetStateProperty() != 0, c.mLayers) << c.mPicture;
        // A Remgo has no rotaries: no strip comes back for it.
        const int strips = c.mType == IP_CONTROLLER_GPIO_UNIT ? 0 : c.mStrips;
        EXPECT_TRUE(Eventually([&] { return form->GetReceiverWidget()->GetLayer(0)->GetReceiverCount() == strips; }))
            << c.mPicture << " " << form->GetReceiverWidget()->GetLayer(0)->GetReceiverCount();
        SavePicture(form, c.mPicture);
    }

    // A strip reported before the strips left of it comes after them, they empty until reported.
    form->StripSettingChangedSlot(0, 3);
    cLayerWidget* layer1 = form->GetReceiverWidget()->GetLayer(0);
    ASSERT_NE(layer1->GetReceiver(3), nullptr);
    ASSERT_NE(layer1->GetReceiver(0), nullptr);
    EXPECT_LT(layer1->GetReceiverLayout()->indexOf(layer1->GetReceiver(0)),
              layer1->GetReceiverLayout()->indexOf(layer1->GetReceiver(3)));
    EXPECT_EQ(Strip(form, 0, 3)->objectName(), QStringLiteral("DropReceiver4"));
}

// The mix name display: a channel's name, or its type and number when the name is a number.
TEST_F(QuickSetupFormTest, TheMixNameShowsTheDefaultMixByNameOrByNumber)
{
    {
        // The channels' own names, not the rack's.
        cChannelNameSource* rackNames = cChannel::GetNameSource();
        cChannel::SetNameSource(nullptr);
        cChannel named(sChannelStripKey{CST_STEREO_AUX, 1}, cChannel::CT_MIX, true, true, QStringLiteral("Drums"));
        cChannel numbered(sChannelStripKey{CST_STEREO_AUX, 1}, cChannel::CT_MIX, true, true, QStringLiteral("5"));
        EXPECT_EQ(cIPCtlrStripAssignForm::MixNameText(&named), QStringLiteral("Mix:  Drums"));
        EXPECT_EQ(cIPCtlrStripAssignForm::MixNameText(&numbered), QStringLiteral("Mix:  Stereo Aux 2"));
        cChannel::SetNameSource(rackNames);
    }
    EXPECT_EQ(cIPCtlrStripAssignForm::MixNameText(nullptr), QString());

    cIPCtlrStripAssignForm* form = Make(true);
    cChannel* main = Holder().GetChannelManager()->GetChannel(sChannelStripKey{CST_MAIN, 0});
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(form->GetMixNameDisplay()->GetText(), cIPCtlrStripAssignForm::MixNameText(main)) << "empty is Main";
    Manager(true).SetMixChannelKey(sChannelStripKey{CST_MONO_MATRIX, 40});
    EXPECT_EQ(form->GetMixNameDisplay()->GetText(), QString()) << "no such channel";
}

// The rack discovery's view of the mixer with two stereo auxes and no matrices, for the cases that
// choose a mix; the offline rack's own view comes back when the case ends.
class cStereoAuxMixer
{
public:
    cStereoAuxMixer()
        : mOld(cProjectUIUtility::CurrentMixerConfiguration())
    {
        sMixerConfigurationSettings mixer = mOld;
        mixer.mNumberOfStereoAuxes = 2;
        mixer.mNumberOfMonoMatrices = 0;
        mixer.mNumberOfStereoMatrices = 0;
        Store(mixer);
    }
    ~cStereoAuxMixer() { Store(mOld); }

private:
    static void Store(const sMixerConfigurationSettings& mixer)
    {
        cKVNetMessage message(12);
        mixer.PackKVNetMessage(message, 0);
        cMessagesPollLocker lock;
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(message);
    }

    const sMixerConfigurationSettings mOld;
};

// A user without the IP controller set-up permission sees the tab blocked: a press on a layer
// button changes no layer.
TEST_F(QuickSetupFormTest, AUserWithoutTheSetupPermissionSeesTheTabBlocked)
{
    SelectUnit(true, IP_CONTROLLER_REMTA, 0);
    Manager(true).SetNumberOfLayers(2);
    cIPCtlrStripAssignForm* form = Make(true);
    tUserPermissions permissions = AllPermissions();
    permissions[42] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    QCoreApplication::processEvents();
    const QList<cPermissionBlockingWidget*> blocks =
        form->findChildren<cPermissionBlockingWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_TRUE(blocks.front()->IsBlocking());
    cSwitchWidget* layer2 = form->GetLayerButton(1);
    TouchDialogAt(Dialog().mapFromGlobal(GlobalCentre(layer2)));
    EXPECT_EQ(Manager(true).GetCurrentUILayer(), 0);

    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    QCoreApplication::processEvents();
    TouchDialogAt(Dialog().mapFromGlobal(GlobalCentre(layer2)));
    EXPECT_EQ(Manager(true).GetCurrentUILayer(), 1) << "the same press with the permission";
}

using QuickSetupOptionsFormTest = QuickSetupFormTest;

// The default mix starts on Main with no number; Stereo Aux 2 enables Apply and Cancel and Apply
// makes it the default; Main applied stores the empty key; a default from the unit replaces an
// unapplied choice.
TEST_F(QuickSetupOptionsFormTest, TheDefaultMixIsChosenAndAppliedOrCancelled)
{
    const cStereoAuxMixer mixer;
    cIPCtlrUIManager& manager = Manager(true);
    auto* options = Make<cIPCtlrQuickSetupOptionsForm>(true);
    EXPECT_EQ(options->objectName(), QStringLiteral("IPCtlrQuickSetupOptionsForm"));
    cChannelSelectForm* selector = options->GetMixSelector();
    EXPECT_EQ(selector->objectName(), QStringLiteral("IPCtlr StageBox UI Mix Chan Form"));
    EXPECT_EQ(selector->mSelectedChannelStripKey.mChannelStripType, CST_MAIN);
    EXPECT_FALSE(selector->GetNumberComponent()->isEnabled());
    EXPECT_FALSE(options->GetApplySwitch()->isEnabled());
    EXPECT_FALSE(options->GetCancelSwitch()->isEnabled());
    // Every label of the soft controls is whole in the label font, over its list centred where the
    // layout puts it.
    for (const char* name : {"UpperKeysLabeledComponent", "LowerKeysLabeledComponent", "CCLabeledComponent",
                             "PAFLNumberComponent"}) {
        SCOPED_TRACE(name);
        auto* component = options->findChild<cLabeledComponent*>(QLatin1String(name));
        if (component == nullptr)
            component = options->findChild<cLabeledComponent*>(QStringLiteral("m") + QLatin1String(name));
        ASSERT_NE(component, nullptr);
        const bool pafl = QByteArray(name).startsWith("PAFL");
        EXPECT_EQ(component->geometry().center().x(), pafl ? QRect(380, 60, 100, 65).center().x()
                                                           : QRect(170, 20, 180, 60).center().x());
        auto* label = component->findChild<cTextDisplay*>();
        ASSERT_NE(label, nullptr);
        const int needed = QFontMetrics(label->FontStyle().mFont->mFont).horizontalAdvance(label->GetText());
        EXPECT_LE(needed, component->width());
        EXPECT_EQ(component->styleSheet(), QStringLiteral("background-color: rgb(220, 180, 255);"));
    }
    SavePicture(options, "quick-setup-options-rack");

    const sChannelStripKey stereoAux2{CST_STEREO_AUX, 1};
    selector->SetSelectedChannelStripKey(stereoAux2);
    EXPECT_TRUE(selector->GetNumberComponent()->isEnabled());
    EXPECT_TRUE(options->GetApplySwitch()->isEnabled());
    EXPECT_TRUE(options->GetCancelSwitch()->isEnabled());
    Touch(options->GetApplySwitch());
    EXPECT_EQ(manager.GetMixChannelKey(), stereoAux2);
    EXPECT_FALSE(options->GetApplySwitch()->isEnabled());
    EXPECT_FALSE(options->GetCancelSwitch()->isEnabled());

    selector->SetSelectedChannelStripKey(sChannelStripKey{CST_MONO_AUX, 0});
    Touch(options->GetCancelSwitch());
    EXPECT_EQ(selector->mSelectedChannelStripKey, stereoAux2);
    EXPECT_FALSE(options->GetCancelSwitch()->isEnabled());

    selector->SetSelectedChannelStripKey(sChannelStripKey{CST_MONO_AUX, 0});
    manager.SetMixChannelKey(sChannelStripKey{CST_MONO_AUX, 3});
    EXPECT_EQ(selector->mSelectedChannelStripKey, (sChannelStripKey{CST_MONO_AUX, 3})) << "the unit's default wins";

    selector->SetSelectedChannelStripKey(sChannelStripKey{CST_MAIN, 0});
    Touch(options->GetApplySwitch());
    EXPECT_EQ(manager.GetMixChannelKey(), sChannelStripKey{});
    EXPECT_FALSE(selector->GetNumberComponent()->isEnabled());
}

// Closing with an unapplied mix asks first: "Unsaved Changes" for a mix that exists,
// "Invalid Unsaved Changes" for a matrix the configuration lacks (Cancel only, no Apply). Cancel
// stays, Apply applies and closes, Discard puts the default back and closes.
TEST_F(QuickSetupOptionsFormTest, ClosingOnAnUnappliedMixAsksFirst)
{
    const cStereoAuxMixer mixer;
    struct sCase
    {
        sChannelStripKey mMix;
        eMessageResult mAnswer;
        const char* mTitle;
        sChannelStripKey mApplied;
    };
    const sChannelStripKey stereoAux2{CST_STEREO_AUX, 1};
    const sCase cases[] = {
        {stereoAux2, POPUP_RESULT_POSITIVE, "Unsaved Changes", stereoAux2},
        {stereoAux2, POPUP_RESULT_NEGATIVE, "Unsaved Changes", sChannelStripKey{}},
        {sChannelStripKey{CST_MONO_MATRIX, 0}, POPUP_RESULT_NEGATIVE, "Invalid Unsaved Changes", sChannelStripKey{}},
    };
    cIPCtlrUIManager& manager = Manager(true);
    auto* options = Make<cIPCtlrQuickSetupOptionsForm>(true);
    QSignalSpy closeRequests(options, &cIPCtlrQuickSetupOptionsForm::RequestClose);
    EXPECT_TRUE(options->CheckClose()) << "nothing to apply";
    for (const sCase& c : cases) {
        manager.SetMixChannelKey(sChannelStripKey{});
        closeRequests.clear();
        options->GetMixSelector()->SetSelectedChannelStripKey(c.mMix);
        const bool valid = c.mMix == stereoAux2;
        EXPECT_EQ(options->GetApplySwitch()->isEnabled(), valid) << c.mTitle;
        EXPECT_TRUE(options->GetCancelSwitch()->isEnabled()) << c.mTitle;
        options->MixApplySwitchPressed();
        EXPECT_EQ(manager.GetMixChannelKey(), valid ? c.mMix : sChannelStripKey{}) << "a lacking mix never applies";
        manager.SetMixChannelKey(sChannelStripKey{});
        options->GetMixSelector()->SetSelectedChannelStripKey(c.mMix);

        EXPECT_FALSE(options->CheckClose()) << c.mTitle;
        cPopupMessage* asked = valid ? options->GetUnsavedPopup() : options->GetInvalidPopup();
        EXPECT_TRUE(asked->IsDisplaying()) << c.mTitle;
        EXPECT_EQ(asked->Title(), QString::fromLatin1(c.mTitle));
        if (c.mAnswer == POPUP_RESULT_NEGATIVE && valid)
            SavePicture(asked, "quick-setup-options-unsaved-changes");
        options->PopupResult(asked, POPUP_RESULT_NO_ACTION);
        EXPECT_TRUE(closeRequests.isEmpty()) << c.mTitle;
        EXPECT_FALSE(options->CheckClose()) << "still unapplied: " << c.mTitle;
        asked->Close();

        options->PopupResult(asked, c.mAnswer);
        EXPECT_EQ(closeRequests.size(), 1) << c.mTitle;
        EXPECT_EQ(manager.GetMixChannelKey(), c.mApplied) << c.mTitle;
        EXPECT_TRUE(options->CheckClose()) << c.mTitle;
        (valid ? options->GetUnsavedPopup() : options->GetInvalidPopup())->Close();
    }
}

// The key functions are stored as chosen; on the rack side a PAFL key shows the stored PAFL number
// + 1 and the read-out stores its value - 1; the surface side has no PAFL number. The rotary shift
// function is stored as chosen.
TEST_F(QuickSetupOptionsFormTest, KeyFunctionsPAFLNumberAndRotaryShiftTakeEffectAtOnce)
{
    cIPCtlrUIManager& rack = Manager(true);
    rack.SetPAFLNumber(3);
    auto* options = Make<cIPCtlrQuickSetupOptionsForm>(true);
    const QList<eSoftFunction> functions = cIPCtlrQuickSetupOptionsForm::KeyFunctions(true);
    options->GetUpperKeyList()->SetCurrentIndex(functions.indexOf(SF_MUTE));
    options->GetLowerKeyList()->SetCurrentIndex(functions.indexOf(SF_LEVEL_UP));
    EXPECT_EQ(rack.GetDefaultLowerSoftKeyFunction(), SF_LEVEL_UP);
    EXPECT_FALSE(options->GetPAFLComponent()->isVisibleTo(options));
    options->GetLowerKeyList()->SetCurrentIndex(functions.indexOf(SF_PAFL));
    EXPECT_EQ(rack.GetDefaultLowerSoftKeyFunction(), SF_PAFL);
    EXPECT_TRUE(options->GetPAFLComponent()->isVisibleTo(options));
    cKVCCValueInterpreterQObject* pafl = options->GetPAFLDriver()->GetValueInterpreter();
    EXPECT_TRUE(Eventually([&] { return pafl->GetCurrentValue() == 4; })) << pafl->GetCurrentValue();
    options->GetPAFLDriver()->PostContinuousControllerValue(10);
    EXPECT_TRUE(Eventually([&] { return rack.GetPAFLNumber() == 9; })) << int(rack.GetPAFLNumber());

    options->GetCCShiftList()->SetCurrentIndex(0);
    EXPECT_EQ(rack.GetDefaultCCShiftFunction(), IPCTLR_CC_SHIFT_UNUSED);
    options->GetCCShiftList()->SetCurrentIndex(1);
    rack.SetPAFLNumber(0);
    // The surface side's form alone in the case's form, for its picture.
    delete options;

    auto* surface = Make<cIPCtlrQuickSetupOptionsForm>(false);
    EXPECT_EQ(surface->GetPAFLDriver(), nullptr);
    const QList<eSoftFunction> surfaceFunctions = cIPCtlrQuickSetupOptionsForm::KeyFunctions(false);
    EXPECT_EQ(surface->GetUpperKeyList()->Count(), 10);
    surface->GetUpperKeyList()->SetCurrentIndex(surfaceFunctions.indexOf(SF_PAFL));
    EXPECT_EQ(Manager(false).GetDefaultUpperSoftKeyFunction(), SF_PAFL);
    EXPECT_FALSE(surface->GetPAFLComponent()->isVisibleTo(surface));
    surface->GetUpperKeyList()->SetCurrentIndex(surfaceFunctions.indexOf(SF_MUTE));
    SavePicture(surface, "quick-setup-options-surface");
}

// What the options show follows the selected unit's model.
TEST_F(QuickSetupOptionsFormTest, TheOptionsShownFollowTheSelectedModel)
{
    struct sCase
    {
        eIPControllerManagerType mType;
        bool mMix;
        bool mLower;
        bool mShift;
        const char* mPicture;
    };
    const sCase cases[] = {
        {IP_CONTROLLER_REMVO, true, true, false, "quick-setup-options-remvo"},
        {IP_CONTROLLER_REMKO, true, false, true, "quick-setup-options-remko"},
        {IP_CONTROLLER_GPIO_UNIT, false, false, false, "quick-setup-options-gpio"},
    };
    auto* options = Make<cIPCtlrQuickSetupOptionsForm>(true);
    for (const sCase& c : cases) {
        SelectUnit(true, c.mType, 0);
        EXPECT_EQ(options->GetApplySwitch()->isVisibleTo(options), c.mMix) << c.mPicture;
        EXPECT_EQ(options->GetLowerKeysComponent()->isVisibleTo(options), c.mLower) << c.mPicture;
        EXPECT_EQ(options->GetCCShiftComponent()->isVisibleTo(options), c.mShift) << c.mPicture;
        EXPECT_EQ(options->GetCCShiftList()->isEnabled(), c.mShift) << c.mPicture;
        EXPECT_EQ(options->GetUpperKeysComponent()->isVisibleTo(options), c.mType != IP_CONTROLLER_REMKO)
            << c.mPicture;
        SavePicture(options, c.mPicture);
    }
}

// The tab's options menu holds the form, asks it before closing and closes on its request.
TEST_F(QuickSetupOptionsFormTest, TheQuickSetupMenuHoldsTheOptionsAndClosesOnTheirRequest)
{
    cIPCtlrStripAssignForm* form = Make(true);
    cFormContextMenu* menu = form->GetSetupMenu();
    cIPCtlrQuickSetupOptionsForm* options = form->GetOptionsForm();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(menu->mCloseInterface, options);
    EXPECT_EQ(options->size(), QSize(563, 474));
    EXPECT_EQ(options->parentWidget(), menu->mMenuPanel);
    ASSERT_TRUE(menu->RequestOpen());
    QCoreApplication::processEvents();
    SavePicture(&Dialog(), "quick-setup-options-menu");
    Touch(options->GetCloseSwitch());
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu->IsOpen());
}

} // namespace
