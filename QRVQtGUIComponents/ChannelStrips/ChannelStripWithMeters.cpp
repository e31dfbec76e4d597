#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/ScaleUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Levels in 1/256 dB.
constexpr SWORD kMainMeterFloor = -12288;
constexpr SWORD kGRMeterFloor = -6400;
constexpr SWORD kGRScaleOffset = 4608;
constexpr int kScaleBottom = -7680;
constexpr int kScaleTop = 4608;
constexpr int kTwentyDownMark = -5120;
constexpr SWORD kGRAttackStep = 32767;
constexpr SWORD kGRDecayStep = -32767;
// A net object's name holds 63 characters.
constexpr int kLongestObjectName = 63;
constexpr const char* kMeteringRepeater = cGUIMeteringUtility::kMeteringRepeater;

cChannelManager* MeterChannels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

} // namespace

cChannelStripWithMeters::cChannelStripWithMeters(cChannel* channel, const QString& namePrefix,
                                                 const cControlData& controlData,
                                                 cMeteringSourcesSlaveQObject* sources,
                                                 const sChannelStripWidgetStyle& style, int mainMeterWidth,
                                                 QWidget* parent)
    : cChannelStripWidget(channel, style, parent, true)
    , cControlData(controlData)
    , mMainMeterWidth(mainMeterWidth)
{
    Init(namePrefix, sources);
}

cChannelStripWithMeters::cChannelStripWithMeters(sChannelStripKey key, const QString& namePrefix,
                                                 const cControlData& controlData,
                                                 cMeteringSourcesSlaveQObject* sources,
                                                 const sChannelStripWidgetStyle& style, int mainMeterWidth,
                                                 QWidget* parent)
    : cChannelStripWidget(key, style, parent, true)
    , cControlData(controlData)
    , mMainMeterWidth(mainMeterWidth)
{
    Init(namePrefix, sources);
}

QByteArray cChannelStripWithMeters::MeterObjectName(const char* kind, int longest) const
{
    QString identifier = mIdentifier;
    identifier.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray name = mNamePrefix.toLocal8Bit() + ' ' + identifier.toLocal8Bit() + ' ' + kind + ' ';
    const int prefixed = int(std::strlen(GetTouchScreenTypeString(GetTouchScreenType()))) + 1 + name.size();
    if (prefixed > longest) {
        // A cut name could be another strip's: the meter gets no driver.
        DebugErrTrace(TRACE_HERE, "Meter name \"%s\" of %d characters refused (at most %d)", name.constData(), prefixed,
                      longest);
        return QByteArray();
    }
    return QByteArray(ApplyPrefix(GetTouchScreenType(), name.constData()).mName);
}

cMeterWidget* cChannelStripWithMeters::MakeGRMeter(const char* kind, cMeterWidgetDriverWrapper*& driver)
{
    auto* meter = new cMeterWidget(StripPanel());
    meter->Init(kGRMeterFloor, 0, METER_STYLE_GR, nullptr, kGRScaleOffset);
    meter->DisableOverlay(true);
    const QByteArray name = MeterObjectName(kind, kLongestObjectName);
    if (!name.isEmpty()) {
        driver = new cMeterWidgetDriverWrapper(meter, name.constData());
        driver->SetAttackAndDecayStep(kGRAttackStep, kGRDecayStep);
    }
    return meter;
}

