#include "TouchScreen/Forms/Processing/InsertsInPopup.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The popup of the processing screen in the window the program builds, opened by the surface's
// insert key. The case leaves the key off and no channel selected.
class InsertsInPopupWindowTest : public cOfflineShellSuiteTest
{
protected:
    ~InsertsInPopupWindowTest() override
    {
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
};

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
