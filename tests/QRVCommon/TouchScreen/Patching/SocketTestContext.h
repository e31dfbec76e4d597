#pragma once

#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"

#include <QString>

#include <array>
#include <map>
#include <string>

// The UI managers as the sockets see them, installed for one test: fixed prefixes, a card per
// option-card port (none by default, which counts as an expander link), and channels stood in
// for by test owners of patch points. The sockets only hand a channel back to the context, so a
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
    bool IsIOPortCardQSnake(UBYTE port) const override { return port >= mExpanderCard.size() || mExpanderCard[port]; }
    bool IsVirtualSoundCheckInRange(int socketIndex) const override { return socketIndex < mVirtualSoundCheckRange; }

    cChannel* ChannelOf(cAudioReceivePointParent* parent) const override
    {
        return mChannels.count(parent) != 0 ? reinterpret_cast<cChannel*>(parent) : nullptr;
    }
    cChannel* ChannelOf(cAudioSendPointParent*) const override { return nullptr; }
    QString ChannelTypeName(cChannel* channel) const override { return Find(channel).mTypeName; }
    QString ChannelNumberString(cChannel* channel) const override { return Find(channel).mNumber; }
    bool IsChannelStereo(cChannel* channel) const override { return Find(channel).mStereo; }
    QString ChannelInputSourceDescription(cChannel* channel) const override { return Find(channel).mInputSource; }

    void SetCard(UBYTE port, bool expander) { mExpanderCard[port] = expander; }
    void AddChannel(cAudioReceivePointParent* owner, const sChannel& channel) { mChannels[owner] = channel; }

    int mVirtualSoundCheckRange = 0;
    // A remote unit's prefix by default; "" for links to objects in this process.
    std::string mRackPrefix = "Rack/";

private:
    const sChannel& Find(cChannel* channel) const
    {
        return mChannels.at(reinterpret_cast<cAudioReceivePointParent*>(channel));
    }

    std::array<bool, 6> mExpanderCard{{true, true, true, true, true, true}};
    std::map<cAudioReceivePointParent*, sChannel> mChannels;
};
