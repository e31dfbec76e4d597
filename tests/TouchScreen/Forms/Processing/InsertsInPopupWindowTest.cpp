#include "TouchScreen/Forms/Processing/InsertsInPopup.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/DynamicsRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/Shows/LibraryData.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "StageBox/Core/Processing/DynamicsUnit.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/DynamicsLibraryForm.h"
#include "TouchScreen/Forms/DynamicsSetupOptionsForm.h"
#include "TouchScreen/Forms/DynamicsInsertForm.h"
#include "TouchScreen/Forms/DynamicsSideChainSelectPopup.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/PelmoControlForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "TouchScreen/Forms/Processing/FXUnitForm.h"
#include "TouchScreen/Forms/Processing/InsertForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The processing screen's insert popup, opened by the surface's insert key, and its insert and FX
// unit tabs, in the window the program builds. The case leaves the key off, the inserts it
// patched unassigned and no channel selected.
class InsertsInPopupWindowTest : public cOfflineShellSuiteTest
{
protected:
    // The number tables the program builds at start-up, which the insert tab's socket boxes show,
    // and the FX fonts the Tessa editor's slope button takes.
    InsertsInPopupWindowTest()
    {
        cProjectUIUtility::Init();
        cFXGUIFontManager::Init(1.0f);
    }
    ~InsertsInPopupWindowTest() override
    {
        for (cChannel* channel : mPatched)
            Patch(channel, nullptr, nullptr, nullptr, nullptr);
        PressInsertKey(0);
        Select(nullptr);
        SettleShell();
    }
    static void PressInsertKey(UBYTE state)
    {
        const cNetObject* key = RackObject("Control Surface Insert In Switch");
        ASSERT_NE(key, nullptr);
        cKVNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = key->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = 0x1000;
        message.SetDataBufferUBYTE(state, 0);
        SyscallSendMessage(message);
        SettleShell();
    }
    cProcessingForm* OpenProcessingOn(cChannel* channel)
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = System().Surface().GetBankSwitcherManager();
            const sChannelStripKey& key = channel->GetChannelStripKey();
            manager->SelectChannel(
                manager->GetSurfaceChannels()->GetChannel(key.mChannelStripType, key.mChannelStripTypeNumber));
        }
        Select(channel);
        SettleShell();
        if (Window().GetTFTState() != TFT_STATE_PROCESSING)
            PressScreenKey(TFT_STATE_PROCESSING);
        SettleShell();
        return ShownForm<cProcessingForm>();
    }
    static QList<QWidget*> GlobalLayer() { return Window().GetGlobalLayout()->LayerWidgets(UI_LAYER_13); }
    // A touch on one of the screen's tabs, as the user makes it.
    static cFormBase* TouchTab(cProcessingForm* form, cProcessingForm::eTabKind kind, cProcessingForm::eFormSlot slot)
    {
        cStyledTab* tab = form->GetTabBar()->GetStyledTab(form->GetTab(kind));
        EXPECT_NE(tab, nullptr);
        if (tab == nullptr)
            return nullptr;
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        SettleShell();
        return form->GetBlockForm(slot);
    }

    static cAudioSendReceivePointManager& Points() { return *Holder().GetAudioSendReceivePointManager(); }
    static cFXUnit* FX(int unit) { return Holder().GetFXRack()->GetFXUnit(UBYTE(unit)); }
    static cSocketProxy* Proxy(bool input, int index)
    {
        cSocketProxyManager* proxies = Holder().GetSocketProxyManager();
        cSocketProxyList* list = input ? proxies->GetInputSockets(cSocket::LOC_KORVO_LOCAL)
                                       : proxies->GetOutputSockets(cSocket::LOC_KORVO_LOCAL);
        cSocketProxy* proxy = list != nullptr ? list->At(index) : nullptr;
        return proxy != nullptr && proxy->GetMappedSocket() != nullptr ? proxy : nullptr;
    }
    // Insert A of a channel patched as the model does for any editor; unassigned for null points.
    static void Patch(cChannel* channel, cAudioReceivePoint* left, cAudioReceivePoint* right, cAudioSendPoint* source,
                      cAudioSendPoint* rightSource)
    {
        sChannelInsertTargetAndSourcePoints points;
        points.mLeftTarget = left != nullptr ? left : Points().GetNullReceivePoint();
        points.mRightTarget = right != nullptr ? right : Points().GetNullReceivePoint();
        points.mLeftSource = source != nullptr ? source : Points().GetDefaultSendPoint();
        points.mRightSource = rightSource != nullptr ? rightSource : Points().GetDefaultSendPoint();
        channel->SetInserts(points, cChannel::INSERT_A);
        SettleShell();
    }

    std::vector<cChannel*> mPatched;
};

