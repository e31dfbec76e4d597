#include "FormFrameworkTestDoubles.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QRVQtGUIComponents/ScenePreviewBlockingWidget.h"
#include "QRVQtGUIComponents/SceneUpdateBlockingWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QRVQtGUIComponents/ScenesUpdateFormBase.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/TestUserLogin.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A scene update form reduced to the mode the overlay reads.
class cModeOnlyUpdateForm : public cScenesUpdateFormBase
{
public:
    using cScenesUpdateFormBase::cScenesUpdateFormBase;

    eSceneUpdateMode GetSceneUpdateMode() const override { return mMode; }
    void SetSceneUpdateMode(eSceneUpdateMode mode) { mMode = mode; }

private:
    eSceneUpdateMode mMode = SCENE_UPDATE_MODE_NONE;
};

const eUserPermissions kPermission = static_cast<eUserPermissions>(7);

// A shown form in a holder with a button to cover.
class BlockingWidgetTest : public cWidgetTest
{
protected:
    void SetUp() override
    {
        cWidgetTest::SetUp();
        mForm = new cModeOnlyUpdateForm;
        mHolder = new cFormHolder(cControlData(), mForm, QSize(790, 600));
        mButton = new QPushButton("Gain", mForm);
        mButton->setGeometry(10, 10, 100, 40);
        mHolder->AboutToShowForm();
        mHolder->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mHolder));
    }
    void TearDown() override
    {
        delete mHolder;
        cUIManagerHolder::DeleteInstance();
        cWidgetTest::TearDown();
    }
    bool PopupShown(cBlockingWidget* overlay) const
    {
        return overlay->GetPopup() != nullptr && overlay->GetPopup()->IsDisplaying() &&
               mHolder->GetLayout()->LayerWidgets(13).contains(overlay->GetPopup());
    }

    cFormHolder* mHolder;
    cModeOnlyUpdateForm* mForm;
    QPushButton* mButton;
};

TEST_F(BlockingWidgetTest, ABlockingOverlaySwallowsPressesShowsItsPopupOnceMadeAndFollowsItsWidget)
{
    cUIUserProfileManager profiles;
    // Nobody logged in would grant everything: a user without permissions.
    SetCurrentUserPermissions(profiles, {});
    cUIManagerHolder::Instance()->SetUserProfileManager(&profiles);
    cPermissionBlockingWidget* overlay = new cPermissionBlockingWidget(mButton, mForm, kPermission, true);
    QSignalSpy blocked(overlay, &cBlockingWidget::PermissionBlocked);
    QSignalSpy clicked(mButton, &QPushButton::clicked);
    EXPECT_EQ(overlay->objectName(), "PermissionBlockingWidget");
    ASSERT_TRUE(overlay->GetBlockingEnabled());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 100, 40));

    ClickAt(mHolder, QPoint(30, 20));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(blocked.count(), 1);
    ASSERT_TRUE(PopupShown(overlay));
    cPopupMessage* popup = overlay->GetPopup();
    EXPECT_EQ(popup->objectName(), "User PermissionsPopup");
    popup->ReportPositiveAction();
    ClickAt(mHolder, QPoint(30, 20));
    EXPECT_EQ(overlay->GetPopup(), popup);
    EXPECT_EQ(blocked.count(), 2);
    popup->ReportPositiveAction();

    mButton->resize(200, 60);
    EXPECT_EQ(overlay->size(), QSize(200, 60));
    mButton->hide();
    EXPECT_FALSE(overlay->isVisible());
    mButton->show();
    EXPECT_TRUE(overlay->isVisible());

    // Another permission changes nothing; granting its own lets presses through.
    SetCurrentUserPermission(profiles, static_cast<eUserPermissions>(8), true);
    EXPECT_TRUE(overlay->GetBlockingEnabled());
    SetCurrentUserPermission(profiles, kPermission, true);
    EXPECT_FALSE(overlay->isVisible());
    ClickAt(mHolder, QPoint(30, 20));
    EXPECT_EQ(clicked.count(), 1);

    // Switched off popups: the press is still reported.
    SetCurrentUserPermission(profiles, kPermission, false);
    overlay->SetWillCreatePopup(false);
    EXPECT_EQ(overlay->GetPopup(), nullptr);
    ClickAt(mHolder, QPoint(30, 20));
    EXPECT_EQ(blocked.count(), 3);
    EXPECT_EQ(overlay->GetPopup(), nullptr);
}

