#include "TouchScreen/Forms/Setup/Config/UIExternalScreenNetObject.h"

cUIExternalScreenNetObject::cUIExternalScreenNetObject(QObject* parent)
    : QObject(parent)
{
}

cUIExternalScreenNetObject::~cUIExternalScreenNetObject() = default;

UBYTE cUIExternalScreenNetObject::GetViewportOffset() const
{
    const std::lock_guard<std::mutex> lock(mMutex);
    return mViewportOffset;
}

UBYTE cUIExternalScreenNetObject::GetExternalAppType() const
{
    const std::lock_guard<std::mutex> lock(mMutex);
    return mAppType;
}

void cUIExternalScreenNetObject::SetViewportOffsetAndAppType(UBYTE viewportOffset, UBYTE appType)
{
    bool offsetChanged = false;
    bool appChanged = false;
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        offsetChanged = mViewportOffset != viewportOffset;
        appChanged = mAppType != appType;
        mViewportOffset = viewportOffset;
        mAppType = appType;
    }
    if (offsetChanged)
        Q_EMIT ViewportOffsetChanged();
    if (appChanged)
        Q_EMIT ExternalAppTypeChanged();
}

#include "moc_UIExternalScreenNetObject.cpp"