// Each face of the "Ins A" tab of input 1 as the window shows it: Korvo sockets, FX unit 3 and a
// Tessa unit.
TEST_F(InsertsInPopupWindowTest, TheInsATabShowsEachFaceInTheWindow)
{
    cChannel* input = Channel(CST_INPUT, 0);
    cProcessingForm* form = OpenProcessingOn(input);
    ASSERT_NE(form, nullptr);
    auto* insert =
        dynamic_cast<cInsertForm*>(TouchTab(form, cProcessingForm::TAB_INSERT_A, cProcessingForm::FORM_INSERT_A));
    ASSERT_NE(insert, nullptr);
    EXPECT_TRUE(insert->isVisible());
    EXPECT_EQ(Window().grab().size(), QSize(1024, 768));
    mPatched.push_back(input);

    cSocketProxy* send = Proxy(false, 4);
    cSocketProxy* back = Proxy(true, 4);
    ASSERT_NE(send, nullptr);
    ASSERT_NE(back, nullptr);
    Patch(input, send->GetMappedSocket()->GetReceivePoint(), nullptr, back->GetMappedSocket()->GetSendPoint(),
          nullptr);
    EXPECT_TRUE(insert->GetPart(QStringLiteral("mSendPanel"))->isVisible());
    EXPECT_EQ(insert->GetShownFXUnit(), nullptr);
    SavePicture(&Window(), "window-insert-tab-sockets");

    Patch(input, FX(3)->GetAudioReceivePoint(0), FX(3)->GetAudioReceivePoint(1), FX(3)->GetAudioSendPoint(0),
          FX(3)->GetAudioSendPoint(1));
    EXPECT_EQ(insert->GetShownFXUnit(), FX(3));
    ASSERT_NE(insert->GetFXControlPanel(3), nullptr);
    EXPECT_TRUE(insert->GetFXControlPanel(3)->isVisible());
    EXPECT_FALSE(insert->GetPart(QStringLiteral("mSendPanel"))->isVisible());
    SavePicture(&Window(), "window-insert-tab-fx-unit");

    Patch(input, Points().GetReceivePoint(DYNAMICS_UNIT_INPUT_TARGET, 4), nullptr,
          Points().GetSendPoint(SOURCE_DYNAMICS_UNIT, 4), nullptr);
    ASSERT_NE(insert->GetDynamicsInsertForm(), nullptr);
    EXPECT_TRUE(insert->GetDynamicsInsertForm()->isVisible());
    EXPECT_EQ(insert->GetDynamicsInsertForm()->GetDynamicsUnit(), Holder().GetDynamicsRack()->GetDynamicsUnit(4));
    SavePicture(&Window(), "window-insert-tab-tessa");
}

// An FX return's "FX Unit" tab shows its unit's panel in the window.
TEST_F(InsertsInPopupWindowTest, AnFXReturnsFXUnitTabShowsItsUnitsPanel)
{
    cChannel* fxReturn = Channel(CST_FX_RETURN, 4);
    ASSERT_NE(fxReturn, nullptr);
    cProcessingForm* form = OpenProcessingOn(fxReturn);
    ASSERT_NE(form, nullptr);
    auto* unitForm =
        dynamic_cast<cFXUnitForm*>(TouchTab(form, cProcessingForm::TAB_FX_UNIT, cProcessingForm::FORM_FX_UNIT));
    ASSERT_NE(unitForm, nullptr);
    EXPECT_TRUE(unitForm->isVisible());
    const UBYTE unit = fxReturn->GetFXUnitNumber();
    EXPECT_EQ(unitForm->GetCurrentFXUnit(), unit);
    ASSERT_NE(unitForm->GetPanel(unit), nullptr);
    EXPECT_TRUE(unitForm->GetPanel(unit)->isVisible());
    EXPECT_EQ(Window().grab().size(), QSize(1024, 768));
    SavePicture(&Window(), "window-fx-unit-tab");
}