TEST_F(BlockingWidgetTest, WithoutAProfileManagerEveryPermissionCountsAsGranted)
{
    cPermissionBlockingWidget overlay(mButton, mForm, kPermission, true);
    QSignalSpy clicked(mButton, &QPushButton::clicked);
    EXPECT_TRUE(overlay.GetPermissionState());
    EXPECT_FALSE(overlay.GetBlockingEnabled());
    EXPECT_FALSE(overlay.isVisible());
    ClickAt(mHolder, QPoint(30, 20));
    EXPECT_EQ(clicked.count(), 1);

    // A manager made later is asked at the next change of permission.
    cUIUserProfileManager profiles;
    SetCurrentUserPermissions(profiles, {});
    cUIManagerHolder::Instance()->SetUserProfileManager(&profiles);
    overlay.SetPermission(kPermission);
    EXPECT_TRUE(overlay.GetBlockingEnabled());
    EXPECT_TRUE(overlay.isVisible());
}

TEST_F(BlockingWidgetTest, AnOverlayLiesAboveTheChildrenMadeBeforeItOnly)
{
    cUIUserProfileManager profiles;
    SetCurrentUserPermissions(profiles, {});
    cUIManagerHolder::Instance()->SetUserProfileManager(&profiles);
    QWidget* panel = new QWidget(mForm);
    panel->setGeometry(200, 10, 300, 50);
    QPushButton* before = new QPushButton("Before", panel);
    before->setGeometry(0, 0, 100, 50);
    panel->show();
    cPermissionBlockingWidget* overlay = new cPermissionBlockingWidget(panel, mForm, kPermission, true);
    overlay->SetWillCreatePopup(false);
    QSignalSpy blocked(overlay, &cBlockingWidget::PermissionBlocked);
    QPushButton* after = new QPushButton("After", panel);
    after->setGeometry(150, 0, 100, 50);
    after->show();
    QSignalSpy beforeClicked(before, &QPushButton::clicked);
    QSignalSpy afterClicked(after, &QPushButton::clicked);

    // Hiding and showing the covered panel again keeps the order the widgets were made in.
    panel->hide();
    panel->show();
    ClickAt(mHolder, QPoint(230, 30));
    ClickAt(mHolder, QPoint(380, 30));
    EXPECT_EQ(beforeClicked.count(), 0);
    EXPECT_EQ(blocked.count(), 1);
    EXPECT_EQ(afterClicked.count(), 1);
}

TEST_F(BlockingWidgetTest, ScenePreviewFollowsTheSceneClient)
{
    cSceneManagerIntermediateClient client;
    client.SetPreviewMode(true);
    cUIManagerHolder::Instance()->SetSceneManagerIntermediateClient(&client);
    cScenePreviewBlockingWidget* overlay = new cScenePreviewBlockingWidget(mButton, mForm);
    EXPECT_TRUE(overlay->GetBlockingEnabled());
    ClickAt(mHolder, QPoint(30, 20));
    ASSERT_TRUE(PopupShown(overlay));
    EXPECT_EQ(overlay->GetPopup()->objectName(), "Scene PreviewPopup");
    client.SetPreviewMode(false);
    EXPECT_FALSE(overlay->GetBlockingEnabled());

    // Without a scene client preview is off.
    cUIManagerHolder::Instance()->SetSceneManagerIntermediateClient(nullptr);
    cScenePreviewBlockingWidget loose(mButton, mForm);
    EXPECT_FALSE(loose.GetBlockingEnabled());
}

