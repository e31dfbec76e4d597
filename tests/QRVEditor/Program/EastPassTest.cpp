#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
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
#include "tests/support/UI/QuickWidgetFrame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWidget>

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

QQuickItem* FindEastItem(QQuickItem* item, const QString& name)
{
    if (item == nullptr || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindEastItem(child, name))
            return found;
    return nullptr;
}

// A finger put down on the view, moved in steps with the button held and lifted elsewhere.
void DragOnEastSetup(QQuickWidget* view, QPoint from, QPoint to)
{
    auto send = [view](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step)
        send(QEvent::MouseMove, from + (to - from) * step / kSteps, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    QCoreApplication::processEvents();
}

// The running editor on the offline system: the East position holds the East column; the
// surface's setup switch and the Setup overlay open Soft Rotary Setup, a view dropped on page 2
// and applied reaches the surface and the column's page 2; Close with changes asks first; the
// surface going to page 2 beside a processing screen shows its gate and compressor.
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

            // "Gate and Comp" dragged onto page 2's slot with the finger held down.
            QQuickItem* tile = FindEastItem(quick->rootObject(), QStringLiteral("availableItem0"));
            QQuickItem* slot = FindEastItem(quick->rootObject(), QStringLiteral("dropArea1"));
            ASSERT_NE(tile, nullptr);
            ASSERT_NE(slot, nullptr);
            ASSERT_EQ(tile->property("type").toInt(), cEastSetupQuickForm::GateAndCompressor);
            DragOnEastSetup(quick, SeenCentre(quick, tile), SeenCentre(quick, slot));
            EXPECT_EQ(quick->getPageType(1), cEastSetupQuickForm::GateAndCompressor);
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
            // The Home screen beside page 1: its gate and compressor follow the selection and,
            // with no channel selected, show nothing over the column's panel.
            cEastComponentBlock* idle = east->GetPage(0)->GetTopBlock();
            ASSERT_NE(idle, nullptr);
            EXPECT_EQ(idle->GetBlock().BlockType, SRBT_GATE_PART1);
            EXPECT_FALSE(idle->GetChannelNameText()->isVisible());
            EXPECT_TRUE(window->grab().save(folder.filePath(QStringLiteral("EastPass-Window.png"))));

            // Input 1's processing screen beside page 2: its gate and compressor follow input 1.
            cUIManagerHolder::Instance()->GetChannelSelectListener()->SelectChannel({CST_INPUT, 0});
            east->PageRight();
            ASSERT_TRUE(TurnEventsUntilEast([window, east, page2] {
                cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE);
                return centre != nullptr && centre->objectName() == QLatin1String("ProcessingFormHolder") &&
                       east->GetCurrentPage() == 1 && !east->IsSliding() &&
                       !page2->GetTopBlock()->GetChannelNameText()->GetText().isEmpty();
            }));
            EXPECT_TRUE(window->grab().save(folder.filePath(QStringLiteral("EastPass-ProcessingGateAndCompressor.png"))));
            east->PageLeft();
        },
        [&] { CloseMainWindow(); },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
