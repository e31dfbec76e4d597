#pragma once

#include "KVNet/Core/SeekObject.h"
#include "KVNet/QT/ByteVectorMetaType.h"

#include <QMetaType>
#include <QObject>

#include <vector>

// Reads the custom MIDI string stored in a scene and writes a new one into a scene, through the
// rack's "Scene Custom MIDI" object (the string of the current settings) and its scene manager
// (the string's record in each scene). Requests are posted from the GUI thread and handled, like
// every reply, on the syscall thread; one read is outstanding at a time.
class cUISceneCustomMIDI : public QObject, public cSeekObject
{
    Q_OBJECT

public:
    static constexpr const char* kCustomMIDIObjectName = "Scene Custom MIDI";
    static constexpr const char* kSceneManagerName = "StageBox Scene Manager";
    static constexpr UWORD kRequestParam = 0x1000;
    static constexpr UWORD kUpdateParam = 0x1001;
    static constexpr UWORD kSceneManagerRecordRequest = 0x106;
    static constexpr UWORD kSceneManagerStoreRequest = 0x100;
    static constexpr UWORD kSetCurrentString = 1;
    static constexpr UBYTE kRecordVersion = 1;
    static constexpr int kMaximumMIDIStringLength = 50;

    enum eState : UBYTE {
        STATE_DEFAULT = 0,
        STATE_FINDING_CUSTOM_MIDI = 1,
        STATE_FINDING_SCENE_MANAGER = 2,
        STATE_WAITING_FOR_REPLY = 3,
    };

    // Starts looking up the two rack objects at once.
    explicit cUISceneCustomMIDI(const char* name);
    ~cUISceneCustomMIDI() override;

    // GUI thread. The string read arrives through MIDIStringSetFromScene.
    void RequestMIDIString(UWORD scene);
    // GUI thread; at most 50 bytes, longer strings are refused with a trace.
    void SetMIDIString(UWORD scene, const std::vector<UBYTE>& midi);

    // Syscall thread.
    void FindSceneCustomMIDISyscall();
    eState GetState() const { return mState; }
    bool IsSceneManagerFound() const { return mSceneManagerFound; }
    bool IsCustomMIDIObjectFound() const { return mCustomMIDIFound; }

    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

Q_SIGNALS:
    void MIDIStringSetFromScene(std::vector<UBYTE> MIDIString);

private:
    void FindStageboxManagerSyscall();
    void RequestMIDIStringSyscall(cKVNetMessage& message);
    void UpdateMIDIStringSyscall(cKVNetMessage& message);
    void UpdateSceneDataSyscall(UWORD scene);
    void RequestReplySyscall(const cKVNetMessage& message);
    void PostToSelf(cKVNetMessage& message, UWORD method);

    eState mState = STATE_DEFAULT;
    std::vector<UBYTE> mMIDIString;
    bool mSceneManagerFound = false;
    UWORD mSceneManagerConnectionId = 0xFFFF;
    UWORD mSceneManagerHandle = 0xFFFF;
    bool mCustomMIDIFound = false;
    UWORD mCustomMIDIConnectionId = 0xFFFF;
    UWORD mCustomMIDIHandle = 0xFFFF;
};

