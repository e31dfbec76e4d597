#include "FormFrameworkTestDoubles.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormContextMenuBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "tests/support/RecordingEventLogger.h"

#include <QTest>

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A rotary manager whose links go nowhere, so that a binding can be seen to be released.
class cQuietControllerManager : public cExternalControllerManagerBase
{
public:
    const char* GetExternalControlNetObjectName() override { return "Test Rotary"; }

protected:
    void QueueLinkCommand(const sParameterLinkingCommand&, bool) override {}
};

// A context menu that opens onto its form's local layer.
class cTestContextMenu : public cFormContextMenuBase
{
public:
    explicit cTestContextMenu(cFormBase* form)
        : cFormContextMenuBase(true, false, false, form)
        , mForm(form)
    {
    }
    bool RequestOpen() override
    {
        ++mOpens;
        mClosed = false;
        mForm->AddToLocalLayer(this, QRect(0, 0, 100, 100), UI_LAYER_11, false);
        return true;
    }
    bool IsClosed() const override { return mClosed; }
    void ForceClose() override
    {
        mClosed = true;
        mForm->RemoveFromLocalLayer(this);
    }

    cFormBase* mForm;
    bool mClosed = true;
    int mOpens = 0;
};

class FormFrameworkTest : public cShownFormTest
{
protected:
    void SetUp() override
    {
        cShownFormTest::SetUp();
        mLog.clear();
    }
    cExternalControllerManagerBase* MakeManager() override
    {
        mManager = new cQuietControllerManager;
        return mManager;
    }
    // Form n is "Form n"; form 0 has the child "Child", whose own child is "Grandchild".
    cRecordingForm* MakeForm(int number, const cControlData& data) override
    {
        cRecordingForm* form = new cRecordingForm(data, nullptr, &mLog);
        form->setObjectName(QStringLiteral("Form %1").arg(number));
        if (number == 0) {
            mChild = new cRecordingForm(form, &mLog);
            mChild->setObjectName("Child");
            form->AddChildForm(mChild);
            mGrandchild = new cRecordingForm(mChild, &mLog);
            mGrandchild->setObjectName("Grandchild");
            mChild->AddChildForm(mGrandchild);
        }
        return form;
    }

    cQuietControllerManager* mManager = nullptr;
    cRecordingForm* mChild = nullptr;
    cRecordingForm* mGrandchild = nullptr;
    QStringList mLog;
};

TEST_F(FormFrameworkTest, AFormChangeHidesTheOldFormWhileVisibleBeforeTheNewOneHearsAnything)
{
    mHandler->RequestFormChange(1);
    EXPECT_EQ(mLog, QStringList({"Form 0 close check visible", "Child close check visible",
                                 "Grandchild close check visible", "Form 0 hide visible", "Child hide visible",
                                 "Grandchild hide visible", "Form 1 show hidden"}));
    cFormHolder* holder = mHandler->GetCurrentHolder();
    EXPECT_EQ(holder->GetForm()->objectName(), "Form 1");
    EXPECT_TRUE(holder->isVisible());
    EXPECT_EQ(holder->pos(), QPoint(117, 0));
    EXPECT_EQ(mHandler->GetCurrentFormNumber(), 1);

    // A change to the current form hides and shows the same holder.
    mLog.clear();
    mHandler->RequestFormChange(1);
    EXPECT_EQ(mLog, QStringList({"Form 1 close check visible", "Form 1 hide visible", "Form 1 show hidden"}));
    EXPECT_TRUE(holder->isVisible());
}

