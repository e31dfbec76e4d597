#include "TouchScreen/Forms/Home/EditorConnectionState.h"

#include <QCoreApplication>
#include <QMetaObject>

cEditorConnectionState* cEditorConnectionState::Instance()
{
    static cEditorConnectionState* sInstance = [] {
        auto* state = new cEditorConnectionState;
        if (QCoreApplication::instance() != nullptr)
            state->moveToThread(QCoreApplication::instance()->thread());
        return state;
    }();
    return sInstance;
}

void cEditorConnectionState::AnnounceChanging()
{
    QMetaObject::invokeMethod(this, [this] { Q_EMIT StateChanging(); }, Qt::AutoConnection);
}

void cEditorConnectionState::SetState(eState state, eType type)
{
    mState.store(state);
    mType.store(type);
    QMetaObject::invokeMethod(this, [this] { Q_EMIT StateChanged(); }, Qt::AutoConnection);
}

#include "moc_EditorConnectionState.cpp"
