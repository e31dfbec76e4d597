#include "QRVCommon/Shows/FactoryLibraryStandIns.h"
#include "QRVCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "StageBox/Core/FX/FXManager.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "TouchScreen/Forms/Processing/FXLibraryForm.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The FX screen of the window the program builds, on an offline system that ships the build's
// factory libraries.
class FXFactoryLibraryWindowTest : public cOfflineShellSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cOfflineRackAndSurface::FactoryLibraries() = LibraryFile::Text(FactoryLibraryStandIns::Libraries());
        cOfflineShellSuiteTest::SetUpTestSuite();
        cFXGUIFontManager::Init(1.0f);
    }
    // The panels' font table points into the project's fonts, which go with the suite's system.
    static void TearDownTestSuite()
    {
        cOfflineShellSuiteTest::TearDownTestSuite();
        cFXGUIFontManager::Cleanup();
        cOfflineRackAndSurface::FactoryLibraries().clear();
    }
    static const cFXManagerNetObject* Manager()
    {
        return dynamic_cast<const cFXManagerNetObject*>(RackObject("FX Manager 01"));
    }
    static void Click(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        SettleShell();
    }
};

} // namespace

// FX, Library, Echo, Recall: the echo's front panel shows and its controls reach the rack's unit.
TEST_F(FXFactoryLibraryWindowTest, AFactoryEchoRecalledIntoFXOneShowsItsPanelAndTurnsTheRacksUnit)
{
    PressScreenKey(TFT_STATE_FX);
    auto* form = ShownForm<cFXForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->SelectedUnit(), 0);
    // The factory rack has no FX sends: the screen says so where the unit's source would be.
    ASSERT_NE(form->GetNoFXSendsNote(), nullptr);
    EXPECT_TRUE(form->GetNoFXSendsNote()->isVisible());
    EXPECT_TRUE(form->GetNoFXSendsNote()->GetText().contains(QStringLiteral("no FX sends")));
    SavePicture(&Window(), "window-fx-screen-no-fx-sends");

    cFXLibraryForm* library = form->GetLibraryForm();
    ASSERT_NE(library, nullptr);
    Click(library->GetLibrarySwitch());
    ASSERT_TRUE(library->GetPopupState());
    ASSERT_TRUE(library->IsFactoryMode());
    constexpr int kEchoClass = 3;
    library->GetClassList()->SetSelectedIndex(kEchoClass);
    SettleShell();
    cQRVListboxWidget* echoes = library->GetFactoryList(kEchoClass);
    ASSERT_NE(echoes, nullptr);
    ASSERT_EQ(echoes->Count(), 1) << "one factory echo";
    EXPECT_TRUE(echoes->isVisible());
    echoes->SetSelectedIndex(0);
    SettleShell();
    ASSERT_TRUE(library->GetRecallButton()->isEnabled());
    SavePicture(&Window(), "window-fx-library-factory-echo");
    Click(library->GetRecallButton());
    for (int n = 0; n < 20 && Manager()->GetStoredProgramType() != IFX_PROG_ECHO; ++n)
        SettleShell();

    const cFXManagerNetObject* manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetStoredProgramType(), ULONG(IFX_PROG_ECHO));
    EXPECT_STREQ(manager->GetStoredName(), "Echo");
    // The popup slides shut.
    for (int n = 0; n < 100 && library->GetPopupState(); ++n) {
        QTest::qWait(10);
        SettleShell();
    }
    EXPECT_FALSE(library->GetPopupState()) << "Recall closes the popup";
    auto* echo = dynamic_cast<cEchoControlUnit*>(form->GetFrontPanel(0));
    ASSERT_NE(echo, nullptr) << "the echo's front panel";
    EXPECT_TRUE(echo->isVisible());
    SavePicture(&Window(), "window-fx-screen-recalled-echo");

    // A turned control reaches the rack's unit.
    const UWORD before = manager->GetStoredValue(0);
    echo->GetRotary(0)->SetCurrentPos(1.0f);
    SettleShell();
    EXPECT_NE(manager->GetStoredValue(0), before);
    EXPECT_EQ(manager->GetStoredValue(0), cFXProgramDefine::GetParameterType(IFX_PROG_ECHO, 0).mMax);

    // Put back the empty rack for the cases after.
    QByteArray record(cFXManagerNetObject::kStatusRecordLength, '\0');
    record[0] = 1;
    cKVNetMessage message;
    message.SetLength(UWORD(record.size()));
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(record.constData()), record.size(), 0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = manager->GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = cFXManagerNetObject::kStatusRecordMethod;
    SyscallSendMessage(message);
    SettleShell();
}
