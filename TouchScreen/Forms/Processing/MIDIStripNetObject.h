#pragma once

#include "KVNet/Core/NetObject.h"

#include <QObject>

#include <atomic>
#include <vector>

class cCustomMIDIForm;
class cSwitchWidget;

// One control of the MIDI strip tab as a net object, linked both ways to the selected strip's
// object: 0x1000 carries the control's message (a count N of at most 15, then N bytes), 0x1001 a
// key's local flag (1 local). Received values go to the editor and the switch on the GUI thread;
// the user's edits go to the links. Without an editor or a switch the object keeps what it
// received and shows nothing.
class cMIDIStripNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kMessageParam = 0x1000;
    static constexpr UWORD kIsLocalParam = 0x1001;
    static constexpr UBYTE kMaximumMessageLength = 15;

    // Where the objects' link commands go: CreateAssignmentsUtility, or a queue of the caller's
    // with the same arguments.
    using tLinkFunction = void (*)(const char* sourcePath, UWORD sourceParam, const char* destinationPath,
                                   UWORD destinationParam, bool bidirectional, UBYTE remove, UBYTE sync);
    static void SetLinkFunction(tLinkFunction function);

    // Registers under the name; a Qt child of the editor, which deletes it.
    cMIDIStripNetObject(const char* name, cCustomMIDIForm* editor, cSwitchWidget* isLocal);
    ~cMIDIStripNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Queue a synchronised link both ways from the source's parameter to the message (0x1000) or
    // to the local flag (0x1001); a remove flag of 1 takes the link down.
    void LinkSetting(const char* source, unsigned short sourceParameter, unsigned char remove);
    void LinkIsLocal(const char* source, unsigned short sourceParameter, unsigned char remove);

    // The message's bytes as a message of at most 15 bytes holds them: a count of 0 or above 15,
    // or fewer bytes than counted, give none (the last traced).
    static std::vector<UBYTE> ReadMessage(const cKVNetMessage& message);

    // What arrived last (or was sent last), for the GUI thread and the tests.
    std::vector<UBYTE> GetMessage() const;
    bool GetIsLocal() const { return mIsLocal.load(); }

Q_SIGNALS:
    void MIDIIsLocalSignal(bool IsLocal);

public Q_SLOTS:
    void MIDISettingsChanged();
    void MIDIIsLocalChanged(UBYTE State);
    void MIDIIsLocalSlot(bool IsLocal);

private:
    void Link(const char* source, UWORD sourceParameter, UWORD ownParameter, UBYTE remove);
    void SendMessage(const std::vector<UBYTE>& bytes);

    cCustomMIDIForm* mEditor;
    cSwitchWidget* mIsLocalSwitch;
    // Written on the syscall thread and the GUI thread, both under the messages-poll lock.
    std::vector<UBYTE> mReceived;
    std::atomic<bool> mIsLocal{false};
    // GUI thread: the switch is being moved to a flag from the strip.
    bool mApplyingFromStrip = false;
};
