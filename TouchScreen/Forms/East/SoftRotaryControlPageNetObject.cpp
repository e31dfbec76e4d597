#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

cSoftRotaryControlPageNetObject::cSoftRotaryControlPageNetObject(iSoftRotaryControlPageNetObjectParent* parent,
                                                                 const char* name)
    : cNetObject(name, 1, true, false)
    , mParent(parent)
{
}

cSoftRotaryControlPageNetObject::~cSoftRotaryControlPageNetObject()
{
    Unregister();
}

UWORD cSoftRotaryControlPageNetObject::SourceParameterFor(eTouchScreenType type, UBYTE pageIndex)
{
    const bool settings = type == TOUCH_SCREEN_SETTINGS || type == TOUCH_SCREEN_EXTERNAL;
    return UWORD((settings ? 0x1003 : 0x1000) + pageIndex);
}

void cSoftRotaryControlPageNetObject::CreateAssignments(const char* sourceObject, UWORD sourceParam, UBYTE remove)
{
    mSourceParam = sourceParam;
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: no system builder to link the page", GetName());
        return;
    }
    builder->AddLinkCommandToList(CreateLinkingCommand(sourceObject, sourceParam, GetName(), kPage, true, remove, 1),
                                  true);
}

void cSoftRotaryControlPageNetObject::SendSoftPage(const sSoftControlPage& page)
{
    cMessagesPollLocker lock;
    mPendingPage = page;
    mSendPending = true;
    WakeForTicks();
}

void cSoftRotaryControlPageNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kPage) {
        StorePage(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSoftRotaryControlPageNetObject::StorePage(const cKVNetMessage& message)
{
    // A page the east panel cannot show is refused whole: the blocks keep the page they show.
    sSoftControlPage page;
    UWORD offset = 0;
    if (!GetSoftControlBlockFromMessage(message, offset, page.TopBlock) ||
        !GetSoftControlBlockFromMessage(message, offset, page.BottomBlock)) {
        DebugErrTrace(TRACE_HERE, "%s: refused a page of %u bytes", GetName(), unsigned(message.GetLength()));
        return;
    }
    mCurrentPage = page;
    if (mParent != nullptr)
        mParent->PageUpdated(mSourceParam);
}

void cSoftRotaryControlPageNetObject::ActionTick()
{
    if (!mSendPending) {
        RestFromTicks();
        return;
    }
    mSendPending = false;
    if (mPendingPage == mCurrentPage)
        return;
    mCurrentPage = mPendingPage;
    PrepareOwnParameterMessage(kPage, sSoftControlPage::kMessageLength);
    UWORD offset = 0;
    PutSoftControlBlockInMessage(mMessage, offset, mCurrentPage.TopBlock);
    PutSoftControlBlockInMessage(mMessage, offset, mCurrentPage.BottomBlock);
    InformOtherObjects(mMessage);
}
