#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"

#include <QObject>

#include <atomic>

// The range of virtual soundcheck sockets the rack's channel mapper plays into and records from,
// "Revavir AzaviVezuz Range", one for the whole UI: the UI manager holder makes it, the virtual
// soundcheck sockets (through the sockets' context, for as long as it lives), the input channels
// and the preamp form ask it. Its values arrive on the syscall thread; receivers on the GUI thread
// get its signals queued. Until the rack reports its range every socket 0 to 127 is in range.
class cVirtualSoundCheckRangeNetObject : public QObject, public cNetObject, public cVirtualSoundCheckRangeLookup
{
    Q_OBJECT
    Q_PROPERTY(int start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(int end READ end WRITE setEnd NOTIFY endChanged)

public:
    static constexpr const char* kObjectName = "Revavir AzaviVezuz Range";
    static constexpr const char* kChannelMapperName = "Channel Mapper";
    // Own parameters, and the channel mapper's they mirror: the 1-based first and last channel.
    static constexpr UWORD kStartParameter = 0x1000;
    static constexpr UWORD kEndParameter = 0x1001;
    static constexpr UWORD kRackStartParameter = 0x1002;
    static constexpr UWORD kRackEndParameter = 0x1003;
    static constexpr int kSockets = 128;

    cVirtualSoundCheckRangeNetObject();
    ~cVirtualSoundCheckRangeNetObject() override;

    void CreateAssignments();
    void EntrypointMessage(cKVNetMessage& message) override;

    // The 1-based first socket of the range, and the 1-based last (the bound below which 0-based
    // socket indexes are in range).
    int start() const { return mStart.load() + 1; }
    int end() const { return mEnd.load(); }
    // Whether the 0-based socket index lies in the range.
    Q_INVOKABLE bool inRange(int InputNumber) const;
    bool IsSocketInRange(int socketIndex) const override { return inRange(socketIndex); }

    // Both ends at once (a 0-based first index and the end), told as one change.
    void SetRange(int start, int end);

    // The holder makes it in its row of the start-up.
    static void InstallInUIManagerHolder();

public Q_SLOTS:
    // A 0-based index.
    void setStart(int start);
    void setEnd(int end);

Q_SIGNALS:
    void startChanged(int start);
    void endChanged(int end);
    void rangeChanged();

private:
    // 0-based first index, and the 1-based end.
    std::atomic<int> mStart{0};
    std::atomic<int> mEnd{kSockets};
};
