#include "KVNet/Core/KVNetMessage.h"
#include "tests/TouchScreen/Forms/Setup/Pages/SetupPageTabsOf.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "Surface/SoftControls/SurfaceSoftControlManager.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogAggregator.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorManager.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/ChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelControls.h"
#include "TouchScreen/Forms/Setup/Audio/AMMForm.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectDropWidget.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectStripDragSource.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelectForm.h"
#include "TouchScreen/Forms/Setup/Config/MixerConfigForm.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Config/StereoConfigForm.h"
#include "TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/Setup/KorvoSetupForm.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogRows.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

using SetupPagesPassTest = LauncherPassTest;

cUserInterfaceDialog* Window()
{
    return cApplication::Get()->GetUserInterfaceDialog();
}

// The page the centre shows, as its own class; null while another is shown.
template <class tPage>
tPage* CentrePage(const char* holderName)
{
    cFormHolder* centre = Window() != nullptr ? Window()->GetShownHolder(FORM_POSITION_CENTRE) : nullptr;
    if (centre == nullptr || centre->objectName() != QLatin1String(holderName) || centre->isHidden())
        return nullptr;
    return qobject_cast<tPage*>(centre->GetForm());
}

template <class tPage>
tPage* OpenPage(eTFTSwitchStates key, const char* holderName)
{
    Window()->SetTFTState(key);
    tPage* page = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (page = CentrePage<tPage>(holderName)) != nullptr; }, 5000)) << holderName;
    return page;
}

void Picture(const char* name)
{
    QTest::qWait(50);
    SavePicture(Window(), name);
}

// A press and release of a key of the in-process surface, as its hardware reports them.
void PressSurfaceKey(const char* object)
{
    for (UBYTE value : {UBYTE(1), UBYTE(0)}) {
        cMessagesPollLocker lock;
        const cNetObject* key = gRegistryRouter->FindObjectByName(object);
        ASSERT_NE(key, nullptr) << object;
        cKVNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = key->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = PARAMETER_BASE;
        message.SetDataBufferUBYTE(value, 0);
        SyscallSendMessage(message);
    }
}

// Whether the surface's soft control object holds the setting for the key's switch and LED.
bool SurfaceHoldsSoftSetting(UBYTE key, const cSoftSetting& expected)
{
    cMessagesPollLocker lock;
    const auto* controls = dynamic_cast<const cSurfaceSoftControlManager*>(
        gRegistryRouter->FindObjectByName(cSurfaceSoftControlManager::kObjectName));
    return controls != nullptr && controls->GetSetting(key) == expected &&
           controls->GetSetting(UBYTE(key + cSurfaceSoftControlManager::kMaximumSoftKeys)) == expected;
}

void PressTab(cFormBase* page, int section, int subTab)
{
    Touch(TabsOf(page).GetMetaTabWidget()->GetTabBar()->GetStyledTab(TabsOf(page).GetMetaTab(section)));
    Touch(TabsOf(page).GetSubTabWidget()->GetTabBar()->GetStyledTab(TabsOf(page).GetSubTab(section, subTab)));
    QCoreApplication::processEvents();
}

