#pragma once

#include <QObject>

#include <atomic>

// What the Home screen knows of the editor's connection to a live rack or surface: the program's
// remote connection manager tells it (state and kind of connection, and that a change is about
// to happen); the status tree listens. Until told, the editor is not connected.
class cEditorConnectionState : public QObject
{
    Q_OBJECT

public:
    enum eState : int
    {
        UNCONNECTED = 0,
        CONNECTING = 1,
        CONNECTED = 2,
    };
    enum eType : int
    {
        RACK_ONLY = 0,
        SURFACE_AND_RACK = 1,
        UNKNOWN = 2,
    };

    // Made on first use, on the GUI thread; lives as long as the program.
    static cEditorConnectionState* Instance();

    eState GetState() const { return mState.load(); }
    eType GetType() const { return mType.load(); }

    // Any thread: the listeners hear of it on the GUI thread.
    void AnnounceChanging();
    void SetState(eState state, eType type);

Q_SIGNALS:
    void StateChanging();
    void StateChanged();

private:
    cEditorConnectionState() = default;

    std::atomic<eState> mState{UNCONNECTED};
    std::atomic<eType> mType{UNKNOWN};
};
