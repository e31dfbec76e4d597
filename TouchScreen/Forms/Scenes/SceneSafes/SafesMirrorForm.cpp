#include "TouchScreen/Forms/Scenes/SceneSafes/SafesMirrorForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"

#include <QResizeEvent>
#include <QTimerEvent>

cSafesMirrorFormBase::cSafesMirrorFormBase(const cControlData& controlData, QWidget* parent,
                                           const QString& unsavedTitle, const QString& unsavedText)
    : cFormBase(controlData, parent)
    , mUnsavedChanges(this, unsavedTitle, unsavedText)
{
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, kWidth, kHeight));
}

cSafesMirrorFormBase::~cSafesMirrorFormBase()
{
    DeleteView();
}

cUISceneSafeManager* cSafesMirrorFormBase::SharedGrid(const char* tab)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    auto* safes = holder != nullptr ? qobject_cast<cSafesModelManager*>(holder->GetSafesModelManager()) : nullptr;
    if (safes == nullptr) {
        DebugErrTrace(TRACE_HERE, "No safes models for the %s", tab);
        return nullptr;
    }
    return safes->UISceneSafeManager();
}

void cSafesMirrorFormBase::CreateView(cSceneSafeNode::eNodeType nodeType, const QString& name, const QString& title)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    auto* safes = holder != nullptr ? qobject_cast<cSafesModelManager*>(holder->GetSafesModelManager()) : nullptr;
    if (safes == nullptr || !HasMirror())
        return;
    mView = new cQuickScenesWidget(safes->UISceneSafeManager(), safes->SafesModels(), nodeType, false, this);
    mView->setObjectName(name);
    mView->setGeometry(rect());
    mView->SetTitle(title);

    // Made now, so that the first question costs nothing.
    mUnsavedChanges.Popup();

    connect(mView, &cQuickScenesWidget::apply, this, &cSafesMirrorFormBase::ApplyPressed);
    connect(mView, &cQuickScenesWidget::cancel, this, &cSafesMirrorFormBase::CancelPressed);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cSafesMirrorFormBase::NewMixerConfiguration);
}

void cSafesMirrorFormBase::DeleteView()
{
    delete mView;
    mView = nullptr;
}

void cSafesMirrorFormBase::SetViewDirty(bool dirty)
{
    if (mView != nullptr)
        mView->setDirty(dirty);
}

void cSafesMirrorFormBase::ApplyPressed()
{
    if (!HasMirror())
        return;
    MirrorSend();
    SetViewDirty(false);
}

void cSafesMirrorFormBase::CancelPressed()
{
    if (!HasMirror())
        return;
    MirrorCancel();
    SetViewDirty(false);
}

void cSafesMirrorFormBase::NewMixerConfiguration()
{
    if (!HasMirror())
        return;
    MirrorRefit();
    SetViewDirty(false);
}

void cSafesMirrorFormBase::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    if (mDirtyTimerID == 0 && HasMirror())
        mDirtyTimerID = startTimer(kDirtyPollMilliseconds, Qt::CoarseTimer);
}

void cSafesMirrorFormBase::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    if (mDirtyTimerID != 0) {
        killTimer(mDirtyTimerID);
        mDirtyTimerID = 0;
    }
}

void cSafesMirrorFormBase::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mDirtyTimerID || !HasMirror()) {
        cFormBase::timerEvent(event);
        return;
    }
    SetViewDirty(MirrorIsDirty());
}

void cSafesMirrorFormBase::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    if (mView != nullptr)
        mView->setGeometry(rect());
}

bool cSafesMirrorFormBase::TabCanClose()
{
    if (!HasMirror() || mView == nullptr)
        return true;
    if (!mView->dirty() && !MirrorIsDirty())
        return true;
    mUnsavedChanges.Ask();
    return false;
}

void cSafesMirrorFormBase::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    switch (mUnsavedChanges.Answer(source, result)) {
    case cSafesUnsavedChanges::ANSWER_NONE:
        cFormBase::ActionPopupResult(source, result);
        return;
    case cSafesUnsavedChanges::ANSWER_DISCARD:
        CancelPressed();
        Q_EMIT ResumeTabChange();
        return;
    case cSafesUnsavedChanges::ANSWER_APPLY:
        ApplyPressed();
        Q_EMIT ResumeTabChange();
        return;
    case cSafesUnsavedChanges::ANSWER_KEEP_EDITING:
        return;
    }
}

#include "moc_SafesMirrorForm.cpp"
