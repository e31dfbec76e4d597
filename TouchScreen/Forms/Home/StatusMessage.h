#pragma once

#include "TouchScreen/Forms/Home/Status.h"

// A short text on a node with a state of its own (an error or a piece of news) that the user can
// acknowledge. A message of a status line belongs to one side of it: acknowledging it, where the
// message may be dismissed, returns that side to unknown until the next report.
class cStatusMessage : public cStatus
{
    Q_OBJECT

public:
    cStatusMessage(const QString& text, eDeviceStatus state, eScreenState screenState, cStatus* owner, bool isB,
                   bool dismissable);
    ~cStatusMessage() override;

    cStatus* GetOwner() const { return mOwner; }
    bool IsB() const { return mIsB; }
    bool IsDismissable() const { return mDismissable; }

    // Called once the message has left its node's list.
    void dismiss();

private:
    cStatus* mOwner;
    bool mIsB;
    bool mDismissable;
};

Q_DECLARE_METATYPE(cStatusMessage*)
