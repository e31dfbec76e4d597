#pragma once

#include "KVNet/Core/SeekObject.h"

#include <QObject>

#include <mutex>

// Which part of the touch-screen picture the external screen mirrors: 0, 1024 or 2048 pixels in.
enum eViewPortOffset : UBYTE {
    VIEWPORT_OFFSET_LEFT = 0,
    VIEWPORT_OFFSET_RIGHT = 1,
    VIEWPORT_OFFSET_OTHER = 2,
};

// The screen area the external screen's own application shows, in the set-up form's order.
enum eExternalAppType : UBYTE {
    EXTERNAL_APP_METERING = 0,
    EXTERNAL_APP_FX,
    EXTERNAL_APP_IO,
    EXTERNAL_APP_SCENES,
    EXTERNAL_APP_GANGING,
    EXTERNAL_APP_KORVO,
    EXTERNAL_APP_SURFACE,
    EXTERNAL_APP_UTILITY,
    EXTERNAL_APP_ROUTING,
};

// The touch screen's copy of the surface's "External Screen Settings": the viewport offset and
// the external application type, readable from any thread, changed by the external screen set-up
// form and sent on to the surface, which keeps them in its files. Values the surface reports out
// of range are traced and taken as 0.
class cUIExternalScreenNetObject : public QObject, public cSeekObject
{
    Q_OBJECT

public:
    static constexpr const char* kSurfaceObjectName = "External Screen Settings";
    static constexpr UWORD kSettingsParam = 0x1000;
    static constexpr UWORD kRefreshViewportCommand = 0x100;
    static constexpr UBYTE kHighestOffset = VIEWPORT_OFFSET_OTHER;
    static constexpr UBYTE kHighestAppType = EXTERNAL_APP_ROUTING;

    cUIExternalScreenNetObject(const char* name, QObject* parent);
    ~cUIExternalScreenNetObject() override;

    // Looks up the surface's object and links the settings both ways, synchronised, so that the
    // surface answers with its current pair. Once, under the messages-poll lock.
    void CreateStaticAssignments();

    eViewPortOffset GetViewportOffset() const;
    eExternalAppType GetExternalAppType() const;
    // Stores what differs, emits for it and sends the whole pair; an unchanged pair does nothing.
    void SetViewportOffsetAndAppType(eViewPortOffset offset, eExternalAppType appType);
    // Asks the surface to apply the viewport again; nothing before the surface object is found.
    void UpdateViewport();

    bool IsSurfaceObjectFound() const;

    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

Q_SIGNALS:
    void ViewportOffsetChanged();
    void ExternalAppTypeChanged();
    void ExternalScreenSettingsChanged();
    void VgaHotplugScriptComplete();

private:
    void ReceiveSettings(const cKVNetMessage& message);
    // Each stores the value under the lock and says whether it changed; no signal under the lock.
    bool StoreOffset(eViewPortOffset offset);
    bool StoreAppType(eExternalAppType appType);

    mutable std::mutex mSettingsMutex;
    bool mFound = false;
    UWORD mSurfaceConnectionId = 0xFFFF;
    UWORD mSurfaceHandle = 0xFFFF;
    eViewPortOffset mViewportOffset = VIEWPORT_OFFSET_LEFT;
    eExternalAppType mExternalAppType = EXTERNAL_APP_METERING;
};
