#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/PermissionBlocking/FlickableScrollAreaPermissionBlocking.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/TestUserLogin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

const eUserPermissions kEQ = static_cast<eUserPermissions>(12);
const eUserPermissions kPreamp = static_cast<eUserPermissions>(10);

void Send(QWidget* widget, QEvent::Type type, QPoint position)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A form in a 790 x 600 holder with its layered layout; on it a permission-blocking area whose
// content holds a latching switch at (10, 10).
class PermissionBlockingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The project's fonts too: the blocked area's question styles its buttons with them.
        mLooks = std::make_unique<cUILooks>(ProjectLooks());
        mForm = new cFormBase;
        mHolder = new cFormHolder(cControlData(), mForm, QSize(790, 600));
        mHolderLayout = mHolder->GetLayout();
        mHolder->AboutToShowForm();
        mHolder->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mHolder));
    }
    void TearDown() override
    {
        delete mHolder;
        cUIManagerHolder::DeleteInstance();
        mLooks.reset();
    }

    void MakeArea(cFormBase* form)
    {
        mArea = new cFlickableScrollAreaPermissionBlocking(mForm, form, kEQ, true);
        mArea->setGeometry(0, 0, 400, 400);
        mArea->mVerticalFlick = true;
        QWidget* content = new QWidget;
        content->resize(380, 2000);
        mSwitch = new QPushButton("EQ In", content);
        mSwitch->setCheckable(true);
        mSwitch->setGeometry(10, 10, 100, 40);
        mArea->setWidget(content);
        mArea->show();
    }
    void Tap()
    {
        Send(mArea->GetInputOverlay(), QEvent::MouseButtonPress, QPoint(30, 20));
        QCoreApplication::processEvents();
        mSwitchWasDown = mSwitch->isDown();
        Send(mArea->GetInputOverlay(), QEvent::MouseButtonRelease, QPoint(30, 20));
        QCoreApplication::processEvents();
    }
    bool PopupShown() const
    {
        return mArea->GetPopup() != nullptr && mArea->GetPopup()->IsDisplaying() &&
               mHolderLayout->LayerWidgets(13).contains(mArea->GetPopup());
    }

    cFormHolder* mHolder;
    cLayeredWidgetLayout* mHolderLayout;
    cFormBase* mForm;
    cFlickableScrollAreaPermissionBlocking* mArea = nullptr;
    QPushButton* mSwitch = nullptr;
    bool mSwitchWasDown = false;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(PermissionBlockingTest, BlockedReleaseShowsThePopupAndTheSwitchStaysUntilGranted)
{
    cUIUserProfileManager manager;
    SetCurrentUserPermission(manager, kPreamp, true);
    cUIManagerHolder::Instance()->SetUserProfileManager(&manager);
    MakeArea(mForm);
    EXPECT_TRUE(mArea->IsBlocked());

    Tap();
    EXPECT_TRUE(mSwitchWasDown); // the press went through
    EXPECT_FALSE(mSwitch->isChecked());
    EXPECT_FALSE(mSwitch->isDown());
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(mArea->GetPopup()->Title(), "User Permissions");
    EXPECT_EQ(mArea->GetPopup()->Text(), "Current user does not have permission to modify these settings");
    EXPECT_TRUE(mArea->GetPopup()->IsBlocking());
    mArea->GetPopup()->Close();

    SetCurrentUserPermission(manager, kPreamp, false); // another permission changes nothing
    Tap();
    EXPECT_FALSE(mSwitch->isChecked());

    SetCurrentUserPermission(manager, kEQ, true);
    EXPECT_FALSE(mArea->IsBlocked());
    Tap();
    EXPECT_TRUE(mSwitch->isChecked());
}

