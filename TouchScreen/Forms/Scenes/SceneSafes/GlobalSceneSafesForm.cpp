#include "TouchScreen/Forms/Scenes/SceneSafes/GlobalSceneSafesForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"

#include <QResizeEvent>

cGlobalSceneSafesForm::cGlobalSceneSafesForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("GlobalSceneSafesForm"));
    mHelpTag = QStringLiteral("GlobalSafes");
    resize(cQRVScreenScaling::GetScaledGeometry(0, 0, kWidth, kHeight).size());
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    auto* safes = holder != nullptr ? qobject_cast<cSafesModelManager*>(holder->GetSafesModelManager()) : nullptr;
    if (safes == nullptr) {
        DebugErrTrace(TRACE_HERE, "No safes models for the global safes");
        return;
    }
    mView = new cQuickScenesWidget(safes->UISceneSafeManager(), safes->SafesModels(), cSceneSafeNode::GlobalSafe,
                                   false, this);
    mView->setObjectName(QStringLiteral("GlobalSafesView"));
    mView->setGeometry(rect());
    mView->SetTitle(tr("Global Scene Safes"));
}

cGlobalSceneSafesForm::~cGlobalSceneSafesForm()
{
    // Before the form's own teardown: the view's scene reads the models until it is gone.
    delete mView;
}

cQuickScenesWidget* cGlobalSceneSafesForm::GetView() const
{
    return mView;
}

void cGlobalSceneSafesForm::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    if (mView != nullptr)
        mView->setGeometry(rect());
}

#include "moc_GlobalSceneSafesForm.cpp"