TEST_F(BlockingWidgetTest, ASceneUpdateBlocksForARemoteUpdateAndForALocalOneThisFormDidNotStart)
{
    cSceneManagerIntermediateClient client;
    cUIManagerHolder::Instance()->SetSceneManagerIntermediateClient(&client);
    cSceneUpdateBlockingWidget* overlay = new cSceneUpdateBlockingWidget(mForm);
    EXPECT_EQ(overlay->objectName(), "SceneUpdateBlockingWidget");
    EXPECT_FALSE(overlay->IsBlocking());

    struct sCase
    {
        eSceneUpdateMode remote;
        eSceneUpdateMode local;
        eSceneUpdateMode form;
        bool blocks;
    };
    const sCase cases[] = {
        {SCENE_UPDATE_MODE_MANUAL, SCENE_UPDATE_MODE_NONE, SCENE_UPDATE_MODE_MANUAL, true},
        {SCENE_UPDATE_MODE_AUTOMATIC, SCENE_UPDATE_MODE_NONE, SCENE_UPDATE_MODE_NONE, true},
        {SCENE_UPDATE_MODE_NONE, SCENE_UPDATE_MODE_MANUAL, SCENE_UPDATE_MODE_MANUAL, false},
        {SCENE_UPDATE_MODE_NONE, SCENE_UPDATE_MODE_AUTOMATIC, SCENE_UPDATE_MODE_AUTOMATIC, false},
        {SCENE_UPDATE_MODE_NONE, SCENE_UPDATE_MODE_MANUAL, SCENE_UPDATE_MODE_NONE, true},
        {SCENE_UPDATE_MODE_NONE, SCENE_UPDATE_MODE_NONE, SCENE_UPDATE_MODE_NONE, false},
    };
    for (const sCase& c : cases) {
        mForm->SetSceneUpdateMode(c.form);
        client.SetRemoteSceneUpdateMode(c.remote);
        client.SetLocalSceneUpdateMode(c.local);
        overlay->UpdateBlockingIsActive();
        EXPECT_EQ(overlay->IsBlocking(), c.blocks) << c.remote << " " << c.local << " " << c.form;
        EXPECT_EQ(overlay->isVisible(), c.blocks);
    }
    client.SetRemoteSceneUpdateMode(SCENE_UPDATE_MODE_MANUAL);
    ClickAt(mHolder, QPoint(300, 300));
    ASSERT_TRUE(PopupShown(overlay));
    EXPECT_EQ(overlay->GetPopup()->objectName(), "Scene UpdatePopup");
    overlay->SetEnabled(false);
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(BlockingWidgetTest, AnOverlayWithoutAFormTracesAndOutlivesNothing)
{
    cRecordingEventLogger logger;
    cUIUserProfileManager profiles;
    SetCurrentUserPermissions(profiles, {});
    cUIManagerHolder::Instance()->SetUserProfileManager(&profiles);
    cPermissionBlockingWidget* overlay = new cPermissionBlockingWidget(mButton, nullptr, kPermission, true);
    QSignalSpy blocked(overlay, &cBlockingWidget::PermissionBlocked);
    overlay->Pressed();
    EXPECT_TRUE(logger.HasError("Parent form has not been set yet, cannot display popup"));
    EXPECT_EQ(blocked.count(), 0);

    // A popup made on one form is dropped for the next; the form's deletion leaves no popup behind.
    cRecordingForm* other = new cRecordingForm;
    cFormHolder otherHolder(cControlData(), other, QSize(790, 600));
    other->AboutToShowForm();
    overlay->SetParentForm(mForm);
    overlay->Pressed();
    QPointer<cPopupMessage> first = overlay->GetPopup();
    ASSERT_FALSE(first.isNull());
    overlay->SetParentForm(other);
    EXPECT_TRUE(first.isNull());
    overlay->Pressed();
    ASSERT_NE(overlay->GetPopup(), nullptr);
    EXPECT_TRUE(otherHolder.GetLayout()->LayerWidgets(13).contains(overlay->GetPopup()));
    QPointer<cPermissionBlockingWidget> guard(overlay);
    mHolder->setParent(nullptr);
    delete mButton;
    EXPECT_TRUE(guard.isNull());
    mButton = nullptr;

    // An overlay outside the form outlives it: its popup goes with the form, and a press is traced.
    QWidget loose;
    cPermissionBlockingWidget outside(&loose, other, kPermission, true);
    loose.show();
    outside.Pressed();
    ASSERT_NE(outside.GetPopup(), nullptr);
    otherHolder.setParent(nullptr);
    delete other;
    EXPECT_EQ(outside.GetPopup(), nullptr);
    EXPECT_EQ(outside.GetParentForm(), nullptr);
    outside.Pressed();
    EXPECT_EQ(logger.CountErrors("Parent form has not been set yet, cannot display popup"), 2);
}

} // namespace