void cChannelStripWithMeters::Init(const QString& namePrefix, cMeteringSourcesSlaveQObject* sources)
{
    mNamePrefix = namePrefix;
    mMainMeter = nullptr;
    mMainMeterDriver = nullptr;
    mCompGRMeter = nullptr;
    mCompGRMeterDriver = nullptr;
    mGateGRMeter = nullptr;
    mGateGRMeterDriver = nullptr;
    mGRTopSpacer = nullptr;
    mGRColumn = nullptr;
    cChannelManager* channels = MeterChannels();
    mMeterChannel = mChannelExists && channels != nullptr ? channels->GetChannel(mShownKey) : nullptr;

    if (mShownKey.mChannelStripType == CST_NONE || StripPanelLayout() == nullptr)
        return;

    const double scale = cScreenScaling::GetScalingFactor();
    if (layout() != nullptr)
        layout()->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(int(scale));
    row->setContentsMargins(0, int(3 * scale), 0, 0);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    if (mMeterChannel != nullptr) {
        mMainMeter = new cStereoReadyMeterContainer(StripPanel());
        mMainMeter->setFixedWidth(mMainMeterWidth);
        mMainMeter->Init(kMainMeterFloor, 0);
        row->addWidget(mMainMeter, 1);
        const QByteArray mainName = MeterObjectName("Main Meter", cStereoReadyMeterDriverWrapper::kLongestName);
        if (!mainName.isEmpty()) {
            mMainMeterDriver = new cStereoReadyMeterDriverWrapper(mMainMeter, mainName.constData());
            mMainMeterDriver->SetStereo(mMeterChannel->IsStereo());
        }

        const bool hasGate = mMeterChannel->HasGate();
        if (mMeterChannel->HasComp() || hasGate) {
            auto* column = new QVBoxLayout;
            column->setSpacing(int(2 * scale));
            column->setContentsMargins(0, int(5 * scale), 0, 0);
            row->addLayout(column, 0);
            mGRColumn = column;
            mGRTopSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
            column->addItem(mGRTopSpacer);
            mCompGRMeter = MakeGRMeter("Comp GR Meter", mCompGRMeterDriver);
            mCompGRMeter->setMinimumSize(0, int(62 * scale));
            mCompGRMeter->setFixedWidth(int(6 * scale));
            column->addWidget(mCompGRMeter);
            column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
            if (hasGate) {
                mGateGRMeter = MakeGRMeter("Gate GR Meter", mGateGRMeterDriver);
                const int side = int(std::lround(6 * scale));
                mGateGRMeter->setFixedSize(side, side);
                column->addWidget(mGateGRMeter);
            }
            column->setStretch(2, 1);
        }
    }

    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->setStretch(1, 1);
    StripPanelLayout()->insertLayout(0, row, 1);

    if (mMeterChannel == nullptr)
        return;
    if (sources != nullptr) {
        const cChannel::eInternalChannelType kind = mMeterChannel->InternalType();
        const UBYTE number = mMeterChannel->GetChannelNumber();
        if (kind == cChannel::INTERNAL_INPUT)
            LinkMainMeter(
                {sources->GetMeteringSourceType(cMeteringSourcesSlaveQObject::LOCATION_INPUT), number});
        else if (kind == cChannel::INTERNAL_MIX)
            LinkMainMeter({sources->GetMeteringSourceType(cMeteringSourcesSlaveQObject::LOCATION_MIX), number});
        connect(sources, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, this,
                &cChannelStripWithMeters::ChangeMeteringSourceType);
    } else {
        LinkMainMeter(mMeterChannel->GetMainMeterPoint());
    }
    LinkGRMeters();
}

void cChannelStripWithMeters::LinkMainMeter(sMeterPoint point)
{
    if (mMainMeterDriver == nullptr)
        return;
    cGUIMeteringUtility::LinkToMeteringRepeater(mMainMeterDriver, point);
    mMainMeterPoint = point;
}

void cChannelStripWithMeters::UnlinkMainMeter()
{
    if (mMainMeterDriver == nullptr)
        return;
    mMainMeterDriver->UnlinkMeters();
    mMainMeterPoint = sMeterPoint();
}

