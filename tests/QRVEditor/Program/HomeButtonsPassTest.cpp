#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"
#include "TouchScreen/Forms/Unconnected/LoginForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"
#include "tests/support/UI/QuickWidgetFrame.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

using HomeButtonsPassTest = LauncherPassTest;

cSystemInfoPanel* ShownHomePanel()
{
    cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
    window->SetTFTState(TFT_STATE_HOME);
    cSystemInfoPanel* panel = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            cFormHolder* holder = window->GetShownHolder(FORM_POSITION_CENTRE);
            panel = holder != nullptr && qobject_cast<cHomeScreen*>(holder->GetForm()) != nullptr
                        ? window->findChild<cSystemInfoPanel*>()
                        : nullptr;
            return panel != nullptr && panel->isVisible() && panel->GetQuickSystemInfo()->rootObject() != nullptr;
        },
        5000);
    return panel;
}

QQuickItem* WithText(QQuickItem* item, const QString& text)
{
    if (item->property("text").toString() == text)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = WithText(child, text))
            return found;
    }
    return nullptr;
}

} // namespace

// Switch User is its round icon and the words beside it: a touch on either opens the login.
TEST_F(HomeButtonsPassTest, SwitchUserOpensTheLoginFromItsIconAndFromItsWords)
{
    const int result = Run({[&] {
        const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
        cSystemInfoPanel* panel = ShownHomePanel();
        ASSERT_NE(panel, nullptr);
        cQuickSystemInfo* view = panel->GetQuickSystemInfo();
        QQuickItem* button = FindItem(view->rootObject(), QStringLiteral("SwitchUserButton"));
        ASSERT_NE(button, nullptr);
        QQuickItem* words = WithText(button, QStringLiteral("Switch\nUser"));
        ASSERT_NE(words, nullptr);

        const struct
        {
            const char* mWhere;
            QPointF mAt; // in the button
            const char* mPicture;
        } touches[] = {
            {"the icon", QPointF(25, 25) * button->height() / 50, nullptr},
            {"the first word", button->mapFromItem(words, QPointF(words->width() * 0.2, words->height() * 0.3)),
             "home-switch-user-from-its-words"},
            {"the second word", button->mapFromItem(words, QPointF(words->width() * 0.2, words->height() * 0.7)),
             nullptr},
        };
        for (const auto& touch : touches) {
            SCOPED_TRACE(touch.mWhere);
            ASSERT_FALSE(panel->IsLoginFormOpen());
            QTest::mouseClick(view, Qt::LeftButton, {}, SeenPoint(view, button, touch.mAt).toPoint());
            EXPECT_TRUE(QTest::qWaitFor([&] { return panel->IsLoginFormOpen(); }, 3000));
            if (!panel->IsLoginFormOpen())
                continue;
            QWidget* cancel = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    for (QWidget* child : panel->GetLoginForm()->findChildren<QWidget*>()) {
                        if (child->isVisible() && child->objectName().endsWith(QLatin1String("CancelButton")))
                            cancel = child;
                    }
                    return cancel != nullptr;
                },
                3000));
            if (touch.mPicture != nullptr) {
                // Drawn once the window has laid the form over the panel.
                QTest::qWait(300);
                SavePicture(cApplication::Get()->GetUserInterfaceDialog(), touch.mPicture);
            }
            Touch(cancel);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->IsLoginFormOpen(); }, 3000));
        }
    }});
    EXPECT_EQ(result, 0);
}
