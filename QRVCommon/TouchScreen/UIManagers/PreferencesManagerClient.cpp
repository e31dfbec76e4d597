#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"

cPreferencesManagerClient::cPreferencesManagerClient(QObject* parent)
    : QObject(parent)
{
}

void cPreferencesManagerClient::SetSceneGoOnTouch(UBYTE on)
{
    const bool goOnTouch = on != 0;
    if (goOnTouch == mSceneGoOnTouch)
        return;
    mSceneGoOnTouch = goOnTouch;
    Q_EMIT SceneGoOnTouchChange(goOnTouch);
}