void cChannelStripWithMeters::LinkGRMeters()
{
    if (mMeterChannel == nullptr)
        return;
    if (mCompGRMeterDriver != nullptr) {
        mCompGRMeterDriver->Link(kMeteringRepeater,
                                 cMeteringUtility::GetParamPoint(mMeterChannel->GetCompGRMeterPoint()), 0);
        const QByteArray meter = mCompGRMeterDriver->GetObjectName().toLocal8Bit();
        CreateAssignmentsUtility(mMeterChannel->GetCompIntermediateName(), kCompressorState, meter.constData(),
                                 kMeterDisplayState, false, 0, 1);
    }
    if (mGateGRMeterDriver != nullptr) {
        mGateGRMeterDriver->Link(kMeteringRepeater,
                                 cMeteringUtility::GetParamPoint(mMeterChannel->GetGateGRMeterPoint()), 0);
        const QByteArray meter = mGateGRMeterDriver->GetObjectName().toLocal8Bit();
        CreateAssignmentsUtility(mMeterChannel->GetGateIntermediateName(), kGateState, meter.constData(),
                                 kMeterDisplayState, false, 0, 1);
    }
}

void cChannelStripWithMeters::ChangeMeteringSourceType(eMeterType meterType,
                                                       cMeteringSourcesSlaveQObject::eMeterLocation location)
{
    if (mMeterChannel == nullptr)
        return;
    const cChannel::eInternalChannelType kind = mMeterChannel->InternalType();
    const bool input = kind == cChannel::INTERNAL_INPUT && location == cMeteringSourcesSlaveQObject::LOCATION_INPUT;
    const bool mix = kind == cChannel::INTERNAL_MIX && location == cMeteringSourcesSlaveQObject::LOCATION_MIX;
    if (!input && !mix)
        return;
    UnlinkMainMeter();
    LinkMainMeter({meterType, mMeterChannel->GetChannelNumber()});
}

void cChannelStripWithMeters::ReleaseMeterDrivers()
{
    // Each wrapper deletes its driver under the messages-poll lock, as the strip's deletion would.
    delete mMainMeterDriver;
    mMainMeterDriver = nullptr;
    delete mCompGRMeterDriver;
    mCompGRMeterDriver = nullptr;
    delete mGateGRMeterDriver;
    mGateGRMeterDriver = nullptr;
}

void cChannelStripWithMeters::SetDynamicName(QString baseName, unsigned char index)
{
    if (mMainMeter != nullptr) {
        mMainMeter->LeftMeter()->SetDynamicName(QStringLiteral("%1%2").arg(baseName, QStringLiteral("LeftMeter")),
                                                index);
        mMainMeter->RightMeter()->SetDynamicName(QStringLiteral("%1%2").arg(baseName, QStringLiteral("RightMeter")),
                                                 index);
    }
    if (mCompGRMeter != nullptr)
        mCompGRMeter->SetDynamicName(QStringLiteral("CompGRMeter"), index);
    if (mGateGRMeter != nullptr)
        mGateGRMeter->SetDynamicName(QStringLiteral("GateGRMeter"), index);
    cChannelStripWidget::SetDynamicName(baseName, index);
}

void cChannelStripWithMeters::resizeEvent(QResizeEvent* event)
{
    cChannelStripWidget::resizeEvent(event);
    const double scale = cScreenScaling::GetScalingFactor();
    // The meter area; a strip shorter than its label and name has none, rather than a count
    // wrapped round to 65535 pixels.
    const int d = std::max(0, int(height() - 98 * scale));
    if (mGRTopSpacer == nullptr)
        return;
    const int h0 = cScaleUtility::GetHeightFromGain(0, kScaleBottom, kScaleTop, d);
    mGRTopSpacer->changeSize(0, std::max(0, int(d - h0 - 6 * scale)), QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (mGRColumn != nullptr)
        mGRColumn->invalidate();
    if (mCompGRMeter != nullptr) {
        const int h20 = cScaleUtility::GetHeightFromGain(kTwentyDownMark, kScaleBottom, kScaleTop, d);
        mCompGRMeter->setFixedHeight(std::max(0, int(2 * scale + h0 - h20)));
    }
}

#include "moc_ChannelStripWithMeters.cpp"
