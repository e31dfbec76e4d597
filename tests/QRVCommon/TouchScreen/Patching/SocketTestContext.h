#pragma once

#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"

#include <QString>

#include <map>
#include <string>

// The UI managers as the sockets see them, installed for one test: fixed prefixes and channels
// stood in for by test owners of patch points. The sockets only hand a channel back to the context, so a
// stand-in owner's address serves as the channel.
class cSocketTestContext : public cSocketContext
{
public:
    struct sChannel
    {
        QString mTypeName;
        QString mNumber;
        bool mStereo = false;
        QString mInputSource;
    };

    cSocketTestContext()
    {
        SetSurfacePrefix("Desk/");
        Install(this);
    }
    ~cSocketTestContext() override { Install(nullptr); }

    const char* GetRackPrefix() const override { return mRackPrefix.c_str(); }
    bool IsVirtualSoundCheckInRange(int socketIndex) const override { return socketIndex < mVirtualSoundCheckRange; }

    // The parents added are test parents, not channels: the channel handed out is the parent's
    // address as a handle, never a cChannel to reach into, and Find turns it back.
    cChannel* ChannelOf(cAudioReceivePointParent* parent) const override
    {
        return mChannels.count(parent) != 0 ? static_cast<cChannel*>(static_cast<void*>(parent)) : nullptr;
    }
    cChannel* ChannelOf(cAudioSendPointParent*) const override { return nullptr; }
    QString ChannelTypeName(cChannel* channel) const override { return Find(channel).mTypeName; }
    QString ChannelNumberString(cChannel* channel) const override { return Find(channel).mNumber; }
    bool IsChannelStereo(cChannel* channel) const override { return Find(channel).mStereo; }
    QString ChannelInputSourceDescription(cChannel* channel) const override { return Find(channel).mInputSource; }

    void AddChannel(cAudioReceivePointParent* owner, const sChannel& channel) { mChannels[owner] = channel; }

    int mVirtualSoundCheckRange = 0;
    // A remote unit's prefix by default; "" for links to objects in this process.
    std::string mRackPrefix = "Rack/";

private:
    const sChannel& Find(cChannel* channel) const
    {
        return mChannels.at(static_cast<cAudioReceivePointParent*>(static_cast<void*>(channel)));
    }

    std::map<cAudioReceivePointParent*, sChannel> mChannels;
};
