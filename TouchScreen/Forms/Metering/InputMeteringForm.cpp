#include "TouchScreen/Forms/Metering/InputMeteringForm.h"

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "TouchScreen/Forms/Metering/MeterStripRows.h"
#include "TouchScreen/Forms/Metering/MeterStripStyle.h"

namespace {

QList<cChannel*> VisibleInputs()
{
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    return channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel*>();
}

int AddInputStrips(cStripLayoutManager* strips, cFormBase& page, cMeteringSourcesSlaveQObject* sources, int first,
                   int last)
{
    const QList<cChannel*> inputs = VisibleInputs();
    MeterStripRows::AddInputStrips(strips, inputs, page, sources, first, last);
    return inputs.size();
}

cChannelStripWidget* MakeInputStrip(cChannel* input, int index, cFormBase& page, cMeteringSourcesSlaveQObject* sources)
{
    return MeterStripRows::MakeInputStrip(input, index, page, sources, MeterStripStyle());
}

// The scroll area shows 507 of the page's 557 design pixels, its frame's margins the rest: the
// first two rows.
constexpr int kRowsInView = (507 + MeterStripRows::kRowHeight - 1) / MeterStripRows::kRowHeight;

const cStripMeteringPage::sKind kInputPage = {"InputMeters",
                                              "InputMeteringForm",
                                              "Input",
                                              cMeteringSourcesSlaveQObject::LOCATION_INPUT,
                                              "InputMeterStrips",
                                              MeterStripRows::kInputSlotsPerRow,
                                              &VisibleInputs,
                                              &AddInputStrips,
                                              MeterStripRows::kStripsPerRow,
                                              kRowsInView,
                                              &MakeInputStrip,
                                              &MeterStripRows::PlaceInputStrips};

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
