#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "KVNet/Core/NetObject.h"

#include <QObject>
#include <QString>

#include <mutex>

// The status of one controller slot as its holder publishes it.
struct sIPStatus
{
    static constexpr int kTextLength = 16;

    eIPConnectionState mConnectionState = IP_NOT_CONNECTED;
    bool mError = false;
    // The address or host name of the unit assigned to the slot.
    QString mTargetHostName;
    QString mUnitName;
};

// The status of every controller slot of one side's IP controller manager holder, linked to its
// 56 status parameters, each change announced; name look-ups for the setup forms and the request
// that assigns a unit to a slot. Statuses are stored on the syscall thread and read by the forms
// under the status mutex, so no reader sees half a status.
class cIPCtlrStatusManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kNumberOfParameters = 56;
    static constexpr UWORD kAssignUnitMethod = 0x100;

    // Slots of the model (16, 8 for the GPIO unit), 0 for an unknown type.
    static UWORD GetNumberOfSlots(eIPControllerManagerType type);

    cIPCtlrStatusManager(const char* name, const char* holderPath);
    ~cIPCtlrStatusManager() override;

    void CreateAssignments(const char* holderPath);
    void EntrypointMessage(cKVNetMessage& message) override;
    void StoreStatus(eIPControllerManagerType type, UWORD slot, cKVNetMessage& message);

    // An empty status for an unknown type or a slot past the model's.
    sIPStatus GetIPStatus(eIPControllerManagerType type, UWORD slot) const;
    bool IsIPControllerNameCurrentlyInUse(const QString& name) const;
    int GetIndexOfIPControllerName(eIPControllerManagerType type, const QString& name) const;
    // False (nothing sent) before the holder is known; the name goes as it is, the holder judges it.
    bool AssignUnitToSlot(eIPControllerManagerType type, UBYTE slot, const QString& hostName);

Q_SIGNALS:
    void IPCtlrStatusChanged(eIPControllerManagerType IPControllerManagerType, UWORD Slot);

private:
    sIPStatus* FindStatus(eIPControllerManagerType type, UWORD slot);
    const sIPStatus* FindStatus(eIPControllerManagerType type, UWORD slot) const;

    mutable std::mutex mMutex;
    sIPStatus mRemta[16];
    sIPStatus mRemvo[16];
    sIPStatus mRemko[16];
    sIPStatus mRemgo[8];
    UWORD mHolderConnectionId = INVALID_HANDLE;
    UWORD mHolderHandle = INVALID_HANDLE;
    bool mHolderFound = false;
};
