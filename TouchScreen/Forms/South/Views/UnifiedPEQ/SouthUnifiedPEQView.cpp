#include "TouchScreen/Forms/South/Views/UnifiedPEQ/SouthUnifiedPEQView.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LabelledPEQWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueView.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthPEQGraphLinks.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace SouthPEQBands;

namespace {

// The four-band graph's driver parameters, one per band where it has one.
const sSouthPEQGraphLink kMultiBandLinks[] = {
    {kFrequencyRange, true, 0x1022, true, false, -1},
    {kFrequency, true, 0x100E, true, true, -1},
    {kWidth, true, 0x1012, true, true, -1},
    {kGain, true, 0x100A, true, true, -1},
    {kBandBypass, true, 0x101E, true, true, -1},
    {kPEQBypass, false, 0x1005, false, true, -1},
    {kLFType, false, 0x1016, false, false, 0},
    {kHFType, false, 0x1019, false, false, kBands - 1},
};

constexpr int kLabelledMode = 2;

const char* const kPanelNames[kBands] = {"mPEQPanelLF", "mPEQPanelLM", "mPEQPanelHM", "mPEQPanelHF"};
const char* const kSwitchNames[kBands] = {"mBandTypeSwitchLF", "mBandTypeSwitchLM", "mBandTypeSwitchHM",
                                          "mBandTypeSwitchHF"};

} // namespace

cSouthUnifiedPEQView::cSouthUnifiedPEQView(int viewNumber, const cSouthConfigDataBase& config, QWidget* parent)
    : cSquishableWidget(false, false, false, parent)
    , cSouthConfigurable(config)
    , mViewNumber(viewNumber)
{
    setObjectName(QStringLiteral("SouthUnifiedPEQView"));
    resize(1024, 164);
    auto* border = new QVBoxLayout(this);
    border->setSpacing(0);
    border->setContentsMargins(0, 0, 0, 0);
    mSouthPanel = new cStyledPanel(this);
    mSouthPanel->setObjectName(QStringLiteral("mSouthPanel"));
    border->addWidget(mSouthPanel);
    auto* column = new QVBoxLayout(mSouthPanel);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    mFullRangePEQ = new cLabelledPEQWidget(mSouthPanel);
    mFullRangePEQ->setFixedSize(1024, 127);
    column->addWidget(mFullRangePEQ);
    auto* bands = new QHBoxLayout();
    bands->setSpacing(5);
    bands->setContentsMargins(4, 4, 4, 0);
    for (int b = 0; b < kBands; ++b) {
        auto* panel = new cStyledPanel(mSouthPanel);
        panel->setObjectName(QString::fromLatin1(kPanelNames[b]));
        panel->setMinimumHeight(32);
        auto* typeSwitch = new cSwitchWidget(panel);
        typeSwitch->setObjectName(QString::fromLatin1(kSwitchNames[b]));
        typeSwitch->setGeometry(4, 2, 28, 28);
        bands->addWidget(panel);
        mPanels[size_t(b)] = panel;
        mSwitches[size_t(b)] = typeSwitch;
    }
    column->addLayout(bands, 1);
    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
}

cSouthUnifiedPEQView::~cSouthUnifiedPEQView()
{
    cMessagesPollLocker lock;
    for (sBandTypeSwitch& typeSwitch : mTypeSwitches) {
        delete typeSwitch.mTypeDriver;
        typeSwitch.mTypeDriver = nullptr;
    }
}

void cSouthUnifiedPEQView::CreateUI()
{
    mSouthPanel->SetStyle(QStringLiteral("TRANSPARENT"));
    const QByteArray source = SelectorPath();
    for (int b = 0; b < kBands; ++b) {
        cStyledPanel* panel = mPanels[size_t(b)];
        const QString title = BandTitle(b);
        panel->SetStyle(BandStyleOfMode(kFirstBandMode + b));
        panel->SetFont(cFontManager::Instance()->mWhite12Bold);
        panel->SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal);
        // The unified view only shows the types: no band-type driver of its own.
        mTypeSwitches[size_t(b)] =
            CreateBandTypeSwitch(mSwitches[size_t(b)], b, PanelName(mViewNumber, title), source, false);
    }
    const QByteArray graph = PanelName(mViewNumber, QStringLiteral("Combined")) + " PEQ Graph Widget";
    mFullRangePEQ->InitLabelled(graph.constData(), 0, ePEQModes(kLabelledMode));
    for (int b = 0; b < kBands; ++b)
        CreateMultiBandAssignments(b, source, graph, 0);
    mFullRangePEQ->setEnabled(false);
    CreateSouthPEQHighlights(this);
    Reconfigure();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr)
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSouthUnifiedPEQView::ChangeChannel);
    ChangeChannel(holder != nullptr ? holder->GetCurrentlySelectedChannel() : nullptr);
}

void cSouthUnifiedPEQView::CreateMultiBandAssignments(int band, const QByteArray& source, const QByteArray& graph,
                                                      UBYTE remove)
{
    for (const sSouthPEQGraphLink& link : kMultiBandLinks)
        LinkSouthPEQGraph(link, band, source, graph, remove);
    if (band == kBands - 1)
        mFullRangePEQ->Link(source.constData(), remove);
}

void cSouthUnifiedPEQView::Reconfigure()
{
    const auto* graphs = dynamic_cast<const cGraphsConfigData*>(&GetConfig());
    mFullRangePEQ->mShowValuesOnChannelChange = graphs != nullptr && graphs->mShowValuesOnChannelSelect;
}

void cSouthUnifiedPEQView::ChangeChannel(cChannel* Channel)
{
    const bool show = ChannelShowsPEQ(Channel);
    mFullRangePEQ->setVisible(show);
    for (cStyledPanel* panel : mPanels)
        panel->setVisible(show);
}

#include "moc_SouthUnifiedPEQView.cpp"
