#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "KVNet/Core/SeekObject.h"

#include <QObject>
#include <QString>

#include <mutex>

// What the two settings clients share: the seek of one side's IP controller manager holder and
// the controller the device manager form has selected. Requests before the holder is found are
// traced and dropped.
class cIPCtlrHolderClient : public cSeekObject
{
public:
    cIPCtlrHolderClient(const char* name, const char* holderPath);
    ~cIPCtlrHolderClient() override;

    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    bool IsHolderFound() const;

protected:
    // Readies a request to the holder whose payload starts with the selected type and slot; false
    // when the holder is not found yet.
    bool PrepareRequest(cKVNetMessage& message, UWORD method, UWORD length) const;
    // Stores the selection and asks for its values; false (traced) before the holder is found.
    bool SelectDevice(eIPControllerManagerType type, UBYTE slot, UWORD method);
    // Before the holder is found every message is the seek's; afterwards the answer goes to
    // store, anything else is traced with failure.
    template <typename Store>
    void Dispatch(cKVNetMessage& message, Store store, const char* failure)
    {
        if (!IsHolderFound())
            cSeekObject::EntrypointMessage(message);
        else if (message.mMethod == M_REPLY_OK)
            store(message);
        else
            DebugErrTraceText(failure);
    }
    static void DebugErrTraceText(const char* text);

    mutable std::mutex mMutex;
    eIPControllerManagerType mSelectedType = IP_CONTROLLER_REMTA;
    UBYTE mSelectedSlot = 0;

private:
    UWORD mHolderConnectionId = INVALID_HANDLE;
    UWORD mHolderHandle = INVALID_HANDLE;
    bool mFound = false;
};

// Reads and writes the network settings of the controller selected in the remote controller
// device manager form. The form checks the typed addresses; a text that is no IPv4 address
// goes out as 0.
class cIPCtlrUINetworkSettingsManager : public QObject, public cIPCtlrHolderClient
{
    Q_OBJECT

public:
    static constexpr UWORD kSetNetworkSettingsMethod = 0x102;
    static constexpr UWORD kSelectDeviceMethod = 0x103;

    cIPCtlrUINetworkSettingsManager(const char* name, const char* holderPath);
    ~cIPCtlrUINetworkSettingsManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    bool SetSelectedDevice(eIPControllerManagerType type, UBYTE slot);
    // Stores the settings, and sends them once the holder is found.
    bool SetNetworkSettings(bool dhcp, const QString& address, const QString& mask, const QString& gateway);
    void StoreNetworkSettings(const cKVNetMessage& answer);

    // The selected unit's settings as last received or sent, the addresses as dotted texts.
    bool GetDHCPEnabled() const;
    QString GetIPAddress() const;
    QString GetSubnetMask() const;
    QString GetGateway() const;

Q_SIGNALS:
    void UpdateNetworkSettings(bool DHCPEnabled, QString IPAddress, QString SubnetMask, QString DefaultGateway);

private:
    bool mDHCP = false;
    ULONG mAddress = 0;
    ULONG mMask = 0;
    ULONG mGateway = 0;
};

// Reads and writes the unit name of the controller selected in the device manager form; a name
// goes out and is kept as the unit keeps it, at most 16 characters.
class cIPCtlrUnitNameNetObject : public QObject, public cIPCtlrHolderClient
{
    Q_OBJECT

public:
    static constexpr UWORD kSetUnitNameMethod = 0x104;
    static constexpr UWORD kSelectDeviceMethod = 0x105;
    static constexpr int kUnitNameLength = 16;

    cIPCtlrUnitNameNetObject(const char* name, const char* holderPath);
    ~cIPCtlrUnitNameNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    bool SetSelectedDevice(eIPControllerManagerType type, UBYTE slot);
    bool SetUnitName(const QString& name);
    void StoreUnitName(const cKVNetMessage& answer);
    // The selected unit's name as last answered.
    QString GetUnitName() const;

Q_SIGNALS:
    void UnitNameChanged(QString UnitName);

private:
    char mUnitName[kUnitNameLength + 1] = {};
};
