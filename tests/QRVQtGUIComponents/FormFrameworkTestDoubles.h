#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"

#include <QApplication>
#include <QList>
#include <QMap>
#include <QMouseEvent>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Test messages show texts, not their bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A form that writes what it hears to a shared log ("name show", "name hide" with "visible" or
// "hidden"), remembers the answers of its popups and can hold back a change of form.
class cRecordingForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cRecordingForm(const cControlData& controlData = cControlData(), QWidget* parent = nullptr,
                            QStringList* log = nullptr)
        : cFormBase(controlData, parent)
        , mLog(log)
    {
    }
    cRecordingForm(cFormBase* parentForm, QStringList* log)
        : cFormBase(parentForm)
        , mLog(log)
    {
    }

    void AboutToShowForm() override
    {
        Record("show");
        cFormBase::AboutToShowForm();
    }
    void AboutToHideForm() override
    {
        Record("hide");
        cFormBase::AboutToHideForm();
    }
    void FormCanClose(cMenuHandlerBase* handler, int form) override
    {
        Record("close check");
        if (mRefuse) {
            mHeldHandler = handler;
            mHeldForm = form;
            return;
        }
        cFormBase::FormCanClose(handler, form);
    }
    // Lets a held-back change go on, as a form does once its popup was answered.
    void Release()
    {
        mRefuse = false;
        if (mHeldHandler != nullptr)
            mHeldHandler->SetCurrentForm(static_cast<UBYTE>(mHeldForm));
    }
    void SetContextMenuForTest(cFormContextMenuBase* menu) { SetContextMenu(menu); }

    QList<QPair<cPopupMessage*, eMessageResult>> mAnswers;
    bool mRefuse = false;
    cMenuHandlerBase* mHeldHandler = nullptr;
    int mHeldForm = -1;

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override
    {
        mAnswers.append(qMakePair(source, result));
    }

private:
    void Record(const char* what)
    {
        if (mLog != nullptr)
            mLog->append(objectName() + " " + what + (isVisible() ? " visible" : " hidden"));
    }

    QStringList* mLog;
};

// A screen dialog that shows holders at the seven positions over its form area and keeps a
// global layered layout over the whole screen, registered for its screen type.
class cTestDialog : public QWidget, public cMenuHandlerParent, public cUserInterfaceDialogBase
{
public:
    explicit cTestDialog(eTouchScreenType type, cControlData::cControlDataInternal* record)
        : cMenuHandlerParent(record)
    {
        resize(1024, 768);
        mFormArea = new QWidget;
        mGlobalLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), this);
        mGlobalLayout->SetBaseWidget(mFormArea);
        RegisterForScreen(type);
    }

    void ShowForm(cFormHolder* holder, eFormPosition position) override
    {
        if (cFormHolder* shown = mShown.value(position)) {
            shown->AboutToHideForm();
            shown->hide();
        }
        HideHelp();
        if (holder->parentWidget() == nullptr)
            holder->setParent(mFormArea);
        mShown[position] = holder;
        holder->move(FormPositionCorner(position));
        holder->AboutToShowForm();
        holder->show();
    }
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mGlobalLayout->AddToLayer(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mGlobalLayout->RemoveFromLayer(widget); }
    void HideHelp() override { ++mHideHelpCount; }
    void SetTFTState(eTFTSwitchStates state) override
    {
        mTFTState = state;
        ++mTFTStateChanges;
    }
    eTFTSwitchStates GetTFTState() const override { return mTFTState; }
    void SetScreenState(eScreenState state) override { mScreenStates.append(state); }
    int TFTStateChanges() const { return mTFTStateChanges; }
    int HideHelpCount() const { return mHideHelpCount; }
    const QList<eScreenState>& ScreenStates() const { return mScreenStates; }

    cLayeredWidgetLayout* GlobalLayout() const { return mGlobalLayout; }

    // The processing screen's requests, in order: a tab, and then 0 (HPF) or 1 (LPF) for a
    // filter asked on the rotary.
    void ChangeProccessingTab(eProcessingState state) override { mProcessingRequests.append(int(state)); }
    void TryToTFTConnectFilter(bool lpf) override { mFilterRequests.append(lpf ? 1 : 0); }
    QList<int> mProcessingRequests;
    QList<int> mFilterRequests;
    // Each hold of the screen changes asked for, true to hold and false to let go.
    void DisableScreenTransition(bool disable, bool disconnectController) override
    {
        Q_UNUSED(disconnectController)
        mTransitionHolds.append(disable);
    }
    QList<bool> mTransitionHolds;
    // Each full-screen popup reported, true when it opened and false when it closed.
    void FullScreenPopupDisplayed(bool displayed) override { mFullScreenPopups.append(displayed); }
    QList<bool> mFullScreenPopups;
    // Shown in a window of its own, as the "Windowed Touchscreen" setting asks.
    bool IsWindowed() const override { return mWindowed; }
    bool mWindowed = false;

