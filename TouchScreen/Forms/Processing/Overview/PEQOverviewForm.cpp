#include "TouchScreen/Forms/Processing/Overview/PEQOverviewForm.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewBlock.h"

#include <vector>

using namespace OverviewBlock;

namespace {

constexpr UWORD kPEQOutputLeftPoint = 7373;
constexpr UWORD kPEQOutputRightPoint = 7374;
constexpr int kPEQBands = 4;

} // namespace

cPEQOverviewForm::cPEQOverviewForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PEQOverviewForm"));
    setFixedSize(320, 267);
}

void cPEQOverviewForm::Init(const QString& prefix)
{
    mPanel = TitledPanel(this, size(), Common("PEQ"));

    const QByteArray peqName = Name(prefix, "%s PEQ Graph Widget");
    const QByteArray hpfName = Name(prefix, "%s HPF Graph Widget");
    const QByteArray lpfName = Name(prefix, "%s LPF Graph Widget");
    mGraph = new cParametricWidget(cControlData(), mPanel);
    mGraph->setGeometry(14, 84, 278, 130);
    mGraph->Init(peqName.constData(), PEQ_MODE_INPUT_CHANNEL, hpfName.constData(), lpfName.constData());
    mGraph->setObjectName(QStringLiteral("PEQGraph"));
    mGraph->SetFillSeparateCurves(false);
    for (cPFBand* filter : {mGraph->GetPreampHPFBand(), mGraph->GetPreampLPFBand()})
        if (filter != nullptr)
            filter->SetVisible(false);
    mGraph->DimMinorGridLines(true);
    mGraph->setEnabled(false);

    mOutputMeter = new cStereoReadyMeterContainer(mPanel);
    mOutputMeter->setGeometry(295, 84, 11, 130);
    mOutputMeter->Init(-12288, 0);
    mOutputMeterDriver = new cStereoReadyMeterDriverWrapper(mOutputMeter, Name(prefix, "%s PEQ Out Meter").constData());
    mOutputMeter->setObjectName(QStringLiteral("OutputMeter"));

    CopyPasteResetFrame(mPanel, CHANNEL_PEQ_TARGET, mGraph->geometry(), QColor(0, 0, 0, 0));
    ListenFrame(mPanel, cUIListenManager::MONITOR_PEQ, mGraph->geometry());

    std::vector<sSelectorLink> links = {
        {0x1004, &hpfName, 0x1001, false}, {0x1003, &hpfName, 0x1002, false}, {0x1005, &hpfName, 0x1003, false},
        {0x1007, &lpfName, 0x1000, false}, {0x1006, &lpfName, 0x1001, false},
    };
    for (int band = 0; band < kPEQBands; ++band) {
        const UWORD source = UWORD(0x1030 + 5 * band);
        links.push_back({source, &peqName, UWORD(0x1012 + band), true});
        links.push_back({UWORD(source + 1), &peqName, UWORD(0x100E + band), true});
        links.push_back({UWORD(source + 2), &peqName, UWORD(0x100A + band), true});
        links.push_back({UWORD(source + 3), &peqName, UWORD(0x1022 + band), false});
        links.push_back({UWORD(source + 4), &peqName, UWORD(0x101E + band), true});
    }
    links.push_back({0x1044, &peqName, 0x1005, true});
    links.push_back({0x1045, &peqName, 0x1016, true});
    links.push_back({0x1046, &peqName, 0x1019, true});
    LinkFromSelector(links.data(), links.size());
    mOutputMeterDriver->Link(cGUIMeteringUtility::kMeteringRepeater, kPEQOutputLeftPoint, kPEQOutputRightPoint, 0, true);

    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cPEQOverviewForm::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
}

void cPEQOverviewForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || !channel->HasPEQ())
        return;
    mChannel = channel;
    mOutputMeterDriver->SetStereo(channel->IsStereo());
}

#include "moc_PEQOverviewForm.cpp"
