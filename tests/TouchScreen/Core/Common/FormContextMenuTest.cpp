#include "TouchScreen/Core/Common/FormContextMenu.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/Widgets/BlockingOverlay.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "tests/support/TestUserLogin.h"

#include <QDir>
#include <QSignalSpy>

namespace {

// The test dialog, keeping the help tags pushed over the forms.
class cHelpRecordingDialog : public cTestDialog
{
public:
    using cTestDialog::cTestDialog;
    void PushOverrideHelpTag(const QString& tag) override { mHelpTags.append(tag); }
    void PopOverrideHelpTag() override
    {
        ++mPops;
        if (!mHelpTags.isEmpty())
            mHelpTags.removeLast();
    }
    QStringList mHelpTags;
    int mPops = 0;
};

// A content that may refuse to let the menu close.
class cRefusingContent : public cFormContextMenuCloseInterface
{
public:
    bool CheckClose() override { return mAllow; }
    bool mAllow = false;
};

// A unified screen with a setup switch manager and two forms shown at the centre and the east.
class FormContextMenuTest : public ::testing::Test
{
protected:
    FormContextMenuTest()
        : mSetup(new cUISetupSwitchManager("Un Setup Switch Manager"))
        , mRecord(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, mSetup))
        , mDialog(TOUCH_SCREEN_UNIFIED, mRecord)
    {
        cUIManagerHolder::Instance()->SetUserProfileManager(&mProfiles);
        mForm = AddForm(FORM_POSITION_CENTRE, QSize(790, 600));
        mOtherForm = AddForm(FORM_POSITION_EAST, QSize(234, 600));
    }
    ~FormContextMenuTest() override
    {
        qDeleteAll(mHolders);
        cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
        cControlData(mRecord).DestroyControlData();
    }

