#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusWidget.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusNetObject.h"

#include <QPainter>

#include <cstdio>

namespace {

using tStatus = cMADIOptionCardStatusNetObject;

constexpr int kLeft = 9;
constexpr int kLabelWidth = 160;
constexpr int kRowHeight = 18;
constexpr int kLEDX = 160;
constexpr int kSwitchWidth = 84;
constexpr int kSwitchHeight = 22;
constexpr int kSwitchGap = 55;

const char* const kLabelTexts[cMADIOptionCardStatusWidget::kLabels] = {
    "Channel Count", "MADI Signal",   "MADI Clock",        "Stream Lock",      "Stream OK",      "Symbol Error",
    "Parity Error",  "Parity inverted", "Parity stuck high", "Parity stuck low", "Valid inverted", "Active inverted",
};

// The LEDs in display order: the status flag each shows and its driver's name.
struct sLEDRow
{
    int mFlag;
    const char* mDriverName;
};
const sLEDRow kLEDRows[cMADIOptionCardStatusWidget::kLEDs] = {
    {tStatus::SIGNAL_OK, "MADI Signal OK LED"},
    {tStatus::CLOCK_OK, "MADI Clock OK LED"},
    {tStatus::STREAM_LOCK, "MADI Stream Lock LED"},
    {tStatus::STREAM_OK, "MADI Stream OK LED"},
    {tStatus::SYMBOL_ERROR, "MADI Error LED"},
    {tStatus::PARITY_ERROR, "MADI Parity Error LED"},
    {tStatus::PARITY_INVERTED, "MADI Parity Inverted LED"},
    {tStatus::PARITY_STUCK_HIGH, "MADI Stuck High LED"},
    {tStatus::PARITY_STUCK_LOW, "MADI Stuck Low LED"},
    {tStatus::VALID_INVERTED, "MADI Valid Inverted LED"},
    {tStatus::ACTIVE_INVERTED, "MADI Active Inverted LED"},
};
// Display indexes of the LEDs the drawing and the switches refer to.
constexpr int kSymbolErrorLED = 4;
constexpr int kParityErrorLED = 5;
constexpr int kParityInvertedLED = 6;
constexpr int kParityStuckLowLED = 8;
constexpr int kValidInvertedLED = 9;
constexpr int kActiveInvertedLED = 10;
constexpr int kGreenLEDs = 4;

const sFontStyle& LabelFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite10);
}

QByteArray PageName(const char* base, UBYTE port, eMADILink link)
{
    char name[sScreenObjectName::kSize];
    std::snprintf(name, sizeof(name), "%s, Port %d, Link %d", base, int(port) + 1, int(link) + 1);
    return QByteArray(name);
}

const cKVCCFormat kChannelCountFormat;

} // namespace

cMADIOptionCardStatusWidget::cMADIOptionCardStatusWidget(UBYTE portIndex, eMADILink link,
                                                         const cControlData& controlData, QWidget* parent)
    : cTabLinkedSquishableWidget(true, true, false, parent)
    , cControlData(controlData)
    , mPortIndex(portIndex)
    , mLink(link)
{
    setObjectName(QStringLiteral("MADIOptionCardStatusLink%1").arg(int(link) + 1));
    PackLabelsAndLEDs();
    CreateUI();
    CreateDrivers();
    CreateAssignments();
}

cMADIOptionCardStatusWidget::~cMADIOptionCardStatusWidget()
{
    cMessagesPollLocker lock;
    mLEDDrivers.clear();
    mSwitchDrivers.clear();
}

void cMADIOptionCardStatusWidget::PackLabelsAndLEDs()
{
    mLabelPlaces.clear();
    mLEDPlaces.clear();
    int y = kLeft;
    for (int label = 0; label < kLabels; ++label) {
        mLabelPlaces.emplace_back(kLeft, y, kLabelWidth, kRowHeight);
        if (label > 0)
            mLEDPlaces.emplace_back(kLEDX, y, kRowHeight, kRowHeight);
        // A gap between the link's health and its error rows.
        y += label == 4 ? 33 : 23;
    }
}

cSwitchWidget* cMADIOptionCardStatusWidget::MakeIgnoreSwitch(const char* objectName, int y)
{
    auto* widget = new cSwitchWidget(this);
    widget->setObjectName(QString::fromLatin1(objectName));
    SetSwitchStyleAndFonts(widget, QStringLiteral("LATCHING_GREY_GREEN"));
    widget->SetLabelText(QStringLiteral("Ignore"), QStringLiteral("Ignore"));
    widget->setGeometry(mLEDPlaces[0].right() + 1 + kSwitchGap, y, kSwitchWidth, kSwitchHeight);
    return widget;
}

