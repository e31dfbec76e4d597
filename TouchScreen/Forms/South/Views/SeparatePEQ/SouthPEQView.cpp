#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQView.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/CompactValueWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SinglePEQWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueView.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthPEQGraphLinks.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace SouthPEQBands;

namespace {

// The one-band graph's driver parameters.
const sSouthPEQGraphLink kSingleBandLinks[] = {
    {kFrequencyRange, true, 0x1010, false, false, -1},
    {kFrequency, true, 0x100B, false, true, -1},
    {kWidth, true, 0x100C, false, true, -1},
    {kGain, true, 0x100A, false, true, -1},
    {kBandBypass, true, 0x100F, false, true, -1},
    {kPEQBypass, false, 0x1005, false, true, -1},
    {kLFType, false, 0x100D, false, false, 0},
    {kHFType, false, 0x100D, false, false, kBands - 1},
};

const char* const kPanelNames[kBands] = {"mPEQPanelLF", "mPEQPanelLM", "mPEQPanelHM", "mPEQPanelHF"};

bool FollowsTheInputAttributes(const cChannel* channel)
{
    return channel != nullptr && (channel->IsInput() || channel->IsFXReturn());
}

} // namespace

cSouthPEQPanel::cSouthPEQPanel(const cControlData& controlData, QWidget* parent)
    : cSouthBandPanel(controlData, parent)
{
    setObjectName(QStringLiteral("cSouthPEQPanel"));
    QHBoxLayout* title = TitleRow();
    mWidthLabel = new cTextDisplay(this);
    mWidthLabel->setObjectName(QStringLiteral("mWidthLabel"));
    mWidthLabel->setMinimumWidth(30);
    title->addWidget(mWidthLabel);
    title->addSpacing(3);
    mWidthValue = new cCompactValueWidget({}, this, 0);
    mWidthValue->setObjectName(QStringLiteral("mWidthValue"));
    mWidthValue->setMinimumWidth(20);
    title->addWidget(mWidthValue);
    mPEQGraph = new cSinglePEQWidget(controlData, this);
    AddBody(mPEQGraph);
}

cSouthPEQPanel::~cSouthPEQPanel() = default;

void cSouthPEQPanel::Init(int viewNumber, int mode, const QString& title)
{
    InitBand(viewNumber, mode, title);
    const QByteArray graph = mName + " PEQ Graph Widget";
    mScale = kBandScales[size_t(mBand)];
    mPEQGraph->Init(graph.constData(), cSinglePEQWidget::ePEQModes(mode), false);
    mWidthLabel->SetFontStyle(cFontManager::Instance()->mWhite10);
    mWidthLabel->SetText(QCoreApplication::translate("cSouthPEQPanel", "Width:"));
    mWidthLabel->SetAlignment(Qt::AlignVCenter | Qt::AlignRight);
    // The value as text only, beside its label: without its fonts the read-out has no texts.
    mWidthValue->Init(cFontManager::Instance()->mWhite10, cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY);
    mWidthValue->setAttribute(Qt::WA_TransparentForMouseEvents);
    CreateBandAssignments(mBand, SelectorPath(), graph);
}

void cSouthPEQPanel::CreateBandAssignments(int band, const QByteArray& source, const QByteArray& graph)
{
    LinkBandTypeSwitch(band, source);

    const QByteArray width = "Small " + mName + " Width Driver";
    mBindings = std::make_unique<cBindingTable>("South PEQ Panel", GetTouchScreenType());
    mBindings->SetCheckRemoteObjects(false);
    mBindings->SetRemotePath(source.toStdString());
    mBindings->AddRow(sBindingRow::Data(mWidthValue, width.constData(), BandParameter(kWidth, band),
                                        cProjectUIUtility::GetPEQWidthRepresentedData())
                          .Fixed());
    mBindings->Bind(this);

    for (const sSouthPEQGraphLink& link : kSingleBandLinks)
        LinkSouthPEQGraph(link, band, source, graph, 0);
    mPEQGraph->Link(source.constData(), BandParameter(kFrequency, band), BandParameter(kGain, band), 0);
}

void cSouthPEQPanel::SwitchToFullRange(bool fullRange)
{
    mScale = fullRange ? kFullRange : kBandScales[size_t(mBand)];
    mPEQGraph->Graph()->SetFreqRange(mScale.mLowest, mScale.mHighest);
    mPEQGraph->update();
}

void cSouthPEQPanel::SetShowValuesWhenChangingChannel(bool show)
{
    mPEQGraph->mShowValuesOnChannelChange = show;
}