// In the running editor, offline: each set-up key opens its page on its first tab, the shell's
// screen states reach the pages' tabs, and the mute groups form jumps to the soft key set-up.
TEST_F(SetupPagesPassTest, EachSetupKeyOpensItsPageAndTheScreenStatesReachTheirTabs)
{
    const int result = Run({
        [&] {
            using eSurface = cSurfaceSetupForm;
            auto* surface = OpenPage<cSurfaceSetupForm>(TFT_STATE_SURFACE_SETUP, "SurfaceSetupFormHolder");
            ASSERT_NE(surface, nullptr);
            EXPECT_EQ(surface->size(), cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 600).size()) << "the holder's";
            EXPECT_EQ(surface->Tabs().ActiveSection(), int(eSurface::SECTION_CONTROL));
            EXPECT_EQ(surface->Tabs().ActiveSubTab(), int(eSurface::CONTROL_STRIP_ASSIGN));
            EXPECT_EQ(surface->mHelpSubTag, QLatin1String("ControlSetup"));
            Picture("pass-surface-setup");
            struct
            {
                int mState;
                int mSection;
                int mSubTab;
            } const cases[] = {
                {1, eSurface::SECTION_CONTROL, eSurface::CONTROL_DIMMER},
                {13, eSurface::SECTION_AUDIO, eSurface::AUDIO_SYNC},
                {14, eSurface::SECTION_CONTROL, eSurface::CONTROL_SOFTKEYS},
                {9, eSurface::SECTION_CONTROL, eSurface::CONTROL_STRIP_ASSIGN},
            };
            for (const auto& c : cases) {
                SCOPED_TRACE(c.mState);
                Window()->SetScreenState(eScreenState(c.mState));
                QCoreApplication::processEvents();
                EXPECT_EQ(surface->Tabs().ActiveSection(), c.mSection);
                EXPECT_EQ(surface->Tabs().ActiveSubTab(), c.mSubTab);
            }
            ASSERT_NE(surface->GetBrightnessForm(), nullptr);
            EXPECT_EQ(surface->GetBrightnessForm()->BrightnessConnectCount(), 1) << "the shell connects after state 1";
            const size_t entries = mLog.EntryCount();
            Window()->SetScreenState(eScreenState(0));
            EXPECT_EQ(mLog.CountErrorsSince(entries, "Unable to handle USB Audio Screen State"), 1);
            EXPECT_EQ(surface->Tabs().ActiveSubTab(), int(eSurface::CONTROL_STRIP_ASSIGN));
        },
        [&] {
            using eKorvo = cKorvoSetupForm;
            auto* korvo = OpenPage<cKorvoSetupForm>(TFT_STATE_KORVO_SETUP, "KorvoSetupFormHolder");
            ASSERT_NE(korvo, nullptr);
            EXPECT_EQ(korvo->Tabs().ActiveSection(), int(eKorvo::SECTION_CONFIG));
            EXPECT_EQ(korvo->Tabs().ActiveSubTab(), int(eKorvo::CONFIG_MIXER));
            EXPECT_EQ(korvo->Tabs().MadeFormCount(), 1);
            EXPECT_EQ(korvo->mHelpSubTag, QLatin1String("ConfigSetup"));
            Picture("pass-korvo-setup");
            Window()->SetScreenState(eScreenState(12));
            QCoreApplication::processEvents();
            EXPECT_EQ(korvo->Tabs().ActiveSection(), int(eKorvo::SECTION_AUDIO));
            EXPECT_EQ(korvo->Tabs().ActiveSubTab(), int(eKorvo::AUDIO_SYNC));

            // A strip dragged onto the first source slot reaches the selector's manager through
            // the rack, and the slot shows it; dragging the slot away clears it again.
            PressTab(korvo, eKorvo::SECTION_AUDIO, eKorvo::AUDIO_SOURCE_SELECTOR);
            auto* select = qobject_cast<cSourceSelectForm*>(
                korvo->Tabs().GetHostedForm(eKorvo::SECTION_AUDIO, eKorvo::AUDIO_SOURCE_SELECTOR));
            ASSERT_NE(select, nullptr);
            EXPECT_EQ(select->objectName(), QLatin1String("SourceSelectForm"));
            EXPECT_TRUE(select->isVisible());
            ASSERT_FALSE(select->GetInputFrames().isEmpty());
            cSourceSelectorManager* selectors = cUIManagerHolder::Instance()->GetSourceSelectorManager();
            auto dragTo = [&](cDragSource* source, QWidget* target) {
                cDragAndDropFramework* framework = select->GetFramework();
                framework->BeginDrag(source, source->mapToGlobal(source->rect().center()));
                cDraggableWidget* image = framework->GetDraggableWidget();
                ASSERT_NE(image, nullptr);
                const QPoint centre =
                    target != nullptr ? framework->MapRectToBase(target).center() : QPoint(-2000, -2000);
                image->move(image->pos() + centre - image->ActiveGeometry().center());
                framework->CheckHover(centre);
                framework->Drop();
            };
            cChannelStripDragSource* strip = select->GetInputFrames().at(0)->GetSources().at(0);
            const sChannelStripKey key = strip->GetStripKey();
            dragTo(strip, select->GetDropWidget()->GetSlot(0));
            EXPECT_TRUE(QTest::qWaitFor([&] { return select->GetDropWidget()->GetSlot(0)->GetKey() == key; }, 5000));
            EXPECT_EQ(selectors->GetSourceChannelStripKey(0, 0), key);
            Picture("pass-korvo-setup-source-selector");
            dragTo(select->GetDropWidget()->GetSlot(0), nullptr);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return selectors->GetSourceChannelStripKey(0, 0).mChannelStripType == CST_NONE; }, 5000));

            // The AMM screen's strip 0 shows input 3 once it is given slot 0, and its On switch
            // reaches the rack's mixer through the manager.
            PressTab(korvo, eKorvo::SECTION_AUDIO, eKorvo::AUDIO_AMM);
            auto* amm = qobject_cast<cAMMForm*>(korvo->Tabs().GetHostedForm(eKorvo::SECTION_AUDIO, eKorvo::AUDIO_AMM));
            ASSERT_NE(amm, nullptr);
            EXPECT_TRUE(amm->isVisible());
            EXPECT_EQ(amm->size(), cQRVScreenScaling::GetScaledGeometry(0, 0, 770, 502).size());
            auto* mixers = qobject_cast<cUIAutoMicMixerManager*>(
                cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER));
            ASSERT_NE(mixers, nullptr);
            const sChannelStripKey input3{CST_INPUT, 2};
            mixers->SetAMMInput(cUIAutoMicMixerManager::AMM_1, 0, input3);
            mixers->FlushChangesToNetwork();
            std::unique_ptr<cRecordingNetObject> probe;
            {
                cMessagesPollLocker lock;
                ASSERT_NE(gRegistryRouter->FindObjectByName(cUIAutoMicMixerManager::kRackObjectName), nullptr);
                probe = std::make_unique<cRecordingNetObject>("AMM On Probe", 1);
                CreateAssignmentsUtility(cUIAutoMicMixerManager::kRackObjectName, UWORD(0x1001 + 2), probe->GetName(),
                                         PARAMETER_BASE, false, 0, 1);
            }
            auto heard = [&] { return !probe->ReceivedWithMethod(PARAMETER_BASE).empty(); };
            auto rackOn = [&] {
                const std::vector<cKVNetMessage> on = probe->ReceivedWithMethod(PARAMETER_BASE);
                return !on.empty() && on.back().GetLength() >= 1 && on.back().GetDataBufferUBYTE(0) != 0;
            };
            ASSERT_TRUE(QTest::qWaitFor(heard, 5000)) << "the probe hears the rack's channel on";
            EXPECT_TRUE(QTest::qWaitFor([&] { return amm->Strip(0)->Channel() != nullptr; }, 5000));
            const bool wasOn = rackOn();
            Touch(amm->Strip(0)->OnSwitch());
            EXPECT_TRUE(QTest::qWaitFor([&] { return rackOn() != wasOn; }, 5000)) << "the rack's channel on stayed";
            Picture("pass-korvo-setup-amm");
            Touch(amm->Strip(0)->OnSwitch());
            EXPECT_TRUE(QTest::qWaitFor([&] { return rackOn() == wasOn; }, 5000));
            mixers->SetAMMInput(cUIAutoMicMixerManager::AMM_1, 0, sChannelStripKey());
            mixers->FlushChangesToNetwork();
            {
                cMessagesPollLocker lock;
                probe.reset();
            }

            // Offline the user profiles say only that they need the live system.
            PressTab(korvo, eKorvo::SECTION_CONFIG, eKorvo::CONFIG_USER_PROFILES);
            auto* profiles =
                qobject_cast<cUserProfilesForm*>(korvo->Tabs().GetHostedForm(eKorvo::SECTION_CONFIG, eKorvo::CONFIG_USER_PROFILES));
            ASSERT_NE(profiles, nullptr);
            EXPECT_EQ(profiles->objectName(), QLatin1String("UserProfilesForm"));
            EXPECT_TRUE(profiles->isVisible());
            EXPECT_TRUE(profiles->Ui().mOfflinePanel->isVisible());
            EXPECT_FALSE(profiles->Ui().mUserProfilePanel->isVisible());
            EXPECT_FALSE(profiles->Ui().mSettingsPanel->isVisible());
            EXPECT_EQ(profiles->Ui().mUnavailableLabel->GetText(), QLatin1String("User profiles unavailable when offline"));
            Picture("pass-korvo-setup-user-profiles-offline");

            PressTab(korvo, eKorvo::SECTION_MUTE_GROUPS, 2);
            auto* groups = qobject_cast<cMuteGroupsForm*>(korvo->Tabs().GetHostedForm(eKorvo::SECTION_MUTE_GROUPS, 2));
            ASSERT_NE(groups, nullptr);
            EXPECT_EQ(groups->GetTitleLabel()->GetText(), QLatin1String("Mute Group 3"));
            EXPECT_TRUE(groups->isVisible());
            Picture("pass-korvo-setup-mute-group-3");
            ASSERT_TRUE(groups->GetJumpToSoftKeyButton()->isVisible());
            Touch(groups->GetJumpToSoftKeyButton());
            cSurfaceSetupForm* surface = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return (surface = CentrePage<cSurfaceSetupForm>("SurfaceSetupFormHolder")) != nullptr; }, 5000));
            EXPECT_EQ(surface->Tabs().ActiveSubTab(), int(cSurfaceSetupForm::CONTROL_SOFTKEYS));
        },
        [&] {
            // The surface's set-up key, then screen state 14: the soft key tab. "Soft 3" given
            // "Mute" of input 5 reaches the soft control manager and, on its tick, the surface.
            using eSurface = cSurfaceSetupForm;
            PressSurfaceKey("Control Surface Setup Surface Switch");
            cSurfaceSetupForm* surface = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return (surface = CentrePage<cSurfaceSetupForm>("SurfaceSetupFormHolder")) != nullptr; }, 5000));
            Window()->SetScreenState(eScreenState(14));
            QCoreApplication::processEvents();
            EXPECT_EQ(surface->Tabs().ActiveSubTab(), int(eSurface::CONTROL_SOFTKEYS));
            auto* softkeys = qobject_cast<cSoftkeySetupForm*>(
                surface->Tabs().GetHostedForm(eSurface::SECTION_CONTROL, eSurface::CONTROL_SOFTKEYS));
            ASSERT_NE(softkeys, nullptr);
            EXPECT_EQ(softkeys->objectName(), QLatin1String("SoftkeySetupForm"));
            EXPECT_TRUE(softkeys->isVisible());
            EXPECT_EQ(softkeys->GetFunctionList()->Count(), 20);
            auto* keys = softkeys->findChild<cListboxWidget*>(QStringLiteral("SoftkeyListbox"));
            ASSERT_NE(keys, nullptr);
            ASSERT_EQ(keys->Count(), 26);
            for (int key = 0; key < keys->Count(); ++key) {
                EXPECT_EQ(keys->GetItemDescriptionAtIndex(key), QStringLiteral("Soft %1").arg(key + 1));
                EXPECT_FALSE(keys->IsItemInactive(key)) << "type 9 has all 26";
            }
            keys->SetSelectedIndex(2);
            softkeys->GetFunctionList()->SetCurrentIndex(1);
            EXPECT_EQ(softkeys->GetFunctionList()->GetListbox()->GetSelectedItemDescription(), QLatin1String("Mute"));
            cChannelSelectForm* channel = softkeys->GetChannelSelectForm();
            channel->GetTypeList()->SetCurrentIndex(1);
            channel->GetNumberDriver()->SetSelectedData(4);
            const sChannelStripKey input5{CST_INPUT, 4};
            ASSERT_TRUE(QTest::qWaitFor([&] { return channel->mSelectedChannelStripKey == input5; }, 5000));
            auto* apply = softkeys->findChild<cSwitchWidget*>(QStringLiteral("ApplyButton"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return apply->isEnabled(); }, 5000));
            Picture("pass-surface-setup-softkeys");
            Touch(apply);
            const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, input5);
            auto* manager = qobject_cast<cUISoftControlManager*>(
                cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_SOFT_CONTROL));
            ASSERT_NE(manager, nullptr);
            EXPECT_TRUE(*manager->GetSoftSwitchSetting(2) == mute);
            EXPECT_TRUE(*manager->GetSoftLEDSetting(2) == mute);
            EXPECT_TRUE(QTest::qWaitFor([&] { return SurfaceHoldsSoftSetting(2, mute); }, 5000));
            EXPECT_FALSE(softkeys->IsDirty());
            EXPECT_FALSE(apply->isEnabled());
        },
        [&] {
            // Input pairs 5/6 made one stereo channel from the Korvo page, through the rack; and
            // both pages' network tabs offline.
            using eKorvo = cKorvoSetupForm;
            auto* korvo = OpenPage<cKorvoSetupForm>(TFT_STATE_KORVO_SETUP, "KorvoSetupFormHolder");
            ASSERT_NE(korvo, nullptr);
            PressTab(korvo, eKorvo::SECTION_CONFIG, eKorvo::CONFIG_INPUT_STEREOS);
            auto* stereo =
                qobject_cast<cStereoConfigForm*>(korvo->Tabs().GetHostedForm(eKorvo::SECTION_CONFIG, eKorvo::CONFIG_INPUT_STEREOS));
            ASSERT_NE(stereo, nullptr);
            EXPECT_EQ(stereo->objectName(), QLatin1String("StereoConfigForm"));
            EXPECT_TRUE(stereo->isVisible());
            ASSERT_EQ(stereo->StereoSwitches().size(), 64);
            EXPECT_EQ(stereo->PairLabels().last()->GetText(), QLatin1String("127 / 128"));
            cSwitchWidget* third = stereo->findChild<cSwitchWidget*>(QStringLiteral("StereoSwitch3"));
            ASSERT_NE(third, nullptr);
            Touch(third);
            EXPECT_TRUE(stereo->HasPendingChanges());
            EXPECT_TRUE(QTest::qWaitFor([&] { return stereo->ApplyButton()->isEnabled(); }, 10000))
                << "busy " << cUIManagerHolder::Instance()->GetSystemBusyStatusClient()->GetSystemBusy();
            Touch(stereo->ApplyButton());
            ASSERT_TRUE(stereo->ConfirmationPopup()->IsDisplaying());
            Picture("pass-korvo-setup-input-stereos");
            stereo->ConfirmationPopup()->ReportPositiveAction();
            EXPECT_FALSE(stereo->CancelButton()->isEnabled());
            cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
            ASSERT_NE(rack, nullptr);
            // The rack's discovery object is the syscall thread's: read and told under its lock.
            auto rackStereo = [&] {
                cMessagesPollLocker lock;
                return rack->GetInputConfiguration().mIsStereo[2];
            };
            EXPECT_TRUE(QTest::qWaitFor([&] { return rackStereo() == 1; }, 10000));
            cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !stereo->IsWaitingForReport(); }, 10000));
            EXPECT_EQ(channels->CurrentInputConfiguration().mIsStereo[2], 1);
            cChannel* five = channels->GetChannel(CST_INPUT, 5);
            ASSERT_NE(five, nullptr);
            EXPECT_TRUE(five->IsStereo());
            EXPECT_FALSE(stereo->ChangePopup()->IsDisplaying()) << "its own change reloads silently";
            EXPECT_FALSE(stereo->ApplyButton()->isEnabled());
            EXPECT_FALSE(stereo->CancelButton()->isEnabled());
            const sInputConfigurationSettings mono;
            {
                cMessagesPollLocker lock;
                rack->SendInputConfigurationSetMessage(&mono, false);
            }
            // A stereo change rebuilds the channels and every view of them (the safes grids among
            // them): under AddressSanitizer on two busy cores that takes longer than ten seconds.
            EXPECT_TRUE(QTest::qWaitFor([&] { return third->GetStateProperty() == 0u; }, 30000));

            for (cFormBase* page : {static_cast<cFormBase*>(korvo), static_cast<cFormBase*>(nullptr)}) {
                const bool onKorvo = page != nullptr;
                if (!onKorvo)
                    page = OpenPage<cSurfaceSetupForm>(TFT_STATE_SURFACE_SETUP, "SurfaceSetupFormHolder");
                ASSERT_NE(page, nullptr);
                const int section = onKorvo ? int(eKorvo::SECTION_CONFIG) : int(cSurfaceSetupForm::SECTION_CONFIG);
                const int tab = onKorvo ? int(eKorvo::CONFIG_NETWORK) : int(cSurfaceSetupForm::CONFIG_NETWORK);
                PressTab(page, section, tab);
                auto* network = qobject_cast<cNetworkFormParent*>(TabsOf(page).GetHostedForm(section, tab));
                ASSERT_NE(network, nullptr);
                EXPECT_EQ(network->FirstNetworkForm(), nullptr) << "offline";
                ASSERT_NE(network->UnavailableForm(), nullptr);
                EXPECT_TRUE(network->UnavailableForm()->isVisible());
                EXPECT_EQ(network->UnavailableForm()->Label()->GetText(),
                          QLatin1String("Network settings unavailable when offline"));
                Picture(onKorvo ? "pass-korvo-setup-network" : "pass-surface-setup-network");
            }
        },
        [&] {
            // Two pairs of mono groups more from "Config", "Mixer Config", with the system busy
            // meanwhile: the current settings are stored, the rack takes the new configuration
            // and reports it, the stored settings are recalled into it and the form is idle again.
            using eKorvo = cKorvoSetupForm;
            auto* korvo = OpenPage<cKorvoSetupForm>(TFT_STATE_KORVO_SETUP, "KorvoSetupFormHolder");
            ASSERT_NE(korvo, nullptr);
            PressTab(korvo, eKorvo::SECTION_CONFIG, eKorvo::CONFIG_MIXER);
            auto* mixer =
                qobject_cast<cMixerConfigForm*>(korvo->Tabs().GetHostedForm(eKorvo::SECTION_CONFIG, eKorvo::CONFIG_MIXER));
            ASSERT_NE(mixer, nullptr);
            EXPECT_TRUE(mixer->isVisible());
            cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
            ASSERT_NE(rack, nullptr);
            cSceneManagerIntermediateClient* scenes =
                cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
            ASSERT_NE(scenes, nullptr);
            int stored = 0;
            int recalled = 0;
            QObject counter;
            QObject::connect(scenes, &cSceneManagerIntermediateClient::CurrentSettingsStored, &counter,
                             [&] { ++stored; });
            QObject::connect(scenes, &cSceneManagerIntermediateClient::SceneCurrentSettingsRecalled, &counter,
                             [&] { ++recalled; });
            const sMixerConfigurationSettings original = rack->GetMixerConfiguration();
            cUserControlDriverWrapper* groups = mixer->CountDriver(cMixerConfigForm::GROUP_MONO);
            const int pairs = original.mNumberOfMonoGroups / 2;
            const int more = pairs + 2 <= 32 && original.GetNumberOfMixes() + 4 <= 64 ? pairs + 2 : pairs - 2;
            groups->PostContinuousControllerValue(UWORD(more));
            EXPECT_TRUE(QTest::qWaitFor([&] { return mixer->ApplyButton()->isEnabled(); }, 10000))
                << "busy " << cUIManagerHolder::Instance()->GetSystemBusyStatusClient()->GetSystemBusy();
            Touch(mixer->ApplyButton());
            ASSERT_TRUE(mixer->ConfirmationPopup()->IsDisplaying());
            EXPECT_EQ(mixer->ConfirmationPopup()->Title(), QLatin1String("Mixer Reconfiguration"));
            Picture("pass-korvo-setup-mixer-config");
            mixer->ConfirmationPopup()->ReportPositiveAction();
            EXPECT_TRUE(cUIManagerHolder::Instance()->GetSystemBusyStatusClient()->GetSystemBusy());
            EXPECT_TRUE(mixer->ProgressPopup()->IsDisplaying());
            EXPECT_TRUE(QTest::qWaitFor([&] { return mixer->TaskState() == cMixerConfigForm::TASK_IDLE; },
                                        cMixerConfigForm::kStepTimeoutMs * 3 + 1000));
            EXPECT_EQ(stored, 1);
            EXPECT_EQ(recalled, 1) << "the stored settings were recalled into the new configuration";
            EXPECT_TRUE(mixer->TimeoutPopup() == nullptr || !mixer->TimeoutPopup()->IsDisplaying())
                << mixer->TimeoutPopup()->Text().toStdString();
            EXPECT_FALSE(mixer->ProgressPopup() != nullptr && mixer->ProgressPopup()->IsDisplaying());
            EXPECT_EQ(rack->GetMixerConfiguration().mNumberOfMonoGroups, 2 * more);
            EXPECT_EQ(mixer->EditedConfiguration(), rack->GetMixerConfiguration());
            EXPECT_TRUE(QTest::qWaitFor(
                [] { return !cUIManagerHolder::Instance()->GetSystemBusyStatusClient()->GetSystemBusy(); }, 10000));
            Picture("pass-korvo-setup-mixer-config-applied");
        },
        [&] {
            using eUtility = cUtilitySetupForm;
            auto* utility = OpenPage<cUtilitySetupForm>(TFT_STATE_UTILITY_SETUP, "UtilitySetupFormHolder");
            ASSERT_NE(utility, nullptr);
            EXPECT_EQ(utility->Tabs().ActiveSection(), int(eUtility::SECTION_MEMORY));
            EXPECT_EQ(utility->Tabs().ActiveSubTab(), int(eUtility::MEMORY_SHOW_MANAGER));
            EXPECT_EQ(utility->mHelpSubTag, QLatin1String("MemorySetup"));
            EXPECT_NE(utility->Tabs().GetHostedForm(eUtility::SECTION_MEMORY, eUtility::MEMORY_SHOW_MANAGER), nullptr);
            EXPECT_EQ(utility->Tabs().GetHostedForm(eUtility::SECTION_UTILITY, eUtility::UTILITY_EVENT_LOG),
                      utility->GetEventLogForm());
            EXPECT_EQ(utility->Tabs().GetHostedForm(eUtility::SECTION_MEMORY, eUtility::MEMORY_LIBRARY_MANAGER), nullptr);
            EXPECT_EQ(utility->Tabs().GetHostedForm(eUtility::SECTION_CONTROL, eUtility::CONTROL_MIDI), nullptr);
            Picture("pass-utility-setup");
            Window()->SetScreenState(eScreenState(4));
            QCoreApplication::processEvents();
            EXPECT_EQ(utility->Tabs().ActiveSection(), int(eUtility::SECTION_UTILITY));
            EXPECT_EQ(utility->GetEventLogForm()->CentredSources(), QList<eEventLogSources>{EVENT_LOG_SOURCE_SURFACE});
            Picture("pass-utility-setup-event-log");

            // The editor's own log in the history, then in the detailed view.
            cEventLogForm* log = utility->GetEventLogForm();
            cTab* tab = utility->Tabs().GetSubTab(eUtility::SECTION_UTILITY, eUtility::UTILITY_EVENT_LOG);
            EXPECT_EQ(tab->GetLabel(), QLatin1String("History"));
            // The pass records traces instead of logging them: the error arrives as the editor's
            // own client reports it.
            sTraceEvent error;
            error.mLevel = 2;
            error.mDateTime = QDateTime::currentDateTime();
            error.SetText("Event log pass error");
            Q_EMIT log->GetAggregator()->EventOccurred(error, EVENT_LOG_SOURCE_LOCAL, QStringLiteral("Vantor"));
            const bool arrived = QTest::qWaitFor(
                [&] { return log->GetListbox()->GetItemDescriptionAtIndex(0) == "Vantor - Internal Error: Event log pass error"; }, 5000);
            EXPECT_TRUE(arrived) << qPrintable(log->GetListbox()->GetItemDescriptionAtIndex(0));
            if (!arrived) {
                CloseMainWindow();
                return;
            }
            Picture("pass-utility-setup-history");
            log->GetSetupMenu()->RequestOpen();
            QCoreApplication::processEvents();
            Touch(log->GetOptions()->GetButton());
            QCoreApplication::processEvents();
            EXPECT_EQ(tab->GetLabel(), QLatin1String("Event Logs"));
            EXPECT_EQ(log->GetClearButton()->GetLabelText(), QLatin1String("Delete Logs"));
            const QString detailed = log->GetListbox()->GetItemDescriptionAtIndex(0);
            EXPECT_EQ(detailed, QLatin1String("Vantor - Event log pass error"));
            Picture("pass-utility-setup-event-logs");
            Window()->SetScreenState(eScreenState(5));
            QCoreApplication::processEvents();
            EXPECT_EQ(log->GetListbox()->GetSelectedItemDescription(), detailed) << "the most recent error of source 2";
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
