#include "TouchScreen/Forms/Metering/InputMeteringForm.h"

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Metering/MeterStripRows.h"

namespace {

QList<cChannel*> VisibleInputs()
{
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    return channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel*>();
}

int AddInputStrips(cStripLayoutManager* strips, cFormBase& page, cMeteringSourcesSlaveQObject* sources)
{
    return MeterStripRows::AddInputStrips(strips, VisibleInputs(), page, sources);
}

const cStripMeteringPage::sKind kInputPage = {"InputMeters",
                                              "InputMeteringForm",
                                              "Input",
                                              cMeteringSourcesSlaveQObject::LOCATION_INPUT,
                                              "InputMeterStrips",
                                              MeterStripRows::kInputSlotsPerRow,
                                              &AddInputStrips};

} // namespace

cInputMeteringForm::cInputMeteringForm(const cControlData& controlData, QWidget* parent)
    : cStripMeteringPage(controlData, parent, kInputPage)
{
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::InputConfigurationChanged, this,
            &cInputMeteringForm::InputConfigurationChanged);
}

cInputMeteringForm::~cInputMeteringForm() = default;

void cInputMeteringForm::InputConfigurationChanged()
{
    RebuildStrips();
}

#include "moc_InputMeteringForm.cpp"
