#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/East/SoftControlBlock.h"

// Told when a soft rotary page object has received a page; called on the syscall thread.
class iSoftRotaryControlPageNetObjectParent
{
public:
    virtual ~iSoftRotaryControlPageNetObjectParent() = default;
    virtual void PageUpdated(UWORD sourceParam) = 0;
};

// The touch screen's mirror of one soft rotary page of the surface's "Soft Rotaries Control
// Manager": it receives the page whenever the surface changes it, and sends a page its owner
// wants stored at the next tick.
class cSoftRotaryControlPageNetObject : public cNetObject
{
public:
    static constexpr UWORD kPage = 0x1000;
    static constexpr const char* kManagerFormat = "%sSoft Rotaries Control Manager";

    cSoftRotaryControlPageNetObject(iSoftRotaryControlPageNetObjectParent* parent, const char* name);
    ~cSoftRotaryControlPageNetObject() override;

    // The surface manager's parameter of page pageIndex (0 to 2) of a screen of that type.
    static UWORD SourceParameterFor(eTouchScreenType type, UBYTE pageIndex);

    // Links the source parameter of the named object with the page, both ways and synchronised.
    void CreateAssignments(const char* sourceObject, UWORD sourceParam, UBYTE remove);

    // Takes the page to send at the next tick; a later call before it replaces it.
    void SendSoftPage(const sSoftControlPage& page);

    // The page last received or sent. Take the messages-poll lock around it on the GUI thread.
    const sSoftControlPage& GetCurrentPage() const { return mCurrentPage; }
    UWORD GetSourceParam() const { return mSourceParam; }

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

private:
    void StorePage(const cKVNetMessage& message);

    iSoftRotaryControlPageNetObjectParent* mParent;
    sSoftControlPage mCurrentPage;
    sSoftControlPage mPendingPage;
    bool mSendPending = false;
    UWORD mSourceParam = 0;
};
