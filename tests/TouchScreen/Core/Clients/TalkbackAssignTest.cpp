#include "TouchScreen/Core/UITalkbackNetObject.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ScenePreviewBlockingWidget.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/TestUserLogin.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window that built its talkback assignment form, hidden, at its place on the screen.
class cTalkbackWindow : public cTestDialog
{
public:
    explicit cTalkbackWindow(cControlData::cControlDataInternal* record)
        : cTestDialog(TOUCH_SCREEN_UNIFIED, record)
        , mForm(new cTalkbackAssignmentForm(cControlData(record), false, this))
    {
        mForm->setGeometry(kFormGeometry);
        mForm->hide();
    }
    cTalkbackAssignmentForm* GetTalkbackAssignmentForm() const override { return mForm; }

    static constexpr QRect kFormGeometry{162, 134, cTalkbackAssignmentForm::kWidth, cTalkbackAssignmentForm::kHeight};

private:
    cTalkbackAssignmentForm* mForm;
};

class TalkbackAssignTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mRecord = new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr);
        mWindow = std::make_unique<cTalkbackWindow>(mRecord);
        mTalkback = new cUITalkbackNetObject(mWindow.get(), cUITalkbackNetObject::kDefaultName);
        mWindow->GetTalkbackAssignmentForm()->FollowTalkbackKey(*mTalkback);
        Settle();
    }
    void TearDown() override
    {
        mWindow.reset();
        Settle();
        cControlData(mRecord).DestroyControlData();
    }
    void Settle()
    {
        mSystem.DeliverAll();
        QCoreApplication::processEvents();
    }
    void PressKey(UBYTE state)
    {
        mKey.Publish(cUITalkbackNetObject::kSwitchParam, {state});
        Settle();
    }
    bool FormOnLayer() const
    {
        return mWindow->GlobalLayout()->LayerWidgets(UI_LAYER_13).contains(mWindow->GetTalkbackAssignmentForm());
    }

    // The form's popups are drawn in the touch screen's looks.
    cUILooks mLooks{TouchScreenLooks()};
    cKVNetTestSystem mSystem;
    cManagerStandIn mKey{cUITalkbackNetObject::kSurfaceSwitchName, 1};
    cControlData::cControlDataInternal* mRecord = nullptr;
    std::unique_ptr<cTalkbackWindow> mWindow;
    cUITalkbackNetObject* mTalkback = nullptr;
};

TEST_F(TalkbackAssignTest, KeyOnShowsTheFormOverEverythingAtItsPlaceAndOffRemovesIt)
{
    PressKey(1);
    EXPECT_TRUE(FormOnLayer());
    EXPECT_TRUE(mTalkback->IsFormOnGlobalLayer());
    EXPECT_EQ(mWindow->GetTalkbackAssignmentForm()->geometry(), cTalkbackWindow::kFormGeometry);
    EXPECT_NE(mWindow->GlobalLayout()->OverlayOf(mWindow->GetTalkbackAssignmentForm()), nullptr);

    PressKey(0);
    EXPECT_FALSE(FormOnLayer());
    EXPECT_FALSE(mTalkback->IsFormOnGlobalLayer());
    // Off again, with the form not shown, is harmless.
    PressKey(0);
    EXPECT_FALSE(FormOnLayer());
}

// The shown form's questions go on the window's global layer too, and off again with the form:
// none may stay over the screen answering for a form no longer shown.
TEST_F(TalkbackAssignTest, TheFormsPopupsShowOnTheGlobalLayerAndGoWithTheForm)
{
    PressKey(1);
    cTalkbackAssignmentForm* form = mWindow->GetTalkbackAssignmentForm();
    const auto onLayer = [&](QWidget* widget) {
        return mWindow->GlobalLayout()->LayerWidgets(UI_LAYER_13).contains(widget);
    };
    // A user without the permission: the overlay blocks, and the form's own popup says why.
    cUIUserProfileManager profiles;
    SetCurrentUserPermissions(profiles, {});
    const struct sProfilesInstalled
    {
        explicit sProfilesInstalled(cUIUserProfileManager* profiles)
        {
            cUIManagerHolder::Instance()->SetUserProfileManager(profiles);
        }
        ~sProfilesInstalled() { cUIManagerHolder::Instance()->SetUserProfileManager(nullptr); }
    } installed(&profiles);
    form->GetPermissionBlock()->SetPermission(form->GetPermissionBlock()->GetPermission());
    ASSERT_NE(form->GetPermissionPopup(), nullptr);
    Touch(form->GetPermissionBlock());
    EXPECT_TRUE(onLayer(form->GetPermissionPopup()));
    EXPECT_EQ(form->GetPermissionPopup()->Title(), QStringLiteral("User Permissions"));
    form->GetPermissionPopup()->ReportPositiveAction();
    EXPECT_FALSE(onLayer(form->GetPermissionPopup()));
    form->GetScenePreviewBlock()->PreviewModeStatusChangedSlot(true);
    Touch(form->GetScenePreviewBlock());
    EXPECT_TRUE(onLayer(form->GetScenePreviewPopup()));
    EXPECT_EQ(form->GetScenePreviewPopup()->Title(), QStringLiteral("Scene Preview"));
    form->GetScenePreviewBlock()->PreviewModeStatusChangedSlot(false);

    form->MainsChannelSelectedSlot();
    ASSERT_TRUE(onLayer(form->GetConfirmationPopup()));
    QSignalSpy answers(form, &cMixAssignmentFormBase::MainsChannelSelectConfirmSignal);
    PressKey(0);
    EXPECT_FALSE(FormOnLayer());
    // Taken away unanswered, the question counts as refused: the main strip waits no longer.
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.at(0).at(0).value<UBYTE>(), 0);
    for (cPopupMessage* popup : {form->GetConfirmationPopup(), form->GetPermissionPopup(), form->GetScenePreviewPopup()}) {
        EXPECT_FALSE(onLayer(popup)) << popup->Title().toStdString();
        EXPECT_EQ(popup->parentWidget(), form) << popup->Title().toStdString();
    }
}

TEST_F(TalkbackAssignTest, DeletingTheObjectWhileShownTakesTheFormOffFirst)
{
    PressKey(1);
    ASSERT_TRUE(FormOnLayer());
    delete mTalkback;
    EXPECT_FALSE(FormOnLayer());
    // Unregistered: the key reaches nothing.
    PressKey(1);
    EXPECT_FALSE(FormOnLayer());
}

TEST_F(TalkbackAssignTest, WithoutAWindowTheKeyIsTraced)
{
    cUITalkbackNetObject orphan(nullptr, "Orphan Talkback Assign");
    mWindow.reset();
    Settle();
    cRecordingEventLogger traces;
    PressKey(1);
    EXPECT_TRUE(traces.HasError("UserInterfaceDialog is NULL"));
    EXPECT_FALSE(orphan.IsFormOnGlobalLayer());
}

} // namespace
