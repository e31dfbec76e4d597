#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueView.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/CustomValueWidget.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/ReadOutFonts.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/EQTypeSwitchDriverWrapper.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace SouthPEQBands;

namespace {

// The read-outs of a band, as the value display lays them out (design pixels).
struct sReadout
{
    const char* mObjectName;
    const char* mLabel;
    const char* mStyle;
    QSize mSize;
    QRect mPlace;
    bool mSlider;
    // The widest value and units the read-out shows: its fonts are chosen so that they fit.
    const char* mWidestValue;
    const char* mWidestUnits;
};
// The read-out's text margin on each side (design pixels).
constexpr int kReadoutMargin = 8;
constexpr int kWidthReadout = 0;
constexpr int kFrequencyReadout = 1;
constexpr int kGainReadout = 2;
const sReadout kReadouts[] = {
    {"mWidthLabel", QT_TRANSLATE_NOOP("cSouthValueDisplay", "Width"), "YELLOW_NO_LR", {60, 30}, {10, 10, 80, 61}, true,
     "0.95", ""},
    {"mFreqLabel", QT_TRANSLATE_NOOP("cSouthValueDisplay", "Freq"), "GREEN_NO_LR", {80, 40}, {144, 20, 91, 61}, false,
     "10.00", " kHz"},
    {"mGainLabel", QT_TRANSLATE_NOOP("cSouthValueDisplay", "Gain"), "RED_NO_LR", {80, 40}, {70, 60, 91, 61}, false,
     "-15.0", " dB"},
};

const char* const kPanelNames[kBands] = {"mPanelLF", "mPanelLM", "mPanelHM", "mPanelHF"};

} // namespace

