#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QList>
#include <QObject>

#include <memory>
#include <mutex>
#include <vector>

class cSouthConfigBase;
class cSouthConfigDataBase;

// The touch screen's end of the surface's list of chosen south views for one kind of screen:
// linked to the surface manager's parameter 0x1000, it keeps the last list received and sends
// an edited list back. The list travels as one message: a version byte (1 from here, 2 from the
// surface, never read), then per view its type byte and the view's own bytes.
class cSouthConfigClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kConfigParameter = 0x1000;
    static constexpr UBYTE kVersion = 1;

    cSouthConfigClient(const char* name, eTouchScreenType screenType, QObject* parent);
    ~cSouthConfigClient() override;

    // The surface manager of the screen type; null for a screen without one (external screens).
    static const char* ManagerName(eTouchScreenType screenType);
    // The message of the list, in list order.
    static cKVNetMessage BuildConfigMessage(const QList<cSouthConfigBase*>& configs);

    eTouchScreenType GetScreenType() const { return mScreenType; }

    // Queues the two-way, synchronised link with the surface manager; the manager then sends its
    // list at once. A screen without a manager links nothing.
    void Link();
    // GUI thread: sends the list to the manager under the messages-poll lock.
    void SendConfigMessage(const QList<cSouthConfigBase*>& configs);
    // As if the message had arrived on 0x1000.
    void SetConfigMessage(const cKVNetMessage& message);
    cKVNetMessage GetConfigMessage() const;

    // Syscall thread.
    void EntrypointMessage(cKVNetMessage& message) override;

Q_SIGNALS:
    // A list arrived; read it with GetConfigMessage. Emitted on the thread that received it.
    void NewConfigMessage();

private:
    eTouchScreenType mScreenType;
    mutable std::mutex mMessageMutex;
    cKVNetMessage mConfigMessage;
};

// Reads the views of a south configuration message, from the byte after the version to the end
// of the message, in order. Reading stops at a view type it does not know ("Unhandled south view
// type") or at a view whose bytes do not all lie in the message; the views read before it stand.
// Every list the surface sends passes through here.
std::vector<std::unique_ptr<cSouthConfigDataBase>> ReadSouthConfigMessage(const cKVNetMessage& message);
// The same for raw bytes (at most 65535 are read).
std::vector<std::unique_ptr<cSouthConfigDataBase>> ReadSouthConfigMessage(const UBYTE* bytes, size_t size);
