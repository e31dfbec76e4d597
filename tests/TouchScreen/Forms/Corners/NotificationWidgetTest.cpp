#include "QRVCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Forms/Corners/NotificationWidget.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Corners/CornerFormsFixture.h"

#include <QPointer>

namespace {

// The indicator on a screen of the test's own, its layout as the window's.
struct sIndicatorScreen
{
    sIndicatorScreen()
    {
        mScreen.resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &mScreen);
        mScreen.show();
    }
    QWidget mScreen;
    cLayeredWidgetLayout* mLayout;
};

// A screen that is also the window, counting the home screens it is asked for.
struct sHomeCountingScreen : public QWidget, public cUserInterfaceDialogBase
{
    void PublicAddToGlobalLayer(sLayeredWidgetDetail) override {}
    void PublicRemoveFromGlobalLayer(QWidget*) override {}
    void HideHelp() override {}
    void SetTFTState(eTFTSwitchStates) override {}
    eTFTSwitchStates GetTFTState() const override { return TFT_STATE_HOME; }
    void SetScreenState(eScreenState) override {}
    void ShowHomeScreen() override { ++mHomes; }
    int mHomes = 0;
};

TEST_F(CornerFormsTest, TheIndicatorShowsTheWarningOverTheNotificationAndNothingWhenRead)
{
    cNotificationWidgetState& state = *Holder().GetNotificationWidgetState();
    state.NotificationsChecked();
    sIndicatorScreen screen;
    cNotificationWidget indicator(screen.mLayout, nullptr);
    cColouredWidget* base = indicator.GetBaseWidget();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(screen.mLayout->LayerWidgets(UI_LAYER_4), QList<QWidget*>{base});
    EXPECT_EQ(base->geometry(), QRect(994, 0, 30, 30));
    EXPECT_EQ(base->Colour().alpha(), 0);
    EXPECT_EQ(indicator.GetNotificationImage()->size(), QSize(30, 30));

    const struct
    {
        bool notification;
        bool error;
        bool base;
        bool information;
        bool warning;
    } rule[] = {
        {false, false, false, false, false},
        {true, false, true, true, false},
        {false, true, true, false, true},
        {true, true, true, false, true},
    };
    for (const auto& row : rule) {
        SCOPED_TRACE(std::to_string(row.notification) + std::to_string(row.error));
        state.NotificationsChecked();
        if (row.notification)
            state.NotificationReported();
        if (row.error)
            state.ErrorReported();
        EXPECT_EQ(!base->isHidden(), row.base);
        EXPECT_EQ(!indicator.GetNotificationImage()->isHidden(), row.information);
        EXPECT_EQ(!indicator.GetWarningImage()->isHidden(), row.warning);
        if (row.notification && !row.error)
            SaveWidgetPicture(&screen.mScreen, QStringLiteral(PICTURES_DIR), "notification-indicator-information");
    }
    state.NotificationsChecked();
}

TEST_F(CornerFormsTest, APressOnTheIndicatorAsksForHomeAndLeavesTheFlags)
{
    cNotificationWidgetState& state = *Holder().GetNotificationWidgetState();
    state.NotificationsChecked();
    state.NotificationReported();
    sHomeCountingScreen window;
    window.resize(1024, 768);
    auto* layout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &window);
    window.show();
    auto* area = new QWidget(&window);
    cNotificationWidget indicator(layout, area);
    ASSERT_TRUE(TouchAt(&window, QPoint(1004, 10)));
    EXPECT_EQ(window.mHomes, 1) << "the window that holds it, above its parent";
    EXPECT_TRUE(state.IsNotificationReported());
    state.NotificationsChecked();
    EXPECT_TRUE(indicator.GetBaseWidget()->isHidden());
}

// The indicator takes its widget off the layout as it goes; a layout that went first is left be.
TEST_F(CornerFormsTest, TheIndicatorLeavesNothingOnTheLayoutOrAfterIt)
{
    sIndicatorScreen screen;
    auto* indicator = new cNotificationWidget(screen.mLayout, nullptr);
    QPointer<cColouredWidget> base = indicator->GetBaseWidget();
    delete indicator;
    EXPECT_TRUE(base.isNull());
    EXPECT_TRUE(screen.mLayout->LayerWidgets(UI_LAYER_4).isEmpty());

    auto* host = new QWidget;
    auto* layout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), host);
    cNotificationWidget orphan(layout, nullptr);
    base = orphan.GetBaseWidget();
    delete host;
    EXPECT_TRUE(base.isNull()) << "the host took the widget with it";
}

} // namespace
