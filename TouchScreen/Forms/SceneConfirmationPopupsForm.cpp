#include "TouchScreen/Forms/SceneConfirmationPopupsForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"

namespace {

cSceneManagerIntermediateClient* SceneClient()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSceneManagerIntermediateClient() : nullptr;
}

} // namespace

cSceneConfirmationPopupsForm::cSceneConfirmationPopupsForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mScreenType(controlData.GetTouchScreenType())
{
    setObjectName(QStringLiteral("SceneConfirmationPopupsForm"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    ConnectSignalSlots();
}

cSceneConfirmationPopupsForm::~cSceneConfirmationPopupsForm()
{
    // The surface waits for an answer to every question it asked: an open one is answered No.
    const bool windowUp = cUserInterfaceDialogBase::ForScreen(mScreenType) != nullptr;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        if (mWaiting[kind])
            Answer(eKind(kind), false);
        cPopupMessage* popup = mPopups[kind];
        if (popup == nullptr)
            continue;
        disconnect(popup, nullptr, this, nullptr);
        // A window already going has taken its layer down with it.
        if (windowUp)
            RemoveFromGlobalLayer(popup);
        popup->deleteLater();
    }
}

void cSceneConfirmationPopupsForm::ConnectSignalSlots()
{
    cSceneManagerIntermediateClient* client = SceneClient();
    if (client == nullptr) {
        DebugErrTrace(TRACE_HERE, "SceneManagetIntermdiateClient = NULL");
        return;
    }
    connect(client, &cSceneManagerIntermediateClient::SurfaceSceneRecallConfirmationRequest, this,
            &cSceneConfirmationPopupsForm::SceneRecallConfirmationRequest, Qt::QueuedConnection);
    connect(client, &cSceneManagerIntermediateClient::SurfaceUndoSceneRecallConfirmationRequest, this,
            &cSceneConfirmationPopupsForm::SceneUndoRecallConfirmationRequest, Qt::QueuedConnection);
    connect(client, &cSceneManagerIntermediateClient::SurfaceSceneStoreAllConfirmationRequest, this,
            &cSceneConfirmationPopupsForm::SceneStoreAllConfirmationRequest, Qt::QueuedConnection);
}

QString cSceneConfirmationPopupsForm::SceneText(UWORD scene, const QString& name)
{
    if (!name.isEmpty())
        return QStringLiteral("\"%1\"").arg(name);
    return QString::number(int(scene) + 1);
}

void cSceneConfirmationPopupsForm::SceneRecallConfirmationRequest(UWORD SceneIndex)
{
    CreateSceneRecallConfirmationPopup(SceneIndex);
}

void cSceneConfirmationPopupsForm::SceneUndoRecallConfirmationRequest()
{
    CreateSceneUndoRecallConfirmationPopup();
}

void cSceneConfirmationPopupsForm::SceneStoreAllConfirmationRequest(UWORD SceneIndex)
{
    mStoreScene = SceneIndex;
    CreateSceneStoreConfirmationPopup();
}

void cSceneConfirmationPopupsForm::CreateSceneRecallConfirmationPopup(UWORD position)
{
    cSceneManagerIntermediateClient* client = SceneClient();
    const UWORD scene = client != nullptr && position < kNumberOfUserScenes ? client->SceneIndexToNumber(position)
                                                                            : UWORD(0xFFFF);
    if (scene >= kNumberOfUserScenes) {
        // Nothing to name and nothing the user could agree to: the surface is told No at once
        // rather than left waiting.
        DebugErrTrace(TRACE_HERE, "Recall confirmation for position %d refused: no scene there", int(position));
        Discard(KIND_RECALL);
        mWaiting[KIND_RECALL] = true;
        Answer(KIND_RECALL, false);
        return;
    }
    const QString text = tr("Recall scene %1.\nContinue?").arg(SceneText(scene, client->GetSceneNameAsQString(scene)));
    Replace(KIND_RECALL, tr("Recall Scene?"), text);
}

void cSceneConfirmationPopupsForm::CreateSceneUndoRecallConfirmationPopup()
{
    Replace(KIND_UNDO, tr("Undo Recall Scene?"), tr("Continue?"));
}

void cSceneConfirmationPopupsForm::CreateSceneStoreConfirmationPopup()
{
    cSceneManagerIntermediateClient* client = SceneClient();
    if (mStoreScene >= kNumberOfUserScenes) {
        DebugErrTrace(TRACE_HERE, "Store confirmation for scene %d refused: no such scene", int(mStoreScene));
        Discard(KIND_STORE);
        mWaiting[KIND_STORE] = true;
        Answer(KIND_STORE, false);
        return;
    }
    const QString name = client != nullptr ? client->GetSceneNameAsQString(mStoreScene) : QString();
    Replace(KIND_STORE, tr("Overwrite Scene?"), tr("Overwrite scene %1.\nContinue?").arg(SceneText(mStoreScene, name)));
}

void cSceneConfirmationPopupsForm::Discard(eKind kind)
{
    cPopupMessage* popup = mPopups[kind];
    mPopups[kind] = nullptr;
    if (popup == nullptr)
        return;
    disconnect(popup, nullptr, this, nullptr);
    RemoveFromGlobalLayer(popup);
    popup->deleteLater();
}

void cSceneConfirmationPopupsForm::Replace(eKind kind, const QString& title, const QString& text)
{
    // The new question supersedes the old one: one answer goes back for both.
    Discard(kind);
    auto* popup = new cPopupMessage(this, title, text, POPUP_BUTTONS_YES_NO, POPUP_ICON_WARNING, false, true);
    mPopups[kind] = popup;
    mWaiting[kind] = true;
    connect(popup, &QObject::destroyed, this, [this, kind]() { PopupDestroyed(kind); });
    if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
    AddSceneConfirmationPopupsFormToGlobalLayer({popup, popup->Location(), UI_LAYER_13, true});
}

void cSceneConfirmationPopupsForm::PopupDestroyed(eKind kind)
{
    if (mWaiting[kind])
        Answer(kind, false);
}

void cSceneConfirmationPopupsForm::Answer(eKind kind, bool yes)
{
    mWaiting[kind] = false;
    cSceneManagerIntermediateClient* client = SceneClient();
    if (client == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unable to get Scene Managet Intermdiate Client");
        return;
    }
    switch (kind) {
    case KIND_RECALL:
        client->SurfaceSceneRecallConfirmationReply(yes);
        break;
    case KIND_UNDO:
        client->SurfaceUndoSceneRecallConfirmationReply(yes);
        break;
    case KIND_STORE:
        client->SurfaceSceneStoreConfirmationReply(yes, mStoreScene);
        break;
    case KIND_COUNT:
        break;
    }
}

void cSceneConfirmationPopupsForm::AddSceneConfirmationPopupsFormToGlobalLayer(sLayeredWidgetDetail detail)
{
    cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(mScreenType);
    if (window == nullptr) {
        DebugErrTrace(TRACE_HERE, "Request to AddToGlobalLayer when user interface dialog is NULL");
        return;
    }
    window->PublicAddToGlobalLayer(detail);
}

void cSceneConfirmationPopupsForm::RemoveFromGlobalLayer(QWidget* widget)
{
    if (widget == nullptr)
        return;
    cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(mScreenType);
    if (window == nullptr) {
        DebugErrTrace(TRACE_HERE, "Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        return;
    }
    window->PublicRemoveFromGlobalLayer(widget);
    // Back under this form, hidden, so that it goes with the form whatever the layer did with it.
    widget->hide();
    if (widget->parentWidget() != this)
        widget->setParent(this);
}

void cSceneConfirmationPopupsForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == nullptr)
        return;
    for (int kind = 0; kind < KIND_COUNT; ++kind)
        if (source == mPopups[kind].data()) {
            Answer(eKind(kind), result == POPUP_RESULT_POSITIVE);
            return;
        }
}

#include "moc_SceneConfirmationPopupsForm.cpp"
