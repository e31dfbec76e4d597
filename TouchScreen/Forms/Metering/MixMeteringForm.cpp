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

int AddMixStrips(cStripLayoutManager* strips, cFormBase& page, cMeteringSourcesSlaveQObject* sources)
{
    return MeterStripRows::AddMixStrips(strips, MixChannels(), page, sources);
}

const cStripMeteringPage::sKind kMixPage = {"MixMeters",
                                            "MixMeteringForm",
                                            "Mix",
                                            cMeteringSourcesSlaveQObject::LOCATION_MIX,
                                            "MixMeterStrips",
                                            MeterStripRows::kStripsPerRow,
                                            &AddMixStrips};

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
