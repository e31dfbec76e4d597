#pragma once

#include <QObject>

class cApplicationStageboxInterface;
class cStageBoxDiscoveryObject;

// The process-wide holder of the rack discovery object, through which the surface and the user
// interface learn the rack's prefix, configurations, unit type, sockets and jumpers. Instance and
// DeleteInstance may be called from any thread.
class cDiscovery : public QObject
{
    Q_OBJECT

public:
    static cDiscovery* Instance();
    static void DeleteInstance();

    // Replaces the discovery object, under the messages-poll lock, with a new one for that host
    // ("" for a rack in this process), which starts its enquiry at once.
    void Connect(const char* hostName, cApplicationStageboxInterface* application, bool wantChannelSelector);
    // Null before the first Connect.
    cStageBoxDiscoveryObject* GetStageBoxDiscoveryObject() const { return mDiscoveryObject; }

private:
    cDiscovery() = default;
    // Deletes the discovery object under the messages-poll lock.
    ~cDiscovery() override;

    cStageBoxDiscoveryObject* mDiscoveryObject = nullptr;
};
