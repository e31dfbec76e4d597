#include "TouchScreen/Forms/Processing/InsertsInPopup.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsRack.h"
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
#include "TouchScreen/Forms/Ganging/DynamicsInsertForm.h"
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
    // The number tables the program builds at start-up, which the insert tab's socket boxes show.
    InsertsInPopupWindowTest() { cProjectUIUtility::Init(); }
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

} // namespace
