#include "TouchScreen/Forms/Processing/Overview/GEQOverviewForm.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidget.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewBlock.h"

#include <vector>

using namespace OverviewBlock;

namespace {

// Only mixes have a graphic EQ, and one overview shows them.
const QString kGEQPrefix = QStringLiteral("Mix Overview");
constexpr const char* kTypeDriverName = "GEQ Overview Type Driver";
constexpr UBYTE kGEQBands = 28;
constexpr UWORD kFirstBand = 0x106E;
constexpr UWORD kBypass = 0x108A;
constexpr UWORD kType = 0x108B;
constexpr UWORD kGEQOutputLeftPoint = 0x1CCF;
constexpr UWORD kGEQOutputRightPoint = 0x1CD0;

} // namespace

cGEQOverviewForm::cGEQOverviewForm(QWidget* parent)
    : QWidget(parent)
    , cGraphicEQTypeDriver(kTypeDriverName, 1, false, false)
{
    setObjectName(QStringLiteral("GEQOverviewForm"));
    setFixedSize(320, 267);
    mPanel = TitledPanel(this, size(), Common("GEQ"));

    const QByteArray widgetName = Name(kGEQPrefix, "%s GEQ Widget");
    mGEQWidget = new cGraphicEQWidget(cControlData(), mPanel);
    mGEQWidget->setGeometry(14, 84, 278, 130);
    mGEQWidget->Init(widgetName.constData(), kGEQBands, QStringLiteral("BACK_IN_BLACK_OVERVIEW_FADER"), false);
    mGEQWidget->setObjectName(QStringLiteral("GEQWidget"));
    mGEQWidget->setEnabled(false);

    mOutputMeter = new cStereoReadyMeterContainer(mPanel);
    mOutputMeter->setGeometry(295, 84, 11, 130);
    mOutputMeter->Init(-12288, 0);
    mOutputMeterDriver = new cStereoReadyMeterDriverWrapper(mOutputMeter, Name(kGEQPrefix, "%s GEQ Out Meter").constData());
    mOutputMeter->setObjectName(QStringLiteral("OutputMeter"));

    CopyPasteResetFrame(mPanel, GEQ_TARGET, mGEQWidget->geometry(), PaletteHighlight(this));
    ListenFrame(mPanel, cUIListenManager::MONITOR_GEQ, mGEQWidget->geometry());

    // The bands' fader objects are named by the widget.
    QByteArray faders[kGEQBands];
    std::vector<sSelectorLink> links;
    links.reserve(kGEQBands + 2);
    for (UBYTE band = 0; band < kGEQBands; ++band) {
        const char* fader = mGEQWidget->GetBandFaderNetObjectName(band);
        faders[band] = fader != nullptr ? QByteArray(fader) : QByteArray();
        if (!faders[band].isEmpty())
            links.push_back({UWORD(kFirstBand + band), &faders[band], 0x1000, true});
    }
    const QByteArray typeDriver(kTypeDriverName);
    links.push_back({kBypass, &widgetName, 0x1000, false});
    links.push_back({kType, &typeDriver, P_GEQ_TYPE, true});
    LinkFromSelector(links.data(), links.size());
    mOutputMeterDriver->Link(cGUIMeteringUtility::kMeteringRepeater, kGEQOutputLeftPoint, kGEQOutputRightPoint, 0, true);

    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cGEQOverviewForm::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
}

cGEQOverviewForm::~cGEQOverviewForm()
{
    cMessagesPollLocker lock;
    Unregister();
}

void cGEQOverviewForm::NewGEQType(eGEQType type)
{
    // The widget carries a restyle from another thread over to the GUI thread.
    mGEQWidget->SetStyle(GetOverviewFaderStyleFromGEQType(type));
}

void cGEQOverviewForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || !channel->HasGEQ())
        return;
    mChannel = channel;
    mOutputMeterDriver->SetStereo(channel->IsStereo());
}

#include "moc_GEQOverviewForm.cpp"
