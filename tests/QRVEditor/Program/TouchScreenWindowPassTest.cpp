#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/QRVEditor/Program/LauncherPassFixture.h"

#include <QDir>
#include <QTest>

namespace {

using TouchScreenWindowPassTest = LauncherPassTest;

QPoint Scaled(int x, int y)
{
    const double factor = cScreenScaling::GetScalingFactor();
    return QPoint(int(x * factor), int(y * factor));
}

// The program on the offline system, once both sides answered: the unified touch screen shows
// its corner forms, the east, south and west forms and the home form at their places.
TEST_F(TouchScreenWindowPassTest, TheUnifiedTouchScreenShowsItsFormsAtTheirPlaces)
{
    const int result = Run({
        [&] {
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->GetTouchScreenType(), TOUCH_SCREEN_UNIFIED);
            EXPECT_EQ(window->size(), QSize(int(1024 * cScreenScaling::GetScalingFactor()),
                                            int(768 * cScreenScaling::GetScalingFactor())));
            QTest::qWait(100);
            ASSERT_TRUE(window->IsUserInterfaceBuilt());
            ASSERT_NE(window->GetMainWidget(), nullptr);
            const struct
            {
                eFormPosition position;
                QPoint base;
            } places[] = {{FORM_POSITION_EAST, {912, 59}},
                          {FORM_POSITION_SOUTH, {0, 605}},
                          {FORM_POSITION_WEST, {0, 59}},
                          {FORM_POSITION_CENTRE, {117, 0}}};
            for (const auto& place : places) {
                cFormHolder* holder = window->GetShownHolder(place.position);
                ASSERT_NE(holder, nullptr) << place.position;
                EXPECT_TRUE(holder->isVisible()) << place.position;
                EXPECT_EQ(holder->pos(), Scaled(place.base.x(), place.base.y())) << place.position;
            }
            EXPECT_EQ(window->GetShownHolder(FORM_POSITION_CENTRE)->objectName(), QStringLiteral("HomeFormHolder"));
            QWidget* northEast = window->findChild<QWidget*>(QStringLiteral("NorthEastCornerFormHolder"));
            ASSERT_NE(northEast, nullptr);
            EXPECT_EQ(northEast->pos(), Scaled(912, 0));

            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            window->grab().save(QStringLiteral(PICTURES_DIR "/touch-screen-window.png"));
            mLauncher->GetMainWindow()->grab().save(QStringLiteral(PICTURES_DIR "/editor-window-touch-screen.png"));
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
