#include "QRVCommon/TouchScreen/Patching/PointTextSource.h"

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"

#include <atomic>

namespace {

class cEmptyPointTextSource : public cPointTextSource
{
public:
    QString GetName(const sChannelStripKey&) const override { return QString(); }
    void ListenToNameChanges(cNameChangeListener*, const sChannelStripKey&) override {}
    void StopListeningToNameChanges(cNameChangeListener*, const sChannelStripKey&) override {}
    QString GetChannelTypeFullName(eChannelStripType, bool) const override { return QString(); }
    QString GetChannelTypeShortName(eChannelStripType, bool) const override { return QString(); }
    QString GetChannelTypeShortStereoPrefix() const override { return QString(); }
    QString GetStereoSideSuffix(bool, bool) const override { return QString(); }
    QString GetStereoSideShortSuffix(bool, bool) const override { return QString(); }
    QString GetMainChannelAudioDescription(UBYTE) const override { return QString(); }
    QString GetMainChannelTypeDescription(UBYTE) const override { return QString(); }
    bool GetVeloxConnection(eVeloxConnection&) const override { return false; }
};

cEmptyPointTextSource gEmptySource;
std::atomic<cPointTextSource*> gInstalled{nullptr};

} // namespace

void cPointTextSource::Install(cPointTextSource* source)
{
    gInstalled.store(source, std::memory_order_release);
}

cPointTextSource& cPointTextSource::Installed()
{
    cPointTextSource* source = gInstalled.load(std::memory_order_acquire);
    return source != nullptr ? *source : gEmptySource;
}

bool cPointTextSource::IsLinkTopology(eVeloxConnection connection)
{
    eVeloxConnection current = VELOX_CONNECTION_NONE;
    return !Installed().GetVeloxConnection(current) || current == connection;
}

bool cPointTextSource::IsInputPairStereo(UWORD input)
{
    const cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    const UWORD pair = UWORD(input / 2);
    return rack != nullptr && pair < NUMBER_OF_INPUT_PAIRS && rack->GetInputConfiguration().mIsStereo[pair] != 0;
}

void cPointTextSource::MoveNameListener(cNameChangeListener* listener, const sChannelStripKey& from,
                                        const sChannelStripKey& to)
{
    cPointTextSource& source = Installed();
    if (from.mChannelStripType != CST_NONE)
        source.StopListeningToNameChanges(listener, from);
    if (to.mChannelStripType != CST_NONE)
        source.ListenToNameChanges(listener, to);
}

bool cPointTextSource::FollowStripKey(cNameChangeListener* listener, sChannelStripKey& stored,
                                      const sChannelStripKey& key)
{
    if (key == stored && key.mChannelStripType != CST_MAIN)
        return false;
    MoveNameListener(listener, stored, key);
    stored = key;
    return true;
}