void cSouthPEQPanel::ShowBandType(int type)
{
    const bool width = TypeShowsWidth(type);
    mWidthLabel->setVisible(width);
    mWidthValue->setVisible(width);
}

cSouthPEQView::cSouthPEQView(int viewNumber, const cSouthConfigDataBase& config, const cControlData& controlData,
                             QWidget* parent)
    : cSquishableWidget(false, false, false, parent)
    , cSouthConfigurable(config)
    , mViewNumber(viewNumber)
{
    setObjectName(QStringLiteral("SouthPEQView"));
    QHBoxLayout* bands = CreateBandRow(this, mSouthPanel);
    for (int b = 0; b < kBands; ++b) {
        mPanels[size_t(b)] = new cSouthPEQPanel(controlData, mSouthPanel);
        mPanels[size_t(b)]->setObjectName(QString::fromLatin1(kPanelNames[b]));
        bands->addWidget(mPanels[size_t(b)]);
    }
    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
}

cSouthPEQView::~cSouthPEQView()
{
    cMessagesPollLocker lock;
    mInputFullRange.reset();
    mMixFullRange.reset();
}

void cSouthPEQView::CreateUI()
{
    mSouthPanel->SetStyle(QStringLiteral("TRANSPARENT"));
    struct sAttributes
    {
        std::unique_ptr<cQtSignalSlotSwitchDriver>& mDriver;
        const char* mName;
        const char* mObject;
        void (cSouthPEQView::*mSlot)(bool);
    } attributes[] = {
        {mInputFullRange, "South View %d Input Full Range Driver", "Input Type PEQ Attributes",
         &cSouthPEQView::SetInputFullRange},
        {mMixFullRange, "South View %d Mix Full Range Driver", "Mix Type PEQ Attributes", &cSouthPEQView::SetMixFullRange},
    };
    for (sAttributes& a : attributes) {
        const QByteArray name = QString::asprintf(a.mName, mViewNumber).toLocal8Bit();
        {
            cMessagesPollLocker lock;
            a.mDriver = std::make_unique<cQtSignalSlotSwitchDriver>(name.constData(),
                                                                    cQtSignalSlotSwitchDriver::kQmlReadSignalDivider);
        }
        connect(a.mDriver.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this, a.mSlot);
        a.mDriver->Link(RackObjectPath(a.mObject).c_str(), kFullRangeParameter, 0, 1, true);
    }
    for (int b = 0; b < kBands; ++b)
        mPanels[size_t(b)]->Init(mViewNumber, kFirstBandMode + b, BandTitle(b));
    CreateSouthPEQHighlights(this);
    Reconfigure();
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSouthPEQView::ChangeChannel);
    ChangeChannel(SelectedChannel());
}

cChannel* cSouthPEQView::SelectedChannel() const
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetCurrentlySelectedChannel() : nullptr;
}

void cSouthPEQView::Reconfigure()
{
    const auto* graphs = dynamic_cast<const cGraphsConfigData*>(&GetConfig());
    const bool show = graphs != nullptr && graphs->mShowValuesOnChannelSelect;
    for (cSouthPEQPanel* panel : mPanels)
        panel->SetShowValuesWhenChangingChannel(show);
}

void cSouthPEQView::ChangeChannel(cChannel* Channel)
{
    if (!ChannelShowsPEQ(Channel)) {
        for (cSouthPEQPanel* panel : mPanels)
            panel->hide();
        return;
    }
    bool fullRange = true;
    if (FollowsTheInputAttributes(Channel))
        fullRange = mInputFullRange->GetValue();
    else if (Channel->IsMixOutput())
        fullRange = mMixFullRange->GetValue();
    SwitchToFullRange(fullRange);
    for (cSouthPEQPanel* panel : mPanels)
        panel->show();
}

void cSouthPEQView::SetInputFullRange(bool FullRange)
{
    if (FollowsTheInputAttributes(SelectedChannel()))
        SwitchToFullRange(FullRange);
}

void cSouthPEQView::SetMixFullRange(bool FullRange)
{
    const cChannel* channel = SelectedChannel();
    if (channel != nullptr && channel->IsMixOutput())
        SwitchToFullRange(FullRange);
}

void cSouthPEQView::SwitchToFullRange(bool FullRange)
{
    for (cSouthPEQPanel* panel : mPanels)
        panel->SwitchToFullRange(FullRange);
}

#include "moc_SouthPEQView.cpp"
