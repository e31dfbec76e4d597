#include "QRVQtGUIComponents/UIPointTextSource.h"

#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"

namespace {

cUINameColourManager* NameColourManager()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetNameColourManager() : nullptr;
}

} // namespace

void cUIPointTextSource::Install()
{
    static cUIPointTextSource source;
    cPointTextSource::Install(&source);
}

QString cUIPointTextSource::GetName(const sChannelStripKey& key) const
{
    const cUINameColourManager* names = NameColourManager();
    return names != nullptr ? names->GetName(key) : QString();
}

void cUIPointTextSource::ListenToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key)
{
    cUINameColourManager* names = NameColourManager();
    mListenedNames.store(names, std::memory_order_release);
    if (names != nullptr)
        names->ListenToNameChanges(listener, key);
}

void cUIPointTextSource::StopListeningToNameChanges(cNameChangeListener* listener, const sChannelStripKey& key)
{
    if (cUINameColourManager* names = mListenedNames.load(std::memory_order_acquire))
        names->StopListeningToNameChanges(listener, key);
}

QString cUIPointTextSource::GetChannelTypeFullName(eChannelStripType type, bool withPrefix) const
{
    return cProjectUIUtility::GetChannelTypeFullName(type, withPrefix);
}

QString cUIPointTextSource::GetChannelTypeShortName(eChannelStripType type, bool withPrefix) const
{
    return cProjectUIUtility::GetChannelTypeShortName(type, withPrefix);
}

QString cUIPointTextSource::GetChannelTypeShortStereoPrefix() const
{
    return cProjectUIUtility::GetChannelTypeShortStereoPrefix();
}

QString cUIPointTextSource::GetStereoSideSuffix(bool isStereo, bool isLeft) const
{
    return cProjectUIUtility::GetStereoSideSuffix(isStereo, isLeft);
}

QString cUIPointTextSource::GetStereoSideShortSuffix(bool isStereo, bool isLeft) const
{
    return cProjectUIUtility::GetStereoSideShortSuffix(isStereo, isLeft);
}

QString cUIPointTextSource::GetMainChannelAudioDescription(UBYTE main) const
{
    return cProjectUIUtility::GetMainChannelAudioDescription(main);
}

QString cUIPointTextSource::GetMainChannelTypeDescription(UBYTE main) const
{
    return cProjectUIUtility::GetMainChannelTypeDescription(main);
}

bool cUIPointTextSource::GetVeloxConnection(eVeloxConnection& connection) const
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cSocketProxyManager* proxies = holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
    if (proxies == nullptr)
        return false;
    connection = proxies->GetVeloxConnection();
    return true;
}
