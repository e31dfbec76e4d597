#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QObject>

#include <mutex>

// What an external (VGA) screen attached to the surface shows, as the UI knows it: the viewport
// offset (mirror the left or the right touch screen, or another view) and, for another view, the
// application area. The values may be set from any thread; the change signals then reach the GUI
// thread's receivers queued.
class cUIExternalScreenNetObject : public QObject
{
    Q_OBJECT

public:
    explicit cUIExternalScreenNetObject(QObject* parent = nullptr);
    ~cUIExternalScreenNetObject() override;

    UBYTE GetViewportOffset() const;
    UBYTE GetExternalAppType() const;
    // Stores both values and tells each change.
    void SetViewportOffsetAndAppType(UBYTE viewportOffset, UBYTE appType);

Q_SIGNALS:
    void ViewportOffsetChanged();
    void ExternalAppTypeChanged();

private:
    mutable std::mutex mMutex;
    UBYTE mViewportOffset = 0;
    UBYTE mAppType = 0;
};
