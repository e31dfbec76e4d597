#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(UserInterfaceDialogTest, HoldersGoToTheSevenPositionsScaledAndTheOldOneHidesFirst)
{
    // The window's splash pages draw text: the looks (and fonts) come first.
    cUILooks::sOptions options = ProjectLooks();
    options.mScaling = 1.25;
    cUILooks looks(options);
    {
        cUserInterfaceDialog dialog(TOUCH_SCREEN_UNIFIED, 2, nullptr);
        EXPECT_EQ(cUserInterfaceDialogBase::ForScreen(TOUCH_SCREEN_UNIFIED), &dialog);
        EXPECT_EQ(cUserInterfaceDialogBase::ForScreen(TOUCH_SCREEN_SETTINGS), &dialog);
        EXPECT_EQ(cUserInterfaceDialogBase::ForScreen(TOUCH_SCREEN_EXTERNAL), nullptr);
        const QPoint corners[] = {{0, 0}, {1140, 0}, {1140, 73}, {0, 756}, {0, 73}, {146, 0}, {0, 0}};
        for (int position = 0; position < FORM_POSITION_COUNT; ++position) {
            cFormBase* form = new cFormBase(dialog);
            cFormHolder* holder = new cFormHolder(dialog, form, QSize(10, 10));
            dialog.ShowForm(holder, eFormPosition(position));
            EXPECT_EQ(holder->parentWidget(), &dialog) << "no main widget before the initial enquiry";
            EXPECT_EQ(holder->pos(), corners[position]) << position;
            EXPECT_TRUE(form->IsShowing());
        }

        cFormHolder* centre = dialog.GetShownHolder(FORM_POSITION_CENTRE);
        cFormBase* form = new cFormBase(dialog);
        cFormHolder* next = new cFormHolder(dialog, form, QSize(10, 10));
        QSignalSpy hidden(centre->GetForm(), &cFormBase::AboutToHideFormSignal);
        dialog.ShowForm(next, FORM_POSITION_CENTRE);
        EXPECT_EQ(hidden.count(), 1);
        EXPECT_FALSE(centre->GetForm()->IsShowing());
        EXPECT_EQ(dialog.GetShownHolder(FORM_POSITION_CENTRE), next);

        QWidget* banner = new QWidget(form);
        form->AddToGlobalLayer(banner, QRect(0, 0, 100, 20), UI_LAYER_4, false);
        EXPECT_EQ(dialog.GetGlobalLayout()->LayerWidgets(4), QList<QWidget*>({banner}));
        form->RemoveFromGlobalLayer(banner);
        EXPECT_TRUE(dialog.GetGlobalLayout()->LayerWidgets(4).isEmpty());

        // The holders are the dialog's children here; a menu handler would own them.
        for (int position = 0; position < FORM_POSITION_COUNT; ++position)
            delete dialog.GetShownHolder(eFormPosition(position));
        delete centre;
    }
    EXPECT_EQ(cUserInterfaceDialogBase::ForScreen(TOUCH_SCREEN_UNIFIED), nullptr);
}

} // namespace

namespace {

TEST(FormContextMenuTest, AMenuOpensOnItsFormsLayerUnlessLockedToAMissingPermission)
{
    cTouchScreenFontManager::Init(1.0f);
    {
        cUserInterfaceDialog dialog(TOUCH_SCREEN_UNIFIED, 2, nullptr);
        cFormBase* form = new cFormBase(dialog);
        cFormHolder holder(dialog, form, QSize(790, 600));
        dialog.ShowForm(&holder, FORM_POSITION_CENTRE);
        form->setGeometry(0, 0, 790, 600);
        cFormContextMenu* menu = new cFormContextMenu(QSize(300, 200), form, "Test", Qt::Vertical, Qt::darkGreen);
        EXPECT_TRUE(menu->RequestOpen());
        EXPECT_FALSE(menu->IsClosed());
        EXPECT_EQ(holder.GetLayout()->LayerWidgets(5).size(), 1);
        EXPECT_EQ(menu->geometry(), QRect(0, 0, 790, 600));
        menu->ForceClose();
        EXPECT_TRUE(menu->IsClosed());
        EXPECT_TRUE(holder.GetLayout()->LayerWidgets(5).isEmpty());

        menu->SetPermission(static_cast<eUserPermissions>(3));
        EXPECT_FALSE(menu->RequestOpen());
        EXPECT_TRUE(menu->IsClosed());
        holder.setParent(nullptr);
    }
    cTouchScreenFontManager::Cleanup();
}

TEST(TouchScreenFontManagerTest, TheListBoxStylesExistWhileTheTableDoes)
{
    EXPECT_EQ(cTouchScreenFontManager::GetListboxStyles(), nullptr);
    cTouchScreenFontManager::Init(1.0f);
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    ASSERT_NE(styles, nullptr);
    EXPECT_EQ(styles->Normal, cFontManager::Instance()->mWhite12);
    cTouchScreenFontManager::Cleanup();
    EXPECT_EQ(cTouchScreenFontManager::GetListboxStyles(), nullptr);
}

} // namespace