// Showing and hiding tell a form to start and stop its own work: the framework leaves the timers
// of its widgets as they are.
TEST_F(FormFrameworkTest, HidingAndShowingLeaveAFormsTimersToItself)
{
    auto* poll = new QTimer(new QWidget(mGrandchild));
    poll->start(20);
    auto* stopped = new QTimer(mForm);
    stopped->setInterval(20);

    mHandler->RequestFormChange(1);
    EXPECT_TRUE(poll->isActive());
    EXPECT_FALSE(stopped->isActive());
    mHandler->RequestFormChange(0);
    EXPECT_TRUE(poll->isActive());
    EXPECT_FALSE(stopped->isActive());

    cRecordingForm ahead(cControlData(), nullptr, &mLog);
    auto* aheadPoll = new QTimer(new QWidget(&ahead));
    aheadPoll->start(20);
    ahead.AboutToShowForm();
    ahead.AboutToHideForm();
    EXPECT_TRUE(aheadPoll->isActive());
}

TEST_F(FormFrameworkTest, OnlyTheActiveChildFollowsItsParentAndTheInnermostDecides)
{
    cRecordingForm* other = new cRecordingForm(mForm, &mLog);
    other->setObjectName("Other");
    mForm->AddChildForm(other);
    EXPECT_EQ(mForm->ActiveChild(), mChild);
    EXPECT_EQ(other->GetFormHolder(), mHandler->GetCurrentHolder());

    // The innermost refuses: nothing changes, the handler keeps its form, and the held change
    // completes later with the same steps.
    mGrandchild->mRefuse = true;
    mHandler->RequestFormChange(2);
    EXPECT_EQ(mLog, QStringList({"Form 0 close check visible", "Child close check visible",
                                 "Grandchild close check visible"}));
    EXPECT_EQ(mHandler->GetCurrentFormNumber(), 0);
    EXPECT_TRUE(mForm->isVisible());
    mLog.clear();
    mGrandchild->Release();
    EXPECT_EQ(mLog, QStringList({"Form 0 hide visible", "Child hide visible", "Grandchild hide visible",
                                 "Form 2 show hidden"}));
    EXPECT_EQ(mHandler->GetCurrentFormNumber(), 2);

    // Back on form 0: switching the active child hides the old one and shows the new.
    mHandler->RequestFormChange(0);
    mLog.clear();
    mForm->UpdateActiveChildAndInform(other);
    EXPECT_EQ(mLog, QStringList({"Child hide visible", "Grandchild hide visible", "Other show hidden"}));
    mForm->RemoveChildForm(other);
    EXPECT_EQ(mForm->ActiveChild(), nullptr);
    EXPECT_EQ(other->GetFormHolder(), nullptr);
    mForm->UpdateActiveChildAndInform(mChild);
}

TEST_F(FormFrameworkTest, LocalLayerWidgetsLeaveWithTheFormAndReturnInOrder)
{
    QWidget* first = new QWidget(mForm);
    QWidget* second = new QWidget(mForm);
    mForm->AddToLocalLayer(first, QRect(0, 0, 10, 10), UI_LAYER_5, false);
    mForm->AddToLocalLayer(second, QRect(0, 0, 20, 20), UI_LAYER_5, false);
    mForm->AddToLocalLayer(first, QRect(5, 5, 30, 30), UI_LAYER_5, false);
    EXPECT_EQ(mForm->LocalLayerWidgets(), QList<QWidget*>({second, first}));
    EXPECT_EQ(mHolderLayout->LayerWidgets(5), QList<QWidget*>({second, first}));
    EXPECT_EQ(first->geometry(), QRect(5, 5, 30, 30));

    mHandler->RequestFormChange(1);
    EXPECT_TRUE(mHolderLayout->LayerWidgets(5).isEmpty());
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->parentWidget(), mForm);
    mHandler->RequestFormChange(0);
    EXPECT_EQ(mHolderLayout->LayerWidgets(5), QList<QWidget*>({second, first}));
    EXPECT_TRUE(first->isVisible());

    // A widget deleted while recorded is forgotten, not shown again.
    delete second;
    mHandler->RequestFormChange(1);
    mHandler->RequestFormChange(0);
    EXPECT_EQ(mForm->LocalLayerWidgets(), QList<QWidget*>({first}));

    // Added while hidden: it waits for the next show.
    mHandler->RequestFormChange(1);
    QWidget* late = new QWidget(mForm);
    mForm->AddToLocalLayer(late, QRect(0, 0, 10, 10), UI_LAYER_6, false);
    EXPECT_FALSE(late->isVisible());
    mHandler->RequestFormChange(0);
    EXPECT_EQ(mHolderLayout->LayerWidgets(6), QList<QWidget*>({late}));
}

