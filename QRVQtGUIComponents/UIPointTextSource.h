#pragma once

#include "QRVCommon/TouchScreen/Patching/PointTextSource.h"

#include <atomic>

class cUINameColourManager;

// The touch screen's text source of the patch points: the strips' names from the UI manager
// holder's name and colour client, the words from the project's UI utility and the topology
// from the holder's socket proxy manager, each looked up at the moment of use.
class cUIPointTextSource : public cPointTextSource
{
public:
    // Installs the process's one source; call before the point manager is made.
    static void Install();

    QString GetName(const sChannelStripKey& key) const override;
    void ListenToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key) override;
    void StopListeningToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key) override;
    QString GetChannelTypeFullName(eChannelStripType type, bool withPrefix) const override;
    QString GetChannelTypeShortName(eChannelStripType type, bool withPrefix) const override;
    QString GetChannelTypeShortStereoPrefix() const override;
    QString GetStereoSideSuffix(bool isStereo, bool isLeft) const override;
    QString GetStereoSideShortSuffix(bool isStereo, bool isLeft) const override;
    QString GetMainChannelAudioDescription(UBYTE main) const override;
    QString GetMainChannelTypeDescription(UBYTE main) const override;
    bool GetVeloxConnection(eVeloxConnection& connection) const override;

private:
    std::atomic<cUINameColourManager*> mListenedNames{nullptr};
};