void cMADIOptionCardStatusWidget::CreateUI()
{
    for (int label = 0; label < kLabels; ++label) {
        auto* text = new cTextDisplay(this);
        text->SetFontStyle(LabelFont());
        text->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->SetText(QString::fromLatin1(kLabelTexts[label]));
        text->setGeometry(mLabelPlaces[size_t(label)]);
        mLabels.append(text);
    }
    mChannelCount = new cValueWidget(LabelFont(), QSize(kRowHeight, kRowHeight), GetControlFlags(),
                                     cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY, this);
    mChannelCount->setObjectName(QStringLiteral("ChannelCount"));
    mChannelCount->setGeometry(kLEDX, kLeft, kRowHeight, kRowHeight);
    for (int led = 0; led < kLEDs; ++led) {
        auto* widget = new cLEDWidget(this);
        widget->setObjectName(QStringLiteral("%1LED").arg(QString::fromLatin1(kLabelTexts[led + 1]).remove(' ')));
        widget->setGeometry(mLEDPlaces[size_t(led)]);
        widget->SetColour(led < kGreenLEDs ? QColor(125, 186, 93) : QColor(211, 171, 83));
        mLEDs.append(widget);
    }
    const auto centredOn = [this](int led) { return mLEDPlaces[size_t(led)].center().y() - kSwitchHeight / 2 + 1; };
    mIgnoreSymbolError = MakeIgnoreSwitch("IgnoreSymbolErrorSwitch", centredOn(kSymbolErrorLED));
    mIgnoreParity = MakeIgnoreSwitch("IgnoreParitySwitch", mLEDPlaces[kParityInvertedLED].bottom() - 8);
    mIgnoreValid = MakeIgnoreSwitch("IgnoreValidSwitch", centredOn(kValidInvertedLED));
    mIgnoreActive = MakeIgnoreSwitch("IgnoreActiveSwitch", centredOn(kActiveInvertedLED));
}

void cMADIOptionCardStatusWidget::CreateDrivers()
{
    const eTouchScreenType screen = GetTouchScreenType();
    const auto prefixed = [&](const char* base) {
        return QByteArray(ApplyPrefix(screen, PageName(base, mPortIndex, mLink).constData()).mName);
    };
    mChannelCountDriver = new cUserControlDriverWrapper(
        &kChannelCountFormat, mChannelCount, prefixed("MADI Channel Count Value Widget").constData(), 0, 64, false,
        nullptr, cUserControl::LINEAR);
    mChannelCount->ConnectToValueInterpreter(mChannelCountDriver->GetValueInterpreter());

    cMessagesPollLocker lock;
    const std::pair<cSwitchWidget*, const char*> switches[] = {
        {mIgnoreSymbolError, "MADI Ignore Symbol Error Switch"},
        {mIgnoreParity, "MADI Ignore Parity Switch"},
        {mIgnoreValid, "MADI Ignore Valid Switch"},
        {mIgnoreActive, "MADI Ignore Active Switch"},
    };
    for (const auto& entry : switches)
        mSwitchDrivers.emplace_back(new cSwitchWidgetDriver(entry.first, prefixed(entry.second).constData()));
    for (int led = 0; led < kLEDs; ++led)
        mLEDDrivers.emplace_back(new cLEDWidgetDriver(mLEDs[led], prefixed(kLEDRows[led].mDriverName).constData()));
}

void cMADIOptionCardStatusWidget::CreateAssignments()
{
    char base[sScreenObjectName::kSize];
    std::snprintf(base, sizeof(base), "MADI Option Card Status Net Object, Port %d", int(mPortIndex) + 1);
    const sScreenObjectName status = ApplyPrefix(GetTouchScreenType(), base);
    const int link = int(mLink);

    mChannelCountDriver->Link(status.mName, tStatus::ChannelCountParam(link), 0, true);
    const int items[] = {tStatus::IGNORE_SYMBOL_ERROR, tStatus::IGNORE_PARITY, tStatus::IGNORE_VALID,
                         tStatus::IGNORE_ACTIVE};
    for (size_t index = 0; index < mSwitchDrivers.size(); ++index)
        mSwitchDrivers[index]->Link(status.mName, tStatus::ItemParam(items[index], link), 0, 1, true);
    for (int led = 0; led < kLEDs; ++led)
        mLEDDrivers[size_t(led)]->Link(status.mName, tStatus::FlagParam(kLEDRows[led].mFlag, link), 0);
}

void cMADIOptionCardStatusWidget::paintEvent(QPaintEvent* event)
{
    cTabLinkedSquishableWidget::paintEvent(event);
    if (mLEDs.size() != kLEDs || mLabels.size() != kLabels)
        return;
    // Drawn from the children's places, so that the lines follow the page once it is scaled.
    const qreal scale = cScreenScaling::GetScalingFactor();
    QPainter painter(this);
    painter.setPen(QPen(QColor(225, 225, 225), 1));
    const qreal separator = mLabels[5]->geometry().top() - 7.5 * scale;
    painter.drawLine(QPointF(5 * scale, separator), QPointF(width() - 5 * scale, separator));
    const QRect symbolLED = mLEDs[kSymbolErrorLED]->geometry();
    const qreal x = symbolLED.left() + symbolLED.width() + 4 * scale;
    for (const cSwitchWidget* widget : {mIgnoreSymbolError, mIgnoreParity, mIgnoreValid, mIgnoreActive}) {
        const QRectF place = widget->geometry();
        painter.drawLine(QPointF(x, place.center().y()), QPointF(place.left() - 5 * scale, place.center().y()));
    }
    painter.drawLine(QPointF(x, mLEDs[kParityErrorLED]->geometry().top() + 3 * scale),
                     QPointF(x, mLEDs[kParityStuckLowLED]->geometry().bottom() + 1 - 3 * scale));
}

#include "moc_MADIOptionCardStatusWidget.cpp"