TEST_F(InsertsInPopupWindowTest, AShowRecallWhileThePopupShowsLeavesNothingBehind)
{
    RebuildWindow();
    cProcessingForm* form = OpenProcessingOn(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    QPointer<cInsertsInPopup> popup = form->GetInsertsInPopup();
    ASSERT_FALSE(popup.isNull());
    PressInsertKey(1);
    ASSERT_TRUE(popup->IsDisplaying());
    ASSERT_TRUE(GlobalLayer().contains(popup.data()));
    EXPECT_TRUE(popup->isVisible());
    SavePicture(&Window(), "inserts-in-popup-window");

    QPointer<cProcessingForm> old(form);
    Window().RecallShowStarted();
    SettleShell();
    Window().RecallShowComplete();
    SettleShell();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SettleShell();
    ASSERT_TRUE(old.isNull()) << "the old screen is gone";
    EXPECT_TRUE(popup.isNull());
    for (QWidget* widget : GlobalLayer())
        EXPECT_NE(widget, nullptr);
    EXPECT_EQ(GlobalLayer().size(), 0) << "no entry kept for the old popup";

    // The screen built again opens its own popup on the key.
    cProcessingForm* rebuilt = OpenProcessingOn(Channel(CST_INPUT, 0));
    ASSERT_NE(rebuilt, nullptr);
    PressInsertKey(0);
    PressInsertKey(1);
    ASSERT_NE(rebuilt->GetInsertsInPopup(), nullptr);
    EXPECT_TRUE(rebuilt->GetInsertsInPopup()->IsDisplaying());
    EXPECT_TRUE(GlobalLayer().contains(rebuilt->GetInsertsInPopup()));
}

// Input 1's "Ins A" through Tessa unit 0 in the window: the editor, the "Tessa Options" menu the
// setup key opens, the key source popup and the library on the rack's "Dynamics Unit 01"; a
// hidden tab takes the unit from the library and closes the menu, and a show restore with the
// popups open deletes the editors and leaves nothing pointing at them (AddressSanitizer in CI).
TEST_F(InsertsInPopupWindowTest, TheTessaInsertWithItsMenuAndPopupsInTheWindow)
{
    cChannel* input = Channel(CST_INPUT, 0);
    cProcessingForm* form = OpenProcessingOn(input);
    ASSERT_NE(form, nullptr);
    auto* insert =
        dynamic_cast<cInsertForm*>(TouchTab(form, cProcessingForm::TAB_INSERT_A, cProcessingForm::FORM_INSERT_A));
    ASSERT_NE(insert, nullptr);
    mPatched.push_back(input);
    Patch(input, Points().GetReceivePoint(DYNAMICS_UNIT_INPUT_TARGET, 0), nullptr,
          Points().GetSendPoint(SOURCE_DYNAMICS_UNIT, 0), nullptr);
    QPointer<cDynamicsInsertForm> tessa = insert->GetDynamicsInsertForm();
    ASSERT_FALSE(tessa.isNull());
    EXPECT_EQ(tessa->objectName(), QStringLiteral("DynamicsInsertForm: Insert A"));
    QPointer<cPelmoControlForm> editor = tessa->GetPelmoControlForm();
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible());
    cDynamicsUnitClient* unit = Holder().GetDynamicsRack()->GetDynamicsUnitClient(0);
    const auto* rackUnit = dynamic_cast<const cDynamicsUnit*>(RackObject("Dynamics Unit 01"));
    ASSERT_NE(rackUnit, nullptr);

    // The setup key shows the menu's strip; a touch on it opens "Tessa Options".
    cUISetupSwitchManager* setup = Window().GetSetupSwitchManager();
    ASSERT_NE(setup, nullptr);
    Q_EMIT setup->SetupSwitchState(true);
    SettleShell();
    cFormContextMenu* menu = tessa->GetSetupMenu();
    ASSERT_TRUE(menu->GetSetupStrip()->isVisible());
    Touch(menu->GetSetupStrip());
    SettleShell();
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->GetTitleLabel()->GetText(), QStringLiteral("Tessa Options"));
    cDynamicsSetupOptionsForm* options = tessa->GetOptionsForm();
    EXPECT_EQ(options->GetTitle()->GetText(), QStringLiteral("Tessa: 1"));
    SavePicture(&Window(), "window-tessa-options");
    Touch(options->GetPressCatcher());
    EXPECT_EQ(options->GetTypeSwitch()->GetStateProperty(), 0u);
    SettleShell();
    EXPECT_EQ(RackParameter("Dynamics Unit 01", 0x1001), std::vector<UBYTE>{1});
    EXPECT_EQ(options->GetTypeSwitch()->GetStateProperty(), 1u) << "on once the unit reports type 1";
    Touch(options->GetPressCatcher());
    SettleShell();
    EXPECT_EQ(rackUnit->GetType(), DYNAMICS_TYPE_MBC_4_BAND);
    menu->ForceClose();
    Q_EMIT setup->SetupSwitchState(false);
    SettleShell();

    // The key source popup from the editor's button: input 3 applied with the flags as they were.
    cDynamicsSideChainSelectPopup* popup = editor->GetSideChainSelectPopup();
    const std::vector<UBYTE> flags = RackParameter("Dynamics Unit 01", 0x1002);
    ASSERT_EQ(flags.size(), 18u);
    Touch(editor->GetSideChainSwitch());
    ASSERT_TRUE(popup->IsDisplaying());
    popup->GetTypeList()->SetCurrentIndex(1);
    popup->GetChannelList()->SetIndex(2, true);
    SettleShell();
    SavePicture(&Window(), "window-tessa-side-chain-popup");
    Touch(popup->GetApplyButton());
    SettleShell();
    EXPECT_FALSE(popup->IsDisplaying());
    std::vector<UBYTE> keyed = flags;
    keyed[16] = UBYTE(CST_INPUT);
    keyed[17] = 2;
    EXPECT_EQ(RackParameter("Dynamics Unit 01", 0x1002), keyed);
    const bool self[4] = {true, true, true, true};
    const bool wide[4] = {false, false, false, false};
    unit->SetSideChainChannel(self, self, wide, wide, sChannelStripKey{});
    SettleShell();

    // The library stores and recalls the rack's unit 01.
    cDynamicsLibraryForm* library = tessa->GetLibraryForm();
    EXPECT_TRUE(library->GetUnitObjectName().endsWith(QStringLiteral("Dynamics Unit 01")));
    library->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->IsOpen(); }, 3000));
    SavePicture(&Window(), "window-tessa-library");
    library->StoreNewButtonClicked();
    library->GetKeyboard()->SetText(QStringLiteral("Window Tessa"));
    Q_EMIT library->GetKeyboard()->KeyboardResult(library->GetKeyboard(), POPUP_RESULT_POSITIVE);
    cLibraryManagerClient& client = *Holder().GetLibraryManagerClient();
    const sLibraryKey stored(QStringLiteral("Window Tessa"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_TESSA);
    auto idle = [&] {
        SettleShell();
        return client.GetState() == cLibraryManagerClient::LMC_IDLE && client.GetNumberOfQueuedCommands() == 0;
    };
    ASSERT_TRUE(QTest::qWaitFor(idle, 5000));
    ASSERT_NE(client.GetLibraryData(stored), nullptr);
    EXPECT_TRUE(client.GetLibraryData(stored)->IsDataSet());
    library->RecallButtonClicked();
    ASSERT_TRUE(QTest::qWaitFor(idle, 5000));
    EXPECT_TRUE(library->IsClosing() || library->IsClosed());
    client.DeleteLibrary(stored);

    // Another tab hides the insert: no unit for the library, no client for the options.
    TouchTab(form, cProcessingForm::TAB_PEQ, cProcessingForm::FORM_PEQ);
    EXPECT_EQ(library->GetDynamicsUnit(), cDynamicsLibraryForm::kNoUnit);
    EXPECT_EQ(options->GetDynamicsUnitClient(), nullptr);
    EXPECT_FALSE(menu->IsOpen());
    TouchTab(form, cProcessingForm::TAB_INSERT_A, cProcessingForm::FORM_INSERT_A);
    EXPECT_EQ(library->GetDynamicsUnit(), 0);

    // A show restore with the key source popup and the library open.
    Touch(editor->GetSideChainSwitch());
    ASSERT_TRUE(popup->IsDisplaying());
    library->Open();
    Q_EMIT Holder().MixerConfigurationChanged(true);
    SettleShell();
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(tessa->NumberOfEditors(), 0);
    EXPECT_TRUE(library->IsClosed());
    SettleShell();
}

} // namespace