cSouthValueDisplay::cSouthValueDisplay(const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
{
    setObjectName(QStringLiteral("cSouthValueDisplay"));
    resize(248, 139);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    mBasePanel = new cStyledPanel(this);
    mBasePanel->setObjectName(QStringLiteral("mBasePanel"));
    layout->addWidget(mBasePanel);
}

cSouthValueDisplay::~cSouthValueDisplay() = default;

void cSouthValueDisplay::Init(const QByteArray& name)
{
    mName = name;
    mBasePanel->SetStyle(QStringLiteral("SOUTH_MAIN"));
    cLabeledComponent** labels[] = {&mWidthLabel, &mFreqLabel, &mGainLabel};
    cCustomValueWidget** values[] = {&mWidth, &mFrequency, &mGain};
    const cFontManager* fonts = cFontManager::Instance();
    for (size_t i = 0; i < std::size(kReadouts); ++i) {
        const sReadout& r = kReadouts[i];
        auto* value = new cCustomValueWidget(fonts->mWhite12, r.mSize, {},
                                             r.mSlider ? cValueWidgetBase::DISPLAY_STYLE_SLIDER
                                                       : cValueWidgetBase::DISPLAY_STYLE_PLAIN,
                                             false, nullptr);
        const double factor = cScreenScaling::GetScalingFactor();
        const auto readOutFonts = ReadOutFonts(QString::fromLatin1(r.mWidestValue), QString::fromLatin1(r.mWidestUnits),
                                               int(r.mSize.width() * factor) - 2 * int(kReadoutMargin * factor));
        if (readOutFonts.first != nullptr) {
            value->SetValueTextFontStyle(sFontStyle(readOutFonts.first, &cFontManager::kWhite));
            value->SetUnitsTextFontStyle(sFontStyle(readOutFonts.second, &cFontManager::kWhite));
        }
        value->SetCustomStyle(QString::fromLatin1(r.mStyle));
        value->setFixedSize(r.mSize);
        // Display only: a touch reaches the view, which opens the PEQ tab.
        value->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* label = new cLabeledComponent(mBasePanel);
        label->setObjectName(QString::fromLatin1(r.mObjectName));
        label->Init(QCoreApplication::translate("cSouthValueDisplay", r.mLabel), fonts->mWhite12, value, 2, LABEL_ABOVE);
        label->setGeometry(r.mPlace);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        *labels[i] = label;
        *values[i] = value;
    }
}

void cSouthValueDisplay::Link(const QByteArray& source, int band)
{
    const QByteArray width = mName + "_Value_Display_Width";
    const QByteArray frequency = mName + "_Value_Display_Freq";
    const QByteArray gain = mName + "_Value_Display_Gain";
    // After its value row: the range row shares that row's driver.
    const sBindingRow frequencyRow =
        sBindingRow::Value(mFrequency, frequency.constData(), BandParameter(kFrequency, band))
            .Format(&FORMAT_FREQ_HZ)
            .Range(kLowestFrequency, kHighestFrequency)
            .Fixed();
    const sBindingRow rows[] = {
        sBindingRow::Data(mWidth, width.constData(), BandParameter(kWidth, band),
                          cProjectUIUtility::GetPEQWidthRepresentedData())
            .Fixed(),
        frequencyRow,
        frequencyRow.RangeFrom(BandParameter(kFrequencyRange, band)),
        sBindingRow::Value(mGain, gain.constData(), BandParameter(kGain, band))
            .Format(&FORMAT_GAIN_DB_1DP)
            .Range(kLowestGain, kHighestGain)
            .Fixed(),
    };
    mBindings = std::make_unique<cBindingTable>("South Value Display", GetTouchScreenType());
    // The selector lives on the surface, which may answer after the view is made.
    mBindings->SetCheckRemoteObjects(false);
    mBindings->SetRemotePath(source.toStdString());
    mBindings->AddRows(rows);
    mBindings->Bind(this);
}

void cSouthValueDisplay::UpdateEQType(int type)
{
    if (mWidthLabel != nullptr)
        mWidthLabel->setVisible(TypeShowsWidth(type));
    if (mGainLabel != nullptr)
        mGainLabel->setVisible(TypeShowsGain(type));
}

cSouthValuePanel::cSouthValuePanel(const cControlData& controlData, QWidget* parent)
    : cSouthBandPanel(controlData, parent)
{
    setObjectName(QStringLiteral("cSouthValuePanel"));
    mValueDisplay = new cSouthValueDisplay(controlData, this);
    mValueDisplay->setObjectName(QStringLiteral("mValueDisplay"));
    AddBody(mValueDisplay);
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
}

cSouthValuePanel::~cSouthValuePanel() = default;

void cSouthValuePanel::Init(int viewNumber, int mode, const QString& title)
{
    InitBand(viewNumber, mode, title);
    mValueDisplay->Init(mName + " PEQ Graph Widget");
    CreateBandAssignments(mBand, SelectorPath());
    cQRVScreenScaling::ScaleWidgetUIChildren(mValueDisplay);
}

void cSouthValuePanel::CreateBandAssignments(int band, const QByteArray& source)
{
    mValueDisplay->Link(source, band);
    LinkBandTypeSwitch(band, source);
}

void cSouthValuePanel::ShowBandType(int type)
{
    mValueDisplay->UpdateEQType(type);
}

sSouthPEQHighlights CreateSouthPEQHighlights(QWidget* view)
{
    sSouthPEQHighlights made;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUICopyPasteResetManager* copyPasteReset = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr;
    cUIListenManager* listen = holder != nullptr ? holder->GetListenManager() : nullptr;
    const double s = cScreenScaling::GetScalingFactor();
    QRect area = view->rect();
    area.setHeight(area.height() + int(3 * s));
    // The south band is low: its frames carry the small indicator.
    const QSize icon(int(240 * s), int(40 * s));
    cCPRHighlightWidget** frames[] = {&made.mPEQ, &made.mFXPEQ};
    const eCopyPasteResetTarget targets[] = {CHANNEL_PEQ_TARGET, FX_UNIT_PEQ_TARGET};
    for (size_t i = 0; i < std::size(targets); ++i) {
        auto* frame = new cCPRHighlightWidget(view, targets[i], QString(), QString(), QColor(0, 0, 0, 0));
        frame->setObjectName(QStringLiteral("CPRHighlightWidget"));
        frame->setGeometry(area);
        frame->SetIndicatorIconSize(icon);
        // The frames show only while their managers arm a task.
        frame->hide();
        if (copyPasteReset != nullptr)
            copyPasteReset->ConnectCPRHighlightWidget(frame);
        *frames[i] = frame;
    }
    made.mListen = new cListenHighlightWidget(view, cUIListenManager::MONITOR_PEQ, QStringLiteral("Listen"));
    made.mListen->setGeometry(area);
    made.mListen->SetIndicatorIconSize(icon);
    made.mListen->hide();
    if (listen != nullptr)
        listen->ConnectListenHighlightWidget(made.mListen);
    return made;
}

cSouthValueView::cSouthValueView(int viewNumber, const cSouthConfigDataBase& config, const cControlData& controlData,
                                 QWidget* parent)
    : cSquishableWidget(false, false, false, parent)
    , cSouthConfigurable(config)
    , mViewNumber(viewNumber)
{
    setObjectName(QStringLiteral("SouthValueView"));
    QHBoxLayout* bands = CreateBandRow(this, mSouthPanel);
    for (int b = 0; b < kBands; ++b) {
        mPanels[size_t(b)] = new cSouthValuePanel(controlData, mSouthPanel);
        mPanels[size_t(b)]->setObjectName(QString::fromLatin1(kPanelNames[b]));
        bands->addWidget(mPanels[size_t(b)]);
    }
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreateUI(controlData);
}

cSouthValueView::~cSouthValueView() = default;

void cSouthValueView::CreateUI(const cControlData&)
{
    mSouthPanel->SetStyle(QStringLiteral("TRANSPARENT"));
    for (int b = 0; b < kBands; ++b)
        mPanels[size_t(b)]->Init(mViewNumber, kFirstBandMode + b, BandTitle(b));
    const sSouthPEQHighlights highlights = CreateSouthPEQHighlights(this);
    mPEQHighlight = highlights.mPEQ;
    mFXPEQHighlight = highlights.mFXPEQ;
    mListenHighlight = highlights.mListen;
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSouthValueView::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    } else {
        ChangeChannel(nullptr);
    }
}

void cSouthValueView::ChangeChannel(cChannel* Channel)
{
    const bool show = ChannelShowsPEQ(Channel);
    for (cSouthValuePanel* panel : mPanels)
        panel->setVisible(show);
}

#include "moc_SouthValueView.cpp"
