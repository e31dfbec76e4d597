#pragma once

#include "QRVCommon/NameChangeListener.h"
#include "QRVCommon/TouchScreen/Patching/PointTextSource.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// The patch points' text source for tests and benchmarks: the project's own words, names and
// name listeners kept here, and a topology that is unknown until one is set. Installed for its
// lifetime.
class cPointTextTestSource : public cPointTextSource
{
public:
    cPointTextTestSource() { cPointTextSource::Install(this); }
    ~cPointTextTestSource() override { cPointTextSource::Install(nullptr); }

    // Renames a strip and tells its listeners, as the name and colour client does.
    void Rename(const sChannelStripKey& key, const QString& name)
    {
        mNames[Index(key)] = name;
        const std::vector<cNameChangeListener*> listeners = mListeners[Index(key)];
        for (cNameChangeListener* listener : listeners)
            listener->NameChanged(key, name);
    }
    void SetVeloxConnection(eVeloxConnection connection)
    {
        mTopologyKnown = true;
        mConnection = connection;
    }
    size_t ListenerCount(const sChannelStripKey& key) const
    {
        const auto found = mListeners.find(Index(key));
        return found != mListeners.end() ? found->second.size() : 0;
    }

    QString GetName(const sChannelStripKey& key) const override
    {
        const auto found = mNames.find(Index(key));
        return found != mNames.end() ? found->second : QString();
    }
    void ListenToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key) override
    {
        mListeners[Index(key)].push_back(listener);
    }
    void StopListeningToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key) override
    {
        std::vector<cNameChangeListener*>& listeners = mListeners[Index(key)];
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }
    QString GetChannelTypeFullName(eChannelStripType type, bool withPrefix) const override
    {
        return cProjectUIUtility::GetChannelTypeFullName(type, withPrefix);
    }
    QString GetChannelTypeShortName(eChannelStripType type, bool withPrefix) const override
    {
        return cProjectUIUtility::GetChannelTypeShortName(type, withPrefix);
    }
    QString GetChannelTypeShortStereoPrefix() const override { return cProjectUIUtility::GetChannelTypeShortStereoPrefix(); }
    QString GetStereoSideSuffix(bool isStereo, bool isLeft) const override
    {
        return cProjectUIUtility::GetStereoSideSuffix(isStereo, isLeft);
    }
    QString GetStereoSideShortSuffix(bool isStereo, bool isLeft) const override
    {
        return cProjectUIUtility::GetStereoSideShortSuffix(isStereo, isLeft);
    }
    QString GetMainChannelAudioDescription(UBYTE main) const override
    {
        return cProjectUIUtility::GetMainChannelAudioDescription(main);
    }
    QString GetMainChannelTypeDescription(UBYTE main) const override
    {
        return cProjectUIUtility::GetMainChannelTypeDescription(main);
    }
    bool GetVeloxConnection(eVeloxConnection& connection) const override
    {
        connection = mConnection;
        return mTopologyKnown;
    }

private:
    static std::pair<int, int> Index(const sChannelStripKey& key)
    {
        return {int(key.mChannelStripType), int(key.mChannelStripTypeNumber)};
    }

    std::map<std::pair<int, int>, QString> mNames;
    std::map<std::pair<int, int>, std::vector<cNameChangeListener*>> mListeners;
    bool mTopologyKnown = false;
    eVeloxConnection mConnection = VELOX_CONNECTION_NONE;
};
