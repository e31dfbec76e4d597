#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/ChannelStripKey.h"

#include <QList>
#include <QObject>

#include <mutex>

using tCustomMeterSet = QList<QList<sChannelStripKey>>;

// The touch screen's side of the surface's custom metering manager: a copy of the four custom
// meter views (rows of channel strips), a new view sent when a form saves one, and every view the
// surface reports turned into a signal on the main thread. The copy changes only when the surface
// reports a view back. Views are decoded on the syscall thread and handed over queued.
class cCustomMeteringManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Custom Metering Manager Client Name";
    static constexpr const char* kSurfaceObjectName = "Custom Metering Manager Name";
    static constexpr UBYTE kNumberOfViews = 4;
    static constexpr UWORD kSetViewMethod = 0x100;
    // The wire counts rows, keys of a row and keys of a view in single bytes.
    static constexpr int kMaximumCount = 255;

    cCustomMeteringManagerClient();
    ~cCustomMeteringManagerClient() override;

    // Has the UI manager holder make the one client when the initial enquiry completes.
    static void InstallInUIManagerHolder();

    void CreateAssignments();
    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    // Main thread.
    tCustomMeterSet GetCustomMeteringSet(UBYTE index) const;

    // False, with nothing written, for a view past the byte counts.
    static bool AddCustomeMetersToMessage(cKVNetMessage& message, const tCustomMeterSet& strips);
    // False, with nothing read, when the counts run past the payload.
    static bool ReadCustomMeters(const cKVNetMessage& message, tCustomMeterSet& strips);
    // Decodes a reported view and hands it to the main thread.
    void GetCustomeMetersFromMessage(cKVNetMessage& message, unsigned char index);

public Q_SLOTS:
    void SetCustomMetering(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    void NewCustomMeteringSet(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);

Q_SIGNALS:
    void CustomMeteringChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    // Internal: carries a decoded view from the syscall thread to the main thread, queued.
    void PrivateCustomMeteringSet(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);

private:
    tCustomMeterSet mSets[kNumberOfViews];
    mutable std::mutex mAddressMutex;
    UWORD mConnectionId = INVALID_HANDLE;
    UWORD mHandle = INVALID_HANDLE;
};
