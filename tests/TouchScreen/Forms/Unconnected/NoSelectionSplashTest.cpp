#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/MenuHandlers/LoginMenuHandler.h"
#include "TouchScreen/Forms/FormResources.h"
#include "TouchScreen/Forms/Unconnected/ImageForm.h"
#include "TouchScreen/Forms/Unconnected/NoSelectionSplash.h"
#include "TouchScreen/Forms/Unconnected/NoSelectionSplashUi.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cstdlib>

namespace {

// A processing screen, as it comes up with a login pending: the picture in the login area, then,
// once logged in, the no channel form for Home.
class ProcessingScreenTest : public cOfflineShellSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        SetUpShellSuite(TOUCH_SCREEN_PROCESSING);
        cUserInterfaceDialog::sEnvironment environment;
        environment.userProfilesKnown = [] { return true; };
        environment.currentUserNeedsLogin = [] { return true; };
        cUserInterfaceDialog::SetEnvironment(environment);
        RebuildWindow();
    }
};

TEST_F(ProcessingScreenTest, TheLoginAreaShowsThePictureAndHomeSaysNoChannelSelected)
{
    cFormHolder* login = Window().GetShownHolder(FORM_POSITION_FULL_SCREEN);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->objectName(), QLatin1String(cLoginMenuHandler::kBlankHolderName));
    EXPECT_EQ(login->size(), QSize(1024, 768));
    auto* blank = qobject_cast<cImageForm*>(login->GetForm());
    ASSERT_NE(blank, nullptr);
    // The editor's own resources hold the splash; without them the image form stays empty.
    if (!blank->GetPixmap().isNull())
        EXPECT_EQ(blank->GetImageWidget()->size(), QSize(1024, 768));
    SavePicture(&Window(), "processing-screen-login");

    Window().InitialLoginComplete();
    SettleShell();
    // The screen's state 0 is its processing form, which the window shows as it comes up; the
    // home menu keeps the no channel form for the centre.
    cMenuHandlerBase* homeMenu = Window().GetMenuHandler(MENU_HOME);
    ASSERT_NE(homeMenu, nullptr);
    cFormHolder* home = homeMenu->GetCurrentForm();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->objectName(), QStringLiteral("HomeFormHolder"));
    Window().ShowForm(home, FORM_POSITION_CENTRE);
    SettleShell();
    auto* splash = qobject_cast<cNoSelectionSplash*>(home->GetForm());
    ASSERT_NE(splash, nullptr);
    const Ui_cNoSelectionSplash& ui = splash->Ui();
    EXPECT_EQ(ui.mNoSelectionText->GetText(), QStringLiteral("No Channel Selected"));
    // At (259, 380), 291 x 41, or wider about the same centre where the text needs it.
    const QRect text = ui.mNoSelectionText->geometry();
    EXPECT_EQ(text.y(), 380);
    EXPECT_EQ(text.height(), 41);
    EXPECT_GE(text.width(), 291);
    EXPECT_LE(std::abs(text.center().x() - QRect(259, 380, 291, 41).center().x()), 1);
    const QFontMetrics metrics(ui.mNoSelectionText->FontStyle().mFont->mFont);
    EXPECT_LE(metrics.horizontalAdvance(ui.mNoSelectionText->GetText()), text.width()) << "on one line";
    EXPECT_EQ(ui.mNoSelectionText->parentWidget(), ui.mSplashImage);
    EXPECT_EQ(ui.mSplashImage->geometry(), QRect(0, 40, 790, 560));
    EXPECT_TRUE(ui.mSplashImage->isVisible());
    EXPECT_EQ(ui.mNoSelectionText->mapTo(&Window(), QPoint(0, 0)),
              home->mapTo(&Window(), QPoint(text.x(), 420)));
    SavePicture(&Window(), "processing-screen-no-channel");
    // The login is done for good: the next case gets a window that waits for it again.
    RebuildWindow();
}

// The form alone: the picture, unscaled under the top margin, and the text on it.
TEST_F(ProcessingScreenTest, TheSplashLaysItsTextOnThePicture)
{
    cNoSelectionSplash splash(Window(), nullptr);
    EXPECT_EQ(splash.objectName(), QStringLiteral("cNoSelectionSplash"));
    EXPECT_EQ(splash.size(), QSize(790, 600));
    const Ui_cNoSelectionSplash& ui = splash.Ui();
    // Member names lose their "m" as object names.
    EXPECT_EQ(ui.mSplashImage->objectName(), QStringLiteral("SplashImage"));
    EXPECT_EQ(ui.mNoSelectionText->objectName(), QStringLiteral("NoSelectionText"));
    ASSERT_FALSE(ui.mSplashImage->Pixmap().isNull());
    EXPECT_EQ(ui.mSplashImage->Pixmap().size(), QSize(790, 560));
    EXPECT_EQ(ui.mSplashImage->ScaleMode(), cImageWidget::SCALE_MODE_FIXED);
    EXPECT_EQ(ui.mNoSelectionText->FontStyle().mColour->rgb(), QColor(209, 211, 212).rgb());
    EXPECT_EQ(ui.mNoSelectionText->Alignment() & Qt::AlignCenter, int(Qt::AlignCenter));
    splash.show();
    const QImage picture = splash.grab().toImage();
    EXPECT_EQ(picture.pixelColor(5, 5), splash.palette().color(QPalette::Window)) << "the top margin is not drawn on";
    EXPECT_NE(picture.pixelColor(395, 40 + 200), QColor(0, 0, 0)) << "the picture fills the rest";
    SavePicture(&splash, "no-selection-splash");
}

// The image form draws its picture unscaled from the top left: a larger one is cut off, a null
// one changes nothing.
TEST_F(ProcessingScreenTest, TheImageFormShowsItsPictureUnscaled)
{
    cImageForm form(Window(), nullptr);
    form.resize(300, 200);
    QPixmap large(400, 250);
    large.fill(Qt::red);
    {
        QPainter painter(&large);
        painter.fillRect(QRect(0, 0, 10, 10), Qt::blue);
    }
    form.SetPixmap(large);
    form.SetPixmap(QPixmap());
    EXPECT_EQ(form.GetPixmap().size(), QSize(400, 250)) << "a null picture leaves the last";
    EXPECT_EQ(form.GetImageWidget()->size(), QSize(400, 250));
    form.show();
    const QImage shown = form.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(300, 200));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::blue)) << "unscaled: the corner keeps its size";
    EXPECT_EQ(shown.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(299, 199), QColor(Qt::red));

    InitFormResources();
    const QPixmap splash(QStringLiteral(":/TouchScreen/Backgrounds/Splash screen.png"));
    ASSERT_FALSE(splash.isNull());
    cImageForm login(Window(), nullptr);
    login.resize(1024, 768);
    login.SetPixmap(splash);
    SavePicture(&login, "image-form-splash");
}

} // namespace