    cFormBase* AddForm(eFormPosition position, QSize size)
    {
        cFormBase* form = new cFormBase(cControlData(mRecord));
        cFormHolder* holder = new cFormHolder(cControlData(mRecord), form, size);
        mHolders.append(holder);
        mDialog.ShowForm(holder, position);
        form->setGeometry(QRect(QPoint(0, 0), size));
        return form;
    }
    cFormContextMenu* MakeMenu(cFormBase* form, bool fullScreen = false)
    {
        cFormContextMenu* menu = new cFormContextMenu(QSize(400, 300), form, QStringLiteral("Processing Options"),
                                                      Qt::Vertical, QColor(0, 255, 0, 190).darker(200), fullScreen);
        menu->mHelpTag = QStringLiteral("ProcessingSetup");
        return menu;
    }
    static void Press(QWidget* widget, QPoint point)
    {
        QMouseEvent press(QEvent::MouseButtonPress, point, widget->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }

    // First, so that it outlives every widget of the test.
    cUILooks mLooks{TouchScreenLooks()};
    cUIUserProfileManager mProfiles;
    cUISetupSwitchManager* mSetup;
    cControlData::cControlDataInternal* mRecord;
    cHelpRecordingDialog mDialog;
    QList<cFormHolder*> mHolders;
    cFormBase* mForm;
    cFormBase* mOtherForm;
};

TEST_F(FormContextMenuTest, TheTitleBarIsTallerForTwoLinesAndThePanelIsCentredWhereTheMenuGoes)
{
    mLooks.Rescale(1.5);
    cFormContextMenu* menu = MakeMenu(mForm);
    EXPECT_EQ(menu->objectName(), QStringLiteral("ProcessingOptionsSetup"));
    menu->SetMenuPanelTitle(QStringLiteral("Processing\nOptions"));
    EXPECT_EQ(menu->mMenuPanel->TitleHeight(), 75);
    EXPECT_EQ(menu->mMenuPanel->BaseStyle(), QStringLiteral("POPUP_TWO_LINE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    menu->SetMenuPanelTitle(QStringLiteral("Processing Options"));
    EXPECT_EQ(menu->mMenuPanel->TitleHeight(), 48);
    EXPECT_EQ(menu->mMenuPanel->BaseStyle(), QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    // On the form: centred on it, on its local layer 5 over a blocking overlay.
    EXPECT_EQ(menu->mMenuPanel->pos(), QPoint(195, 150));
    ASSERT_TRUE(menu->Open());
    EXPECT_EQ(mHolders[0]->GetLayout()->LayerWidgets(5).size(), 1);
    EXPECT_NE(qobject_cast<cBlockingOverlay*>(menu->parentWidget()), nullptr);
    menu->ForceClose();

    // Full screen: centred on the scaled 1024 x 768 screen, on the global layer.
    cFormContextMenu* full = MakeMenu(mOtherForm, true);
    EXPECT_EQ(full->geometry(), QRect(0, 0, 1536, 1152));
    EXPECT_EQ(full->mMenuPanel->pos(), QPoint(568, 426));
    ASSERT_TRUE(full->Open());
    EXPECT_EQ(mDialog.GlobalLayout()->LayerWidgets(5).size(), 1);
    EXPECT_TRUE(mHolders[1]->GetLayout()->LayerWidgets(5).isEmpty());
    full->ForceClose();
    EXPECT_TRUE(mDialog.GlobalLayout()->LayerWidgets(5).isEmpty());
}

TEST_F(FormContextMenuTest, OneMenuOfAScreenHoldsSetupAccessAndOpeningHidesEveryStrip)
{
    cFormContextMenu* menu = MakeMenu(mForm);
    cFormContextMenu* other = MakeMenu(mOtherForm);
    Q_EMIT mSetup->SetupSwitchState(true);
    EXPECT_TRUE(menu->GetSetupStrip()->isVisibleTo(mForm));
    EXPECT_TRUE(other->GetSetupStrip()->isVisibleTo(mOtherForm));

    QSignalSpy opened(menu, &cFormContextMenu::Opened);
    Q_EMIT menu->GetSetupStrip()->Pressed(QPoint(10, 10));
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_FALSE(menu->GetSetupStrip()->isVisibleTo(mForm));
    EXPECT_FALSE(other->GetSetupStrip()->isVisibleTo(mOtherForm));
    EXPECT_EQ(mDialog.mHelpTags, QStringList({QStringLiteral("ProcessingSetup")}));

    EXPECT_FALSE(other->RequestOpen()) << "another form holds setup access";
    EXPECT_TRUE(other->IsClosed());

    QSignalSpy closed(menu, &cFormContextMenu::Closed);
    menu->ForceClose();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(mDialog.mHelpTags.isEmpty());
    Q_EMIT other->GetSetupStrip()->Pressed(QPoint(10, 10));
    EXPECT_TRUE(other->IsOpen());
    other->ForceClose();

    // A closed menu closes in full all the same.
    const int pops = mDialog.mPops;
    menu->ForceClose();
    EXPECT_EQ(closed.count(), 2);
    EXPECT_EQ(mDialog.mPops, pops + 1);
}

TEST_F(FormContextMenuTest, AMenuDeletedWhileOpenGivesItsSetupAccessBack)
{
    cFormContextMenu* menu = MakeMenu(mForm);
    ASSERT_TRUE(menu->Open());
    EXPECT_EQ(mSetup->GetSetupMode(), cUISetupSwitchManager::CONTEXT_MENU_SETUP);
    delete menu;
    EXPECT_EQ(mSetup->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_ACCESS);
    EXPECT_TRUE(MakeMenu(mOtherForm)->Open());
}

TEST_F(FormContextMenuTest, TheSetupSwitchManagersExitClosesTheOpenMenuAndFreesTheAccess)
{
    cFormContextMenu* menu = MakeMenu(mForm);
    ASSERT_TRUE(menu->Open());
    EXPECT_EQ(mSetup->GetSetupMode(), cUISetupSwitchManager::CONTEXT_MENU_SETUP);
    EXPECT_FALSE(mSetup->RequestSetupAccess(cUISetupSwitchManager::EAST_PANEL_SETUP_FORM));

    mSetup->ExitAnySetupState();
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_EQ(mSetup->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_ACCESS);

    // Closed, the menu no longer follows the manager: another area's exit leaves it be.
    ASSERT_TRUE(mSetup->RequestSetupAccess(cUISetupSwitchManager::EAST_PANEL_SETUP_FORM));
    QSignalSpy closed(menu, &cFormContextMenu::Closed);
    mSetup->ExitAnySetupState();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(mSetup->GetSetupMode(), cUISetupSwitchManager::EAST_PANEL_SETUP_FORM);
}

TEST_F(FormContextMenuTest, AMissingPermissionShowsTheMessageAndLockTheMenuUntilGranted)
{
    const eUserPermissions permission = static_cast<eUserPermissions>(7);
    cFormContextMenu* menu = MakeMenu(mForm);
    SetCurrentUserPermission(mProfiles, permission, false);
    menu->SetPermission(permission);
    EXPECT_TRUE(menu->GetPermissionMessage()->isVisibleTo(menu->GetSetupStrip()));
    EXPECT_EQ(menu->GetPermissionMessage()->GetText(), QString::fromLatin1(cFormContextMenu::kPermissionMessage));
    Q_EMIT menu->GetSetupStrip()->Pressed(QPoint(10, 10));
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_EQ(mSetup->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_ACCESS);

    SetCurrentUserPermission(mProfiles, permission, true);
    EXPECT_FALSE(menu->GetPermissionMessage()->isVisibleTo(menu->GetSetupStrip()));
    EXPECT_TRUE(menu->RequestOpen());
    SetCurrentUserPermission(mProfiles, static_cast<eUserPermissions>(8), false);
    EXPECT_TRUE(menu->IsOpen()) << "another permission is not this menu's";
    SetCurrentUserPermission(mProfiles, permission, false);
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_EQ(mSetup->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_ACCESS);
}

TEST_F(FormContextMenuTest, APressOutsideThePanelClosesUnlessTheContentRefusesAndOneOnItNever)
{
    mDialog.show();
    cFormContextMenu* menu = MakeMenu(mForm);
    ASSERT_TRUE(menu->Open());
    cBlockingOverlay* overlay = qobject_cast<cBlockingOverlay*>(menu->parentWidget());
    ASSERT_NE(overlay, nullptr);

    Press(menu->mMenuPanel, QPoint(20, 20));
    EXPECT_TRUE(menu->IsOpen());

    cRefusingContent content;
    menu->mCloseInterface = &content;
    Q_EMIT overlay->Pressed(QPoint(2, 2));
    EXPECT_TRUE(menu->IsOpen());
    content.mAllow = true;
    Press(menu, QPoint(2, 2));
    EXPECT_TRUE(menu->IsClosed()) << "a press on the menu outside its panel reaches the overlay";
}

TEST_F(FormContextMenuTest, APictureOfTheMenuOpenOnItsForm)
{
    cColouredWidget* background = new cColouredWidget(mForm, QColor(45, 45, 45));
    background->setGeometry(mForm->rect());
    cFormContextMenu* menu = MakeMenu(mForm);
    menu->SetMenuPanelTitle(QStringLiteral("Processing Options"));
    Q_EMIT mSetup->SetupSwitchState(true);
    cFormContextMenu* east = MakeMenu(mOtherForm);
    Q_EMIT mSetup->SetupSwitchState(true);
    mDialog.show();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(mDialog.grab().save(QStringLiteral(PICTURES_DIR "/form-context-menu-strip.png")));
    ASSERT_TRUE(menu->Open());
    EXPECT_TRUE(mDialog.grab().save(QStringLiteral(PICTURES_DIR "/form-context-menu-open.png")));
    menu->ForceClose();
    east->ForceClose();
}

} // namespace
