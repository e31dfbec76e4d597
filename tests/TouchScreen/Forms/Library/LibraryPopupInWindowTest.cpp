#include "TouchScreen/Forms/LibraryForm.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "TouchScreen/Forms/Processing/FXLibraryForm.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr UWORD kLFGain = 0x1032;

// Input 1's PEQ tab in the window the program builds, its popup opened by the console's Library
// key; the library stored is deleted and the EQ put back after the case.
class LibraryPopupInWindowTest : public cOfflineShellSuiteTest
{
protected:
    // The key's intermediate, as the program installs it before its managers are made.
    static void SetUpTestSuite()
    {
        cLibraryFormIntermediate::InstallInUIManagerHolder();
        cOfflineShellSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineShellSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetLibraryFormIntermediateMaker(nullptr);
    }
    ~LibraryPopupInWindowTest() override
    {
        cLibraryManagerClient* client = Holder().GetLibraryManagerClient();
        const sLibraryKey vocal("Vocal 1", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
        if (!client->CheckLibraryIsUnique(vocal))
            client->DeleteLibrary(vocal);
        RackSetsLFGain(mGainBefore);
        Select(nullptr);
        SettleShell();
    }

    void SelectInputOne()
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = System().Surface().GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(CST_INPUT, 0));
        }
        Select(Channel(CST_INPUT, 0));
        SettleShell();
    }
    // Input 1's LF gain as the surface's channel selector sets it on the rack.
    static void RackSetsLFGain(GAIN gain)
    {
        const cNetObject* selector = RackObject("Control Surface Channel Selector 01");
        ASSERT_NE(selector, nullptr);
        const UWORD value = GainToUWORD(gain);
        PostToObject(System().Rack().System(), *selector, kLFGain, {UBYTE(value >> 8), UBYTE(value)});
        Settle();
    }
    static void PressLibraryKey(UBYTE state)
    {
        auto* key = dynamic_cast<cNetObject*>(Holder().GetLibraryFormIntermediate());
        ASSERT_NE(key, nullptr);
        PostToObject(System().Rack().System(), *key, cLibraryFormIntermediate::kSwitchState, {state});
        SettleShell();
    }
    static bool ClientIsIdle()
    {
        Settle();
        cLibraryManagerClient* client = Holder().GetLibraryManagerClient();
        return client->GetState() == cLibraryManagerClient::LMC_IDLE && client->GetNumberOfQueuedCommands() == 0;
    }

    // Input 1's PEQ tab, whose library popup it gives.
    void ShowThePEQTab(cLibraryForm*& popup)
    {
        SelectInputOne();
        if (Window().GetTFTState() != TFT_STATE_PROCESSING)
            PressScreenKey(TFT_STATE_PROCESSING);
        SettleShell();
        auto* processing = ShownForm<cProcessingForm>();
        ASSERT_NE(processing, nullptr);
        cStyledTab* tab = processing->GetTabBar()->GetStyledTab(processing->GetTab(cProcessingForm::TAB_PEQ));
        ASSERT_NE(tab, nullptr);
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        SettleShell();
        auto* peq = processing->findChild<cParametricForm*>();
        ASSERT_NE(peq, nullptr);
        popup = peq->GetLibrary();
        ASSERT_NE(popup, nullptr);
    }

    // Both sides' messages and the window's queued calls, a bounded number of messages a round:
    // a popup and the key answering each other without end shows as a count, not a hang.
    static void SettleBounded()
    {
        for (int i = 0; i < 4; ++i) {
            cKVNetTestSystem::DeliverQueued(400);
            QCoreApplication::processEvents();
        }
    }
    static void Touch(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    static std::vector<UBYTE> KeyState()
    {
        return RackParameter(cLibraryFormIntermediate::kSwitchName, cLibraryFormIntermediate::kSwitchState);
    }

    GAIN mGainBefore = 0;
};

TEST_F(LibraryPopupInWindowTest, TheLibraryKeyOpensThePEQPopupWhoseRecallPutsAStoredEQBack)
{
    cLibraryForm* popup = nullptr;
    ShowThePEQTab(popup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), QStringLiteral("cLibraryForm - PEQ"));

    const auto* eq = dynamic_cast<const cParametricEQ*>(RackObject("Parametric EQ, Input Channel 01"));
    ASSERT_NE(eq, nullptr);
    mGainBefore = eq->GetBand(0).mGain;
    RackSetsLFGain(5 * 256);

    PressLibraryKey(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->IsOpen(); }, 3000)) << "the key slides the popup up";
    EXPECT_TRUE(popup->isVisible());

    popup->StoreNewButtonClicked();
    cKeyboardForm* keyboard = popup->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->geometry(), cQRVScreenScaling::GetScaledGeometry(28, 155, 734, 327));
    keyboard->SetText(QStringLiteral("Vocal 1"));
    cSwitchWidget* apply = keyboard->ActionButtons().value(0);
    ASSERT_NE(apply, nullptr);
    QTest::mouseClick(apply, Qt::LeftButton, Qt::NoModifier, apply->rect().center());
    SettleShell();
    EXPECT_FALSE(keyboard->IsOpen());
    const sLibraryKey vocal("Vocal 1", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    EXPECT_EQ(popup->SelectedKey(), vocal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ClientIsIdle(); }, 5000));
    SavePicture(&Window(), "library-popup-in-window");

    RackSetsLFGain(-8 * 256);
    ASSERT_EQ(eq->GetBand(0).mGain, -8 * 256);
    popup->RecallButtonClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ClientIsIdle() && popup->IsClosed(); }, 5000));
    EXPECT_EQ(eq->GetBand(0).mGain, 5 * 256) << "the stored EQ is back on the rack";
    PressLibraryKey(0);
}

