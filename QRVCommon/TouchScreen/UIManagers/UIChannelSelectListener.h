#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"

#include <mutex>

class cUIManagerHolder;

// Mirrors the surface bank switcher manager's selected channel, mix channel, strip and spill
// channel into the UI manager holder, and sends a selection the user makes in the UI to the
// surface. Messages run on the syscall thread; SelectChannel on the caller's.
class cUIChannelSelectListener : public cNetObject
{
public:
    static constexpr const char* kObjectName = "UI Channel Select Listener";
    static constexpr const char* kSurfaceObjectName = "Bank Switcher Manager";
    enum eParameter : UWORD {
        P_SELECTED_CHANNEL = 0x1000,
        P_MIX_CHANNEL = 0x1001,
        P_SELECTED_STRIP = 0x1002,
        P_SPILL_CHANNEL = 0x1003,
    };

    // Null: the process's holder.
    explicit cUIChannelSelectListener(cUIManagerHolder* holder = nullptr);
    ~cUIChannelSelectListener() override;

    // Has the UI manager holder make both listeners when the initial enquiry completes.
    static void InstallInUIManagerHolder();

    // The user selected a channel: the surface is told, and the holder selects it at once
    // whether or not the surface answers.
    void SelectChannel(const sChannelStripKey& key);
    // The last channel selected through SelectChannel.
    sChannelStripKey GetSelectedKey() const;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    void CreateAssignments();
    cUIManagerHolder* Holder() const;

    cUIManagerHolder* mHolder;
    mutable std::mutex mSelectedKeyMutex;
    sChannelStripKey mSelectedKey;
};

// Turns the talkback state linked to it into the holder's talkback state.
class cUIChannelMapperListener : public cNetObject
{
public:
    static constexpr const char* kObjectName = "UI Channel Mapper Listener";
    static constexpr UWORD P_TALKBACK = 0x1000;

    explicit cUIChannelMapperListener(cUIManagerHolder* holder = nullptr);
    ~cUIChannelMapperListener() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    cUIManagerHolder* mHolder;
};