TEST_F(PermissionBlockingTest, WithoutAUserProfileManagerTheUserIsPermitted)
{
    MakeArea(mForm);
    EXPECT_TRUE(mArea->GetPermissionState());
    EXPECT_FALSE(mArea->IsBlocked());
    Tap();
    EXPECT_TRUE(mSwitch->isChecked());
    EXPECT_FALSE(PopupShown());

    // Once the managers exist the area asks them and follows their changes.
    cUIUserProfileManager manager;
    SetCurrentUserPermission(manager, kEQ, false);
    cUIManagerHolder::Instance()->SetUserProfileManager(&manager);
    Tap();
    EXPECT_TRUE(mSwitch->isChecked());
    EXPECT_TRUE(PopupShown());
    mArea->GetPopup()->Close();
    SetCurrentUserPermission(manager, kEQ, true);
    Tap();
    EXPECT_FALSE(mSwitch->isChecked());

    // A permission the system does not know stays refused, manager or not.
    cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
    mArea->SetPermission(static_cast<eUserPermissions>(-1));
    EXPECT_FALSE(mArea->GetPermissionState());
    EXPECT_TRUE(mArea->IsBlocked());
}

TEST_F(PermissionBlockingTest, WithoutAPopupOrFormABlockedReleaseShowsNothingAndLetsGo)
{
    cUIUserProfileManager manager;
    SetCurrentUserPermissions(manager, {});
    cUIManagerHolder::Instance()->SetUserProfileManager(&manager);
    MakeArea(mForm);
    Tap();
    QPointer<cPopupMessage> popup = mArea->GetPopup();
    ASSERT_FALSE(popup.isNull());
    mArea->SetWillCreatePopup(false);
    EXPECT_TRUE(popup.isNull());
    EXPECT_TRUE(mHolderLayout->LayerWidgets(13).isEmpty());
    Tap();
    EXPECT_EQ(mArea->GetPopup(), nullptr);
    EXPECT_FALSE(mSwitch->isChecked());
    EXPECT_FALSE(mSwitch->isDown());
    delete mArea;

    MakeArea(nullptr);
    Tap();
    EXPECT_EQ(mArea->GetPopup(), nullptr);
    EXPECT_FALSE(mSwitch->isChecked());
    EXPECT_FALSE(mSwitch->isDown());
}

TEST_F(PermissionBlockingTest, TheAreaOwnsItsPopup)
{
    cUIUserProfileManager manager;
    SetCurrentUserPermissions(manager, {});
    cUIManagerHolder::Instance()->SetUserProfileManager(&manager);
    MakeArea(mForm);
    Tap();
    QPointer<cPopupMessage> popup = mArea->GetPopup();
    ASSERT_FALSE(popup.isNull());
    delete mArea;
    EXPECT_TRUE(popup.isNull());
    EXPECT_TRUE(mHolderLayout->LayerWidgets(13).isEmpty());
}

TEST(UserProfileManagerTest, ReportsEveryPermissionOfTheFirstProfileThenOnlyChanges)
{
    cUIUserProfileManager manager;
    QSignalSpy changed(&manager, &cUIUserProfileManager::PermissionChanged);
    tUserPermissions permissions{};
    permissions[3] = true;
    SetCurrentUserPermissions(manager, permissions);
    EXPECT_EQ(changed.count(), 50);
    changed.clear();
    permissions[3] = false;
    permissions[49] = true;
    SetCurrentUserPermissions(manager, permissions);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_FALSE(changed.at(0).at(0).toBool());
    EXPECT_EQ(changed.at(0).at(1).value<eUserPermissions>(), 3);
    EXPECT_TRUE(manager.GetCurrentUserPermission(static_cast<eUserPermissions>(49)));

    cRecordingEventLogger logger;
    EXPECT_FALSE(manager.GetCurrentUserPermission(static_cast<eUserPermissions>(50)));
    EXPECT_FALSE(manager.GetCurrentUserPermission(static_cast<eUserPermissions>(-1)));
    EXPECT_EQ(logger.CountErrors("Unknown permission"), 2);
}

} // namespace