// Return on the keyboard's edit applies the name, and nothing else: closing the keyboard takes the
// focus away from the edit, which must not count as the Tab that moves the surface's selection.
TEST_F(LibraryPopupInWindowTest, ReturnOnTheNameKeyboardAppliesAndLeavesTheSelection)
{
    cLibraryForm* popup = nullptr;
    ShowThePEQTab(popup);
    ASSERT_NE(popup, nullptr);
    PressLibraryKey(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->IsOpen(); }, 3000));
    popup->StoreNewButtonClicked();
    cKeyboardForm* keyboard = popup->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    ASSERT_TRUE(keyboard->IsOpen());
    keyboard->SetText(QStringLiteral("Vocal 1"));
    Window().activateWindow();
    QApplication::setActiveWindow(&Window());
    keyboard->SetTextEditFocus();
    ASSERT_EQ(QApplication::focusWidget(), keyboard->TextEdit()) << "the edit takes the keys";

    QSignalSpy tab(&Window(), &cUserInterfaceDialog::TabPressed);
    QTest::keyClick(keyboard->TextEdit(), Qt::Key_Return);
    SettleShell();
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(popup->SelectedKey(), sLibraryKey("Vocal 1", LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ));
    EXPECT_EQ(tab.count(), 0) << "no Tab reached the surface";
    EXPECT_EQ(Holder().GetCurrentlySelectedChannel(), Channel(CST_INPUT, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ClientIsIdle(); }, 5000));
    popup->Close();
    // The slide ends here, not in the next case, where its word to the key would come late.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->IsClosed(); }, 3000));
    PressLibraryKey(0);
}

// The FX screen shown and its Library switch touched at once, before the screen's own word to the
// console's key has gone round: the popup opens once, and the switch and the key stay on when
// everything is delivered; a second touch closes it once.
TEST_F(LibraryPopupInWindowTest, OneTouchOnTheFXLibrarySwitchRightAfterTheScreenShowsOpensThePopupOnce)
{
    Window().SetTFTState(TFT_STATE_FX);
    // The window's part only: the screen's request to the key waits in the message queue.
    QCoreApplication::processEvents();
    auto* fx = ShownForm<cFXForm>();
    ASSERT_NE(fx, nullptr);
    cFXLibraryForm* library = fx->GetLibraryForm();
    ASSERT_NE(library, nullptr);
    cSwitchWidget* libraryButton = library->GetLibrarySwitch();
    QSignalSpy shown(library, &cFXLibraryForm::PopupClosedHasChanged);
    QSignalSpy toggles(libraryButton, &cSwitchWidget::StateChangedSignal);
    Touch(libraryButton);
    SettleBounded();
    EXPECT_EQ(shown.count(), 1) << "the popup opened " << shown.count() << " times";
    EXPECT_EQ(toggles.count(), 1) << "the switch changed " << toggles.count() << " times";
    EXPECT_TRUE(library->GetPopupState());
    EXPECT_EQ(libraryButton->GetStateProperty(), 1);
    EXPECT_TRUE(library->GetPopupPanel()->isVisible());
    EXPECT_EQ(KeyState(), std::vector<UBYTE>{1})
        << "the key's lamp follows the popup";
    SavePicture(&Window(), "window-fx-library-one-touch");

    shown.clear();
    toggles.clear();
    Touch(libraryButton);
    SettleBounded();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_FALSE(library->GetPopupState());
    EXPECT_EQ(KeyState(), std::vector<UBYTE>{0});
}

// The same on the processing screen's tabs: a tab shown and its library popup opened at once, as
// its owner's button does, before the tab's word to the key has gone round, opens it once.
TEST_F(LibraryPopupInWindowTest, ATabShownAndItsLibraryPopupOpenedAtOnceOpensItOnce)
{
    cLibraryForm* peq = nullptr;
    ShowThePEQTab(peq);
    ASSERT_NE(peq, nullptr);
    // A slide that an earlier case started ends first: its close goes to the key as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return peq->IsClosed(); }, 3000));
    SettleShell();
    auto* processing = ShownForm<cProcessingForm>();
    ASSERT_NE(processing, nullptr);
    const struct
    {
        cProcessingForm::eTabKind tab;
        const char* popup;
    } cases[] = {
        {cProcessingForm::TAB_PREAMP, "cLibraryForm - Preamp Model"},
        {cProcessingForm::TAB_PEQ, "cLibraryForm - PEQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        cStyledTab* tab = processing->GetTabBar()->GetStyledTab(processing->GetTab(c.tab));
        ASSERT_NE(tab, nullptr);
        Touch(tab);
        QCoreApplication::processEvents();
        auto* popup = processing->findChild<cLibraryForm*>(QString::fromLatin1(c.popup));
        ASSERT_NE(popup, nullptr);
        QSignalSpy closed(popup, &cPopupMenuBase::IsClosedHasChanged);
        popup->Open();
        // One message at a time, each slide let run to its end in between, as the program's
        // syscall thread may deliver them; a bounded number of rounds.
        for (int i = 0; i < 16; ++i) {
            cKVNetTestSystem::DeliverQueued(1);
            QCoreApplication::processEvents();
            QTest::qWaitFor([&] { return popup->IsOpen() || popup->IsClosed(); }, 1000);
        }
        SettleBounded();
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->IsOpen(); }, 3000));
        EXPECT_EQ(closed.count(), 1) << "the popup opened or closed " << closed.count() << " times";
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_EQ(KeyState(), std::vector<UBYTE>{1}) << "the key's lamp follows the popup";
        popup->Close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->IsClosed(); }, 3000));
        SettleShell();
        EXPECT_EQ(KeyState(), std::vector<UBYTE>{0});
    }
}

} // namespace
