#include "TouchScreen/Forms/Metering/MixMeteringForm.h"

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Metering/MeterStripRows.h"

namespace {

QList<cChannel*> MixChannels()
{
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    return channels != nullptr ? MeterStripRows::MixMeterChannels(*channels) : QList<cChannel*>();
}

// The page's few rows come at once: the range asked for is always all of them.
int AddMixStrips(cStripLayoutManager* strips, cFormBase& page, cMeteringSourcesSlaveQObject* sources, int, int)
{
    const QList<cChannel*> mixes = MixChannels();
    MeterStripRows::AddMixStrips(strips, mixes, page, sources);
    return mixes.size();
}

const cStripMeteringPage::sKind kMixPage = {"MixMeters",
                                            "MixMeteringForm",
                                            "Mix",
                                            cMeteringSourcesSlaveQObject::LOCATION_MIX,
                                            "MixMeterStrips",
                                            MeterStripRows::kStripsPerRow,
                                            &MixChannels,
                                            &AddMixStrips,
                                            MeterStripRows::kStripsPerRow,
                                            0,
                                            nullptr,
                                            nullptr};

} // namespace

cMixMeteringForm::cMixMeteringForm(const cControlData& controlData, QWidget* parent)
    : cStripMeteringPage(controlData, parent, kMixPage)
{
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMixMeteringForm::MixerConfigurationChanged);
}

cMixMeteringForm::~cMixMeteringForm() = default;

void cMixMeteringForm::MixerConfigurationChanged()
{
    RebuildStrips();
}

#include "moc_MixMeteringForm.cpp"
