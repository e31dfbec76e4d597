#include "FormFrameworkTestDoubles.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/support/RecordingEventLogger.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class FormFrameworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gProjectGraphicsFactory = &mGraphics;
        gProjectSwitchImageFactory = &mSwitches;
        cFontManager::Init(1.0f);
        mHolder.resize(790, 600);
        mHolderLayout = new cLayeredWidgetLayout(QRect(0, 0, 790, 600), &mHolder);
        mScreen.resize(1024, 768);
        mScreenLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &mScreen);
        cFormBase::SetGlobalLayout(mScreenLayout);
        mForm = new cRecordingForm;
        mForm->setObjectName("mTestForm");
        mForm->SetFormHolder(&mHolder, mHolderLayout);
        mHolderLayout->SetBaseWidget(mForm);
        mHolder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mHolder));
    }
    void TearDown() override
    {
        delete mForm;
        cFormBase::SetGlobalLayout(nullptr);
        cFontManager::Cleanup();
        cSwitchImageFactory::DeleteInstance();
        cGraphicsFactory::DeleteInstance();
        gProjectSwitchImageFactory = nullptr;
        gProjectGraphicsFactory = nullptr;
    }

    cProjectGraphicsFactory mGraphics;
    cProjectSwitchImageFactory mSwitches;
    QWidget mHolder;
    QWidget mScreen;
    cLayeredWidgetLayout* mHolderLayout;
    cLayeredWidgetLayout* mScreenLayout;
    cRecordingForm* mForm;
};

TEST_F(FormFrameworkTest, OkPopupShowsOnTheFormsLayerAndAnswersTheForm)
{
    cPopupMessage popup(mForm, "User Permissions", "Not allowed", POPUP_BUTTONS_OK, POPUP_ICON_WARNING, true, true);
    EXPECT_EQ(popup.objectName(), "User PermissionsPopup");
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.parentWidget(), mForm);
    const QRect location = popup.Location();
    EXPECT_EQ(location.center(), QRect(0, 0, 790, 600).center());

    popup.Display();
    EXPECT_TRUE(popup.IsDisplaying());
    EXPECT_EQ(mHolderLayout->LayerWidgets(13), QList<QWidget*>{&popup});
    ASSERT_NE(mHolderLayout->OverlayOf(&popup), nullptr);
    EXPECT_EQ(popup.geometry(), location);

    // Outside presses close it only when allowed, and then answer "no action".
    ClickAt(&mHolder, QPoint(5, 5));
    EXPECT_TRUE(popup.IsDisplaying());
    EXPECT_TRUE(mForm->mAnswers.isEmpty());

    cSwitchWidget* ok = popup.findChild<cSwitchWidget*>("OKButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Style(), "MOMENTARY_GREEN");
    EXPECT_EQ(ok->width(), 80);
    const QPoint centre = ok->mapTo(&mHolder, ok->rect().center());
    ClickAt(&mHolder, centre);
    ASSERT_EQ(mForm->mAnswers.size(), 1);
    EXPECT_EQ(mForm->mAnswers[0].first, &popup);
    EXPECT_EQ(mForm->mAnswers[0].second, POPUP_RESULT_POSITIVE);
    EXPECT_FALSE(popup.IsDisplaying());
    EXPECT_TRUE(mHolderLayout->LayerWidgets(13).isEmpty());

    popup.SetExternalCloseAllowed(true);
    popup.Display(UI_LAYER_5);
    EXPECT_EQ(mHolderLayout->LayerWidgets(5), QList<QWidget*>{&popup});
    ClickAt(&mHolder, QPoint(5, 5));
    ASSERT_EQ(mForm->mAnswers.size(), 2);
    EXPECT_EQ(mForm->mAnswers[1].second, POPUP_RESULT_NO_ACTION);
    EXPECT_FALSE(popup.IsDisplaying());
}

TEST_F(FormFrameworkTest, GlobalPopupsGoToTheScreenCentredInIt)
{
    cPopupMessage popup(mForm, "Notice", "Text", POPUP_BUTTONS_NONE, POPUP_ICON_NONE, false, false);
    EXPECT_EQ(popup.Location().center(), QRect(0, 0, 1024, 768).center());
    popup.Display();
    EXPECT_EQ(mScreenLayout->LayerWidgets(13), QList<QWidget*>{&popup});
    EXPECT_EQ(mScreenLayout->OverlayOf(&popup), nullptr);
    EXPECT_TRUE(mHolderLayout->LayerWidgets(13).isEmpty());
    // Without buttons the popup does not close itself on an answer.
    popup.ReportNegativeAction();
    EXPECT_TRUE(popup.IsDisplaying());
    EXPECT_TRUE(mForm->mAnswers.isEmpty());
    popup.Close();
    EXPECT_TRUE(mScreenLayout->LayerWidgets(13).isEmpty());
}

TEST_F(FormFrameworkTest, RequestsWithoutAHolderOrParentAreTracedAndIgnored)
{
    cRecordingEventLogger logger;
    cRecordingForm orphan;
    cPopupMessage popup(&orphan, "Orphan", "Text", POPUP_BUTTONS_OK, POPUP_ICON_NONE, true, true);
    popup.Display();
    EXPECT_TRUE(logger.HasError("has no holder"));
    EXPECT_EQ(mHolderLayout->count(), 1);

    cPopupMessage parentless(nullptr, "Lost", "Text", POPUP_BUTTONS_OK, POPUP_ICON_NONE, true, true);
    parentless.Display();
    parentless.Close();
    EXPECT_FALSE(parentless.IsDisplaying());
    EXPECT_EQ(logger.CountErrors("no layered parent"), 2);

    QWidget plain;
    cPopupMessage unanswered(mForm, "Odd", "Text", POPUP_BUTTONS_OK, POPUP_ICON_NONE, true, true, &plain);
    EXPECT_TRUE(logger.HasError("has no slot PopupResult"));
}

} // namespace
