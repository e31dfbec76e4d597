#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QObject>

// The UI's client of the surface's preferences: the scene go-on-touch preference (a touch on a
// scene row also makes it the go scene), each change reported by its signal.
class cPreferencesManagerClient : public QObject
{
    Q_OBJECT

public:
    explicit cPreferencesManagerClient(QObject* parent = nullptr);

    bool GetSceneGoOnTouch() const { return mSceneGoOnTouch; }
    // Any non-zero byte is on; only a change is stored and reported.
    void SetSceneGoOnTouch(UBYTE on);

Q_SIGNALS:
    void SceneGoOnTouchChange(bool GoOnTouch);

private:
    bool mSceneGoOnTouch = false;
};