TEST_F(FormFrameworkTest, GlobalLayerWidgetsStayWhenTheFormHides)
{
    QWidget* banner = new QWidget(mForm);
    mForm->AddToGlobalLayer(banner, QRect(0, 0, 1024, 40), UI_LAYER_4, false);
    EXPECT_EQ(mDialog->GlobalLayout()->LayerWidgets(4), QList<QWidget*>({banner}));
    mHandler->RequestFormChange(1);
    EXPECT_EQ(mDialog->GlobalLayout()->LayerWidgets(4), QList<QWidget*>({banner}));
    mForm->RemoveFromGlobalLayer(banner);
    EXPECT_TRUE(mDialog->GlobalLayout()->LayerWidgets(4).isEmpty());
    EXPECT_EQ(banner->parentWidget(), mForm);
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(FormFrameworkTest, ABlockingLayerReleasesTheRotary)
{
    QObject control;
    mManager->ConnectWidget(&control, "Gain", 0x1000, 0x1002, cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
    QWidget* keyboard = new QWidget(mForm);
    mForm->AddToLocalLayer(keyboard, QRect(0, 0, 10, 10), UI_LAYER_12, false);
    EXPECT_EQ(mManager->ConnectedWidget(), &control);
    mForm->AddToLocalLayer(keyboard, QRect(0, 0, 10, 10), UI_LAYER_12, true);
    EXPECT_EQ(mManager->ConnectedWidget(), nullptr);

    mManager->ConnectWidget(&control, "Gain", 0x1000, 0x1002, cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
    mHandler->RequestFormChange(1);
    EXPECT_EQ(mManager->ConnectedWidget(), nullptr);
}

TEST_F(FormFrameworkTest, AnOpenContextMenuClosesWhileAPopupCoversTheFormAndReopens)
{
    cTestContextMenu* menu = new cTestContextMenu(mForm);
    mForm->SetContextMenuForTest(menu);
    mHandler->RequestFormChange(1);
    mHandler->RequestFormChange(0);
    menu->RequestOpen();
    ASSERT_FALSE(menu->IsClosed());

    QWidget* keyboard = new QWidget(mForm);
    QWidget* popup = new QWidget(mForm);
    mForm->AddToLocalLayer(keyboard, QRect(0, 0, 10, 10), UI_LAYER_12, true);
    EXPECT_TRUE(menu->IsClosed());
    mForm->AddToLocalLayer(popup, QRect(0, 0, 10, 10), UI_LAYER_13, true);
    mForm->RemoveFromLocalLayer(popup);
    EXPECT_FALSE(menu->IsClosed());
    EXPECT_EQ(menu->mOpens, 2);

    // Hiding closes it; showing the form again, with nothing covering it, reopens it.
    mForm->RemoveFromLocalLayer(keyboard);
    mHandler->RequestFormChange(1);
    EXPECT_TRUE(menu->IsClosed());
    mHandler->RequestFormChange(0);
    EXPECT_FALSE(menu->IsClosed());

    // A disabled menu stays closed.
    mForm->SetContextMenuEnabled(false);
    EXPECT_TRUE(menu->IsClosed());
    delete menu;
    EXPECT_EQ(mForm->GetContextMenu(), nullptr);
}

TEST_F(FormFrameworkTest, TheLinkedChildIsTheTopHelpLinkedLocalWidgetOrTheActiveChild)
{
    EXPECT_EQ(mForm->GetLinkedChild(), static_cast<cHelpLinkedObject*>(mChild));
    QWidget* plain = new QWidget(mForm);
    mForm->AddToLocalLayer(plain, QRect(0, 0, 10, 10), UI_LAYER_5, false);
    EXPECT_EQ(mForm->GetLinkedChild(), nullptr);
    cPopupMessage* low = new cPopupMessage(mForm, "Low", "Text", POPUP_BUTTONS_OK, POPUP_ICON_NONE, true, false);
    cPopupMessage* high = new cPopupMessage(mForm, "High", "Text", POPUP_BUTTONS_OK, POPUP_ICON_NONE, true, false);
    cPopupMessage* alsoHigh =
        new cPopupMessage(mForm, "Also", "Text", POPUP_BUTTONS_OK, POPUP_ICON_NONE, true, false);
    low->Display(UI_LAYER_6);
    high->Display(UI_LAYER_13);
    alsoHigh->Display(UI_LAYER_13);
    EXPECT_EQ(mForm->GetLinkedChild(), static_cast<cHelpLinkedObject*>(high));
}

TEST_F(FormFrameworkTest, RequestsWithoutAHolderOrDialogAreTracedAndDropped)
{
    cRecordingEventLogger logger;
    cRecordingForm orphan;
    orphan.setObjectName("Orphan");
    QWidget widget;
    widget.setObjectName("Keyboard");
    orphan.AddToLocalLayer(&widget, QRect(), UI_LAYER_12, false);
    orphan.RemoveFromLocalLayer(&widget);
    orphan.AddToGlobalLayer(&widget, QRect(), UI_LAYER_12, false);
    orphan.RemoveFromGlobalLayer(&widget);
    EXPECT_TRUE(logger.HasError("\"Keyboard\" - Request to AddToLocalLayer when mFormHolder is NULL in \"Orphan\""));
    EXPECT_TRUE(
        logger.HasError("\"Keyboard\" - Request to RemoveFromLocalLayer when mFormHolder is NULL in \"Orphan\""));
    EXPECT_TRUE(logger.HasError("Request to AddToGlobalLayer when mFormHolder is NULL"));
    EXPECT_TRUE(logger.HasError("Request to RemoveFromGlobalLayer when mFormHolder is NULL"));
    EXPECT_TRUE(orphan.LocalLayerWidgets().isEmpty());

    // The external screen has no dialog.
    cControlData::cControlDataInternal* external =
        new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                               TOUCH_SCREEN_EXTERNAL, nullptr);
    {
        cRecordingForm* form = new cRecordingForm(cControlData(external));
        cFormHolder holder(cControlData(external), form, QSize(100, 100));
        EXPECT_EQ(holder.GetUserIntefraceDialog(), nullptr);
        QWidget* banner = new QWidget(form);
        form->AddToGlobalLayer(banner, QRect(), UI_LAYER_12, false);
        EXPECT_TRUE(logger.HasError("Request to AddToGlobalLayer when user interface dialog is NULL"));
        form->RemoveFromGlobalLayer(banner);
        EXPECT_TRUE(logger.HasError("Request to RemoveFromGlobalLayer when user interface dialog is NULL"));
    }
    cControlData(external).DestroyControlData();
}

TEST_F(FormFrameworkTest, ChangeWrappersAskForTheirFormUntilCleared)
{
    cSwitchWidget* key = new cSwitchWidget(mForm);
    new cChangeMenuLayerWrapper(key, SIGNAL(Released()), 3, mHandler.get());
    Q_EMIT key->Released();
    EXPECT_EQ(mHandler->GetCurrentFormNumber(), 3);
    mHandler->ClearChangeMenuLayerWrappers();
    mHandler->RequestFormChange(0);
    Q_EMIT key->Released();
    EXPECT_EQ(mHandler->GetCurrentFormNumber(), 0);
    EXPECT_EQ(key->findChildren<cChangeMenuLayerWrapper*>().size(), 1);
}

TEST_F(FormFrameworkTest, AFirstChangeWithNoFormShownStartsAtOnceAndHidingUnparents)
{
    cTestMenuHandler fresh(mDialog.get(), [this](int number, const cControlData& data) {
        return MakeForm(number + 10, data);
    });
    fresh.HideCurrentFormAndNullParent();
    fresh.RequestFormChange(1);
    ASSERT_NE(fresh.GetCurrentHolder(), nullptr);
    EXPECT_EQ(fresh.GetCurrentHolder()->GetForm()->objectName(), "Form 11");
    EXPECT_TRUE(fresh.GetCurrentHolder()->isVisible());
    mLog.clear();
    fresh.HideCurrentFormAndNullParent();
    EXPECT_EQ(mLog, QStringList({"Form 11 hide visible"}));
    EXPECT_EQ(fresh.GetCurrentHolder()->parentWidget(), nullptr);
    fresh.HideCurrentFormAndNullParent();
    EXPECT_EQ(mLog.size(), 1);
}

TEST_F(FormFrameworkTest, HidingTheFormClosesItsSelectorPopups)
{
    EXPECT_EQ(mForm->ListSelectionWidgetParentWidth(), 790);
    EXPECT_EQ(mForm->ListSelectionWidgetParentHeight(), 600);
    cRecordingForm loose;
    loose.resize(300, 200);
    EXPECT_EQ(loose.ListSelectionWidgetParentWidth(), 300);
    EXPECT_EQ(loose.ListSelectionWidgetParentHeight(), 200);

    cListSelectionWidget* selector = new cListSelectionWidget(cControlData(), mForm);
    cFontManager* fonts = cFontManager::Instance();
    selector->Init(mForm, mForm, fonts->mWhite12, fonts->mWhite12, fonts->mGrey12, fonts->mBlack12, fonts->mGrey12);
    selector->AddItem("One");
    selector->OpenListBox();
    ASSERT_TRUE(selector->GetPopup()->IsDisplayed());
    EXPECT_EQ(mHolderLayout->LayerWidgets(13), QList<QWidget*>{selector->GetPopup()});
    mHandler->RequestFormChange(1);
    EXPECT_FALSE(selector->GetPopup()->IsDisplayed());
    delete selector;
    mHandler->RequestFormChange(0);
}

// Counts the restyles a widget hears: each is a match of its style sheets' rules.
class cStyleChangeCounter : public QObject
{
public:
    explicit cStyleChangeCounter(QWidget* widget) { widget->installEventFilter(this); }
    int mChanges = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++mChanges;
        return false;
    }
};

// A form made in a holder that waits for it stays where it was made and is not restyled when the
// holder takes it; a form made bare is, whole, on the way in. A holder keeps its first form.
TEST(FormHolderTest, AFormMadeInItsHolderIsNotRestyledWhenTheHolderTakesIt)
{
    cRecordingEventLogger logger;
    const struct
    {
        bool mMadeInHolder;
        bool mRestyled;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mMadeInHolder);
        auto holder = std::make_unique<cFormHolder>(cControlData(), QSize(200, 100));
        auto* form = new cRecordingForm(cControlData(), c.mMadeInHolder ? holder.get() : nullptr);
        auto* label = new QWidget(form);
        cStyleChangeCounter counter(label);
        holder->SetForm(form);
        EXPECT_EQ(counter.mChanges > 0, c.mRestyled) << counter.mChanges;
        EXPECT_EQ(form->parentWidget(), holder.get());
        EXPECT_EQ(holder->GetForm(), form);
        EXPECT_EQ(form->GetFormHolder(), holder.get());
        EXPECT_EQ(form->geometry(), QRect(0, 0, 200, 100));
        EXPECT_EQ(form->styleSheet(), QStringLiteral("background-color: transparent"));

        auto* second = new cRecordingForm(cControlData(), holder.get());
        holder->SetForm(second);
        EXPECT_EQ(holder->GetForm(), form);
        EXPECT_TRUE(logger.HasError("refused a form: it has one"));
        delete second;
    }
}

} // namespace
