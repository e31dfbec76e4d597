#include "TouchScreen/Forms/Home/StatusMessage.h"

cStatusMessage::cStatusMessage(const QString& text, eDeviceStatus state, eScreenState screenState, cStatus* owner,
                               bool isB, bool dismissable)
    : cStatus(text, state, screenState, owner, true)
    , mOwner(owner)
    , mIsB(isB)
    , mDismissable(dismissable)
{
}

cStatusMessage::~cStatusMessage() = default;

void cStatusMessage::dismiss()
{
    if (!mDismissable || mOwner == nullptr)
        return;
    if (mIsB && mOwner->Dismissed(true))
        return;
    mOwner->Dismissed(false);
}

#include "moc_StatusMessage.cpp"
