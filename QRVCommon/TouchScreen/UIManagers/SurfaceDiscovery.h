#pragma once

#include <QMutex>
#include <QObject>

class cApplicationSurfaceInterface;
class cSurfaceDiscoveryObject;

// The process-wide holder of the touch screen's surface discovery object, through which the user
// interface learns the surface's prefix, state and rack. Instance and DeleteInstance may be
// called from any thread.
class cSurfaceDiscovery : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Surface Discovery Object";

    static cSurfaceDiscovery* Instance();
    static void DeleteInstance();

    // Replaces the discovery object, under the messages-poll lock, with one for that host (""
    // for the surface in this process), which starts its enquiry at once.
    void Connect(const char* hostName, cApplicationSurfaceInterface* application);
    // Null before the first Connect.
    cSurfaceDiscoveryObject* GetSurfaceDiscoveryObject() const { return mDiscoveryObject; }

private:
    cSurfaceDiscovery() = default;
    ~cSurfaceDiscovery() override;

    static QMutex mSingletonMutex;
    cSurfaceDiscoveryObject* mDiscoveryObject = nullptr;
};
