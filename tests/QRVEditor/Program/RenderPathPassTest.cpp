#include "QRVEditor/Application.h"
#include "QRVEditor/ApplicationLauncher.h"
#include "QRVEditor/Graphics/RenderPath.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "TouchScreen/Forms/Scenes/ScenesTabFormLayout.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QTest>

namespace {

// The program's window on the path the program chooses on this display: Mesa's software
// rasteriser, so Qt Quick's software renderer. This executable chooses it before its first view,
// as the program does.
class RenderPathPassTest : public LauncherPassTest
{
public:
    static void SetUpTestSuite()
    {
        sPath = RenderPath::Apply();
        QDir().mkpath(QStringLiteral(PICTURES_DIR "/software-path"));
        ShareOneStart();
    }
    static RenderPath::ePath sPath;
};
RenderPath::ePath RenderPathPassTest::sPath = RenderPath::ePath::OpenGL;

QImage OnScreen(const QWidget* widget)
{
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height())
        .toImage();
}

// How many colours a picture holds, sampled on a grid: a form drawn shows many, an empty or
// unpainted one a few.
int Colours(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            colours.insert(picture.pixel(x, y));
    return colours.size();
}

// Every screen key's form, and the whole window, as the display shows them on that path.
TEST_F(RenderPathPassTest, EveryScreenKeysFormIsDrawnOnTheSoftwarePath)
{
    ASSERT_EQ(sPath, RenderPath::ePath::Software) << "Mesa's software rasteriser chooses the software path";
    const struct
    {
        eTFTSwitchStates state;
        const char* picture;
    } screens[] = {
        {TFT_STATE_HOME, "home"},          {TFT_STATE_METERING, "metering"}, {TFT_STATE_FX, "fx"},
        {TFT_STATE_OUTPUTS, "outputs"},    {TFT_STATE_SCENES, "scenes"},     {TFT_STATE_GANGING, "ganging"},
        {TFT_STATE_KORVO_SETUP, "korvo-setup"}, {TFT_STATE_SURFACE_SETUP, "surface-setup"},
        {TFT_STATE_UTILITY_SETUP, "utility-setup"}, {TFT_STATE_ROUTING, "routing"},
    };
    const int result = Run({
        [&] {
            cUserInterfaceDialog* dialog = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(dialog, nullptr);
            for (const auto& screen : screens) {
                SCOPED_TRACE(screen.picture);
                dialog->SetTFTState(screen.state);
                QTest::qWait(400);
                cFormHolder* shown = dialog->GetShownHolder(FORM_POSITION_CENTRE);
                if (shown == nullptr)
                    shown = dialog->GetShownHolder(FORM_POSITION_FULL_SCREEN);
                ASSERT_NE(shown, nullptr);
                const QImage picture = OnScreen(shown);
                picture.save(QStringLiteral(PICTURES_DIR "/software-path/%1.png").arg(screen.picture));
                EXPECT_GT(Colours(picture), 8) << "the form is drawn";
            }
            dialog->SetTFTState(TFT_STATE_HOME);
            QTest::qWait(300);
            OnScreen(mLauncher->GetMainWindow())
                .save(QStringLiteral(PICTURES_DIR "/software-path/editor-window.png"));
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

// The global safes grid, which Qt Quick's software renderer draws with the painter.
TEST_F(RenderPathPassTest, TheSafesGridIsDrawnOnTheSoftwarePath)
{
    const int result = Run({
        [&] {
            cUserInterfaceDialog* dialog = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(dialog, nullptr);
            dialog->SetTFTState(TFT_STATE_SCENES);
            cScenesTabForm* page = nullptr;
            // A key pressed while the window still sets up its screen keys is taken back by that
            // set-up on a loaded host; it is pressed again, as a person would.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    if (dialog->GetTFTState() != TFT_STATE_SCENES)
                        dialog->SetTFTState(TFT_STATE_SCENES);
                    cFormHolder* holder = dialog->GetShownHolder(FORM_POSITION_CENTRE);
                    return holder != nullptr && (page = qobject_cast<cScenesTabForm*>(holder->GetForm())) != nullptr;
                },
                20000));
            page->Widgets().mTabWidget->RequestTabChange(page->GetTab(cScenesTabForm::TAB_GLOBAL_SAFES));
            cQuickScenesWidget* view = nullptr;
            QQuickItem* grid = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    cFormBase* form = page->GetTabForm(cScenesTabForm::TAB_GLOBAL_SAFES);
                    view = form != nullptr ? form->findChild<cQuickScenesWidget*>() : nullptr;
                    grid = view != nullptr && view->rootObject() != nullptr
                               ? FindItem(view->rootObject(), QStringLiteral("SceneSafeItem"))
                               : nullptr;
                    return grid != nullptr && grid->isVisible() && grid->width() > 0;
                },
                10000));
            QTest::qWait(500);
            const QRectF place = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
            const QImage picture = OnScreen(view).copy(place.toRect());
            picture.save(QStringLiteral(PICTURES_DIR "/software-path/global-safes-grid.png"));
            OnScreen(dialog).save(QStringLiteral(PICTURES_DIR "/software-path/global-safes.png"));
            // The first cell's round picture: its middle is lighter than the grid around it.
            const double cell = grid->property("zoom").toDouble() * cIOScreenCellSize::mIOScreenCellSize;
            ASSERT_GT(cell, 4.0);
            EXPECT_GT(qGray(picture.pixel(int(cell / 2), int(cell / 2))), qGray(picture.pixel(1, 1)) + 30)
                << "the grid's cells are drawn";
            dialog->SetTFTState(TFT_STATE_HOME);
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
