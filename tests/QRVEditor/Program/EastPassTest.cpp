#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/East/EastComponentBlock.h"
#include "TouchScreen/Forms/East/EastComponentForm.h"
#include "TouchScreen/Forms/East/EastComponentPage.h"
#include "TouchScreen/Forms/East/EastSetupForm.h"
#include "TouchScreen/Forms/East/EastSetupQuickForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <functional>

namespace {

using EastPassTest = LauncherPassTest;

bool TurnEventsUntilEast(const std::function<bool()>& predicate, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The running editor on the offline system: the East position holds the East column; the
// surface's setup switch and the Setup overlay open Soft Rotary Setup, a view dropped on page 2
// and applied reaches the surface and the column's page 2; Close with changes asks first.
TEST_F(EastPassTest, TheSetupSwitchOpensTheSoftRotarySetupAndApplyReachesTheColumn)
{
    const int result = Run({
        [&] {
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(window, nullptr);
            cFormHolder* holder = window->GetShownHolder(FORM_POSITION_EAST);
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->objectName(), QLatin1String("EastFormHolder"));
            auto* east = qobject_cast<cEastComponentForm*>(holder->GetForm());
            ASSERT_NE(east, nullptr);
            cUISetupSwitchManager* setupSwitch = east->GetSetupSwitchManager();
            ASSERT_NE(setupSwitch, nullptr);

            setupSwitch->SwitchState(true);
            ASSERT_TRUE(TurnEventsUntilEast([east] { return east->GetSetupOverlay()->isVisible(); }));
            Touch(east->GetSetupOverlay());
            cEastSetupForm* setup = east->GetSetupForm();
            ASSERT_TRUE(TurnEventsUntilEast([setup] { return setup->isVisible(); }));
            cEastSetupQuickForm* quick = setup->GetQuickForm();

            // As a view dropped on page 2's slot does.
            quick->setPageType(1, cEastSetupQuickForm::GateAndCompressor);
            const QDir folder(QStringLiteral(PICTURES_DIR));
            folder.mkpath(QStringLiteral("."));
            TurnEventsUntilEast([] { return false; }, 300);
            EXPECT_TRUE(window->grab().save(folder.filePath(QStringLiteral("EastPass-SoftRotarySetup.png"))));

            Touch(setup->GetCloseSwitch());
            ASSERT_TRUE(TurnEventsUntilEast([setup] { return setup->GetClosePopup()->IsDisplaying(); }));
            EXPECT_EQ(setup->GetClosePopup()->Title(), QLatin1String("Unsaved Changes"));
            setup->PopupResult(setup->GetClosePopup(), POPUP_RESULT_NO_ACTION);
            setup->GetClosePopup()->Close();
            EXPECT_TRUE(setup->IsDisplayed());

            quick->applyPressed();
            cEastComponentPage* page2 = east->GetPage(1);
            ASSERT_TRUE(TurnEventsUntilEast([page2] {
                return page2->GetTopBlock() != nullptr && page2->GetTopBlock()->GetBlock().BlockType == SRBT_GATE_PART1 &&
                       page2->GetBottomBlock()->GetBlock().BlockType == SRBT_COMP_PART1;
            }));
            setup->Close();
            EXPECT_TRUE(TurnEventsUntilEast([setup] { return !setup->IsDisplayed(); })) << "nothing left to ask";
            setupSwitch->SwitchState(false);
            TurnEventsUntilEast([] { return false; }, 300);
            EXPECT_TRUE(window->grab().save(folder.filePath(QStringLiteral("EastPass-Window.png"))));
        },
        [&] { CloseMainWindow(); },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
