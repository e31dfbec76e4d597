#include "TouchScreen/Forms/Scenes/SafesMirrorTab.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"

#include <QObject>
#include <QVBoxLayout>

namespace SafesMirrorTab
{
namespace
{
cSafesModelManager* SafesModels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? qobject_cast<cSafesModelManager*>(holder->GetSafesModelManager()) : nullptr;
}
} // namespace

cUISceneSafeManager* SharedGrid(const char* tab)
{
    cSafesModelManager* safes = SafesModels();
    if (safes == nullptr) {
        DebugErrTrace(TRACE_HERE, "No safes models for the %s", tab);
        return nullptr;
    }
    return safes->UISceneSafeManager();
}

cQuickScenesWidget* CreateView(cFormBase* form, cSceneSafeNode::eNodeType nodeType, const QString& name,
                               const QString& title)
{
    cSafesModelManager* safes = SafesModels();
    if (safes == nullptr)
        return nullptr;
    auto* view = new cQuickScenesWidget(safes->UISceneSafeManager(), safes->SafesModels(), nodeType, false, form);
    view->setObjectName(name);
    view->SetTitle(title);
    // The page's pane sizes the form; the view fills it at every size.
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view);
    view->setGeometry(form->rect());
    return view;
}

void SetDirty(cQuickScenesWidget* view, bool dirty)
{
    if (view != nullptr)
        view->setDirty(dirty);
}

bool IsDirty(const cQuickScenesWidget* view)
{
    return view != nullptr && view->dirty();
}

void StartDirtyPoll(QObject* form, int& timerID)
{
    if (timerID == 0)
        timerID = form->startTimer(kDirtyPollMilliseconds, Qt::CoarseTimer);
}

void StopDirtyPoll(QObject* form, int& timerID)
{
    if (timerID == 0)
        return;
    form->killTimer(timerID);
    timerID = 0;
}
} // namespace SafesMirrorTab