private:
    QWidget* mFormArea;
    cLayeredWidgetLayout* mGlobalLayout;
    QMap<int, QPointer<cFormHolder>> mShown;
    eTFTSwitchStates mTFTState = TFT_STATE_OUTPUTS;
    int mTFTStateChanges = 0;
    int mHideHelpCount = 0;
    QList<eScreenState> mScreenStates;
};

// A menu handler whose forms are made by a factory on first use, one holder per form number.
class cTestMenuHandler : public cMenuHandlerBase
{
public:
    using tFactory = std::function<cFormBase*(int form, const cControlData& controlData)>;

    cTestMenuHandler(cMenuHandlerParent* parent, tFactory factory, QSize size = QSize(790, 600))
        : cMenuHandlerBase(parent)
        , mFactory(std::move(factory))
        , mSize(size)
    {
    }

    cFormHolder* GetCurrentForm() override
    {
        const int number = GetCurrentFormNumber();
        if (!mHolders.contains(number)) {
            cFormHolder* holder = new cFormHolder(*this, mFactory(number, *this), mSize);
            holder->setObjectName(QStringLiteral("Holder %1").arg(number));
            AdoptHolder(holder);
            mHolders[number] = holder;
        }
        return mHolders[number];
    }
    void ResetStateToDefault() override {}

private:
    tFactory mFactory;
    QSize mSize;
    QMap<int, cFormHolder*> mHolders;
};

// A left click at a point of a window, delivered to the topmost widget under it and from there to
// its parents while ignored, as the window system's clicks are.
inline void ClickAt(QWidget* window, QPoint point)
{
    QPointer<QWidget> target = window->childAt(point);
    if (target.isNull())
        target = window;
    const QPoint local = target->mapFrom(window, point);
    const QPoint global = window->mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    if (!target.isNull())
        QApplication::sendEvent(target, &release);
}

// The painters and font tables widgets draw with, made for one test and taken down after it: the
// project's looks (the message popup's buttons take the project's label fonts), unless a fixture
// asks for others.
class cWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { mLooks = std::make_unique<cUILooks>(Looks()); }
    void TearDown() override { mLooks.reset(); }

    virtual cUILooks::sOptions Looks() const { return ProjectLooks(); }

    std::unique_ptr<cUILooks> mLooks;
};

// A unified screen's test dialog, shown, with a menu handler whose form 0 is shown at the centre.
// Fixtures choose the forms (MakeForm) and the screen's rotary manager (MakeManager).
class cShownFormTest : public cWidgetTest
{
protected:
    void SetUp() override
    {
        cWidgetTest::SetUp();
        mRecord = new cControlData::cControlDataInternal(MakeManager(), QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr);
        mDialog = std::make_unique<cTestDialog>(TOUCH_SCREEN_UNIFIED, mRecord);
        mHandler = std::make_unique<cTestMenuHandler>(mDialog.get(), [this](int number, const cControlData& data) {
            return MakeForm(number, data);
        });
        mHandler->SetCurrentForm(0);
        mForm = static_cast<cRecordingForm*>(mHandler->GetCurrentHolder()->GetForm());
        mHolderLayout = mHandler->GetCurrentHolder()->GetLayout();
        mDialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mDialog.get()));
    }
    void TearDown() override
    {
        mHandler->HideCurrentFormAndNullParent();
        mHandler.reset();
        mDialog.reset();
        cControlData(mRecord).DestroyControlData();
        cWidgetTest::TearDown();
    }
    virtual cRecordingForm* MakeForm(int number, const cControlData& data)
    {
        cRecordingForm* form = new cRecordingForm(data);
        form->setObjectName(QStringLiteral("Form %1").arg(number));
        return form;
    }
    // Owned by the screen's record once made.
    virtual cExternalControllerManagerBase* MakeManager() { return nullptr; }

    cControlData::cControlDataInternal* mRecord = nullptr;
    std::unique_ptr<cTestDialog> mDialog;
    std::unique_ptr<cTestMenuHandler> mHandler;
    cRecordingForm* mForm = nullptr;
    cLayeredWidgetLayout* mHolderLayout = nullptr;
};
