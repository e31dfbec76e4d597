#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>
#include <QString>

// The answers the surface's scene keys wait for: before Go recalls ("Recall Scene?"), before an
// undo of the last recall ("Undo Recall Scene?") and before a store over a scene that holds data
// ("Overwrite Scene?"). Each request from the scene client shows a Yes/No popup on the window's
// global layer, above any page, and the answer goes back through the client. A new request of a
// kind replaces the popup of that kind; a popup still open when the form goes is answered No, so
// the surface never waits for ever. The touch-screen window makes one; it is never shown itself.
// GUI thread; the requests arrive queued.
class cSceneConfirmationPopupsForm : public cFormBase
{
    Q_OBJECT

public:
    cSceneConfirmationPopupsForm(const cControlData& controlData, QWidget* parent);
    ~cSceneConfirmationPopupsForm() override;

    void RemoveFromGlobalLayer(QWidget* widget) override;
    virtual void AddSceneConfirmationPopupsFormToGlobalLayer(sLayeredWidgetDetail detail);

    // Null until their first request.
    cPopupMessage* GetRecallPopup() const { return mPopups[KIND_RECALL]; }
    cPopupMessage* GetUndoPopup() const { return mPopups[KIND_UNDO]; }
    cPopupMessage* GetStorePopup() const { return mPopups[KIND_STORE]; }
    UWORD GetPendingStoreScene() const { return mStoreScene; }

    // The scene as the texts name it: its name in double quotes, else its number counted from 1.
    static QString SceneText(UWORD scene, const QString& name);

public Q_SLOTS:
    void SceneRecallConfirmationRequest(UWORD SceneIndex);
    void SceneUndoRecallConfirmationRequest();
    void SceneStoreAllConfirmationRequest(UWORD SceneIndex);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void ConnectSignalSlots();
    void CreateSceneRecallConfirmationPopup(UWORD position);
    void CreateSceneUndoRecallConfirmationPopup();
    void CreateSceneStoreConfirmationPopup();
    enum eKind { KIND_RECALL, KIND_UNDO, KIND_STORE, KIND_COUNT };

    // Takes the old popup of a kind off the layer, then shows the new one.
    void Replace(eKind kind, const QString& title, const QString& text);
    void Discard(eKind kind);
    void Answer(eKind kind, bool yes);
    // A popup that goes unanswered, with this form or with the window's layer, answers No.
    void PopupDestroyed(eKind kind);

    QPointer<cPopupMessage> mPopups[KIND_COUNT];
    // The surface is waiting for an answer of that kind.
    bool mWaiting[KIND_COUNT] = {};
    UWORD mStoreScene = 0xFFFF;
    // Kept: the window's control data may be gone before the window's children are.
    const eTouchScreenType mScreenType;
};
