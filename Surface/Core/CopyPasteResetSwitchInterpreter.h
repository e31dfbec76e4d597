#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/CopyPasteResetTypes.h"

class cSurfaceHardwareDiscoveryBase;

// "Copy Paste Reset Switch Interpreter": turns the surface's Copy, Paste and Reset keys, held
// while a strip's Sel or Mix key is pressed, into requests to the copy, paste and reset manager,
// and tells the touch screen which task is pending (0x1018) so that it can offer its targets.
class cCopyPasteResetSwitchInterpreter : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Copy Paste Reset Switch Interpreter";
    static constexpr UWORD kCopyKeyParameter = 0x1003;
    static constexpr UWORD kPasteKeyParameter = 0x1004;
    static constexpr UWORD kResetKeyParameter = 0x1005;
    static constexpr UWORD kChannelSelParameter = 0x1015;
    static constexpr UWORD kChannelMixParameter = 0x1016;
    static constexpr UWORD kSelectedChannelParameter = 0x1017;
    static constexpr UWORD kTaskPendingParameter = 0x1018;
    static constexpr UWORD kCustomTaskParameter = 0x101A;

    // The banks' switchers it listens to are those of the surface's bank list.
    explicit cCopyPasteResetSwitchInterpreter(const cSurfaceHardwareDiscoveryBase& hardware);
    ~cCopyPasteResetSwitchInterpreter() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // A key of a single target: while the key reads pressed and a channel is selected, the
    // pending task is asked for that target of the selected channel.
    void TargetSwitchMessage(const cKVNetMessage& message, eCopyPasteResetTarget target);

    eCopyPasteResetTask GetPendingTask() const { return mPendingTask; }
    sChannelStripKey GetSelectedChannel() const { return {mSelectedChannelType, mSelectedChannelNumber}; }

private:
    void CreateAssignments(const cSurfaceHardwareDiscoveryBase& hardware);
    void CopyPasteResetSwitchMessage(const cKVNetMessage& message, eCopyPasteResetTask task);
    void SendTaskPending(eCopyPasteResetTask task);
    void ChannelSelMessage(const cKVNetMessage& message);
    void ChannelMixMessage(const cKVNetMessage& message);
    void SelectedChannelMessage(const cKVNetMessage& message);
    void CustomTaskRequestMessage(const cKVNetMessage& message);
    void SendCopyPasteResetCommand(eCopyPasteResetTask task, eCopyPasteResetTarget target, const sChannelStripKey& key);

    eCopyPasteResetTask mPendingTask = NO_TASK;
    eChannelStripType mSelectedChannelType = CST_NONE;
    UBYTE mSelectedChannelNumber = 0;
};
