#include "TouchScreen/Forms/Setup/Audio/MADIMk2OptionCardForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/QMLControls/QMLControlsResources.h"
#include "TouchScreen/Forms/Setup/Audio/PortBPlusMADIMk2UIStatus.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QUrl>

#include <cstdio>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitMADIMk2QmlOnce()
{
    Q_INIT_RESOURCE(MADIMk2OptionCardQml);
}

namespace {

constexpr int kLinks = cPortBPlusMADIMk2UIStatus::kLinks;
constexpr int kPairs = cPortBPlusMADIMk2UIStatus::kLinkPairs;
constexpr int kBlocks = cPortBPlusMADIMk2UIStatus::kBlocks;

QByteArray PortName(eTouchScreenType screen, const char* format, int pair, int port)
{
    char name[sScreenObjectName::kSize];
    if (pair < 0)
        std::snprintf(name, sizeof(name), format, port + 1);
    else
        std::snprintf(name, sizeof(name), format, pair + 1, port + 1);
    return QByteArray(cControlData::ApplyPrefix(screen, name).mName);
}

bool CheckIndex(int index, int count)
{
    if (index >= 0 && index < count)
        return true;
    DebugErrTrace(TRACE_HERE, "Index out of range %d", index);
    return false;
}

} // namespace

#define MK2_SETTER(setter, member, type, signal)                                                                     \
    void cMADIMk2OptionCardLinkInfo::setter(type value)                                                             \
    {                                                                                                                \
        if (member == value)                                                                                         \
            return;                                                                                                  \
        member = value;                                                                                              \
        Q_EMIT signal();                                                                                             \
    }
MK2_SETTER(SetChannelCount, mChannelCount, int, channelCountChanged)
MK2_SETTER(SetSymbolError, mSymbolError, bool, symbolErrorChanged)
MK2_SETTER(SetSignalOK, mSignalOK, bool, signalOKChanged)
MK2_SETTER(SetClockOK, mClockOK, bool, clockOKChanged)
MK2_SETTER(SetStreamLock, mStreamLock, bool, streamLockChanged)
MK2_SETTER(SetStreamOK, mStreamOK, bool, streamOKChanged)
MK2_SETTER(SetParityError, mParityError, bool, parityErrorChanged)
MK2_SETTER(SetParityInverted, mParityInverted, bool, parityInvertedChanged)
MK2_SETTER(SetParityStuckLow, mParityStuckLow, bool, parityStuckLowChanged)
MK2_SETTER(SetParityStuckHigh, mParityStuckHigh, bool, parityStuckHighChanged)
MK2_SETTER(SetValidInverted, mValidInverted, bool, validInvertedChanged)
MK2_SETTER(SetActiveInverted, mActiveInverted, bool, activeInvertedChanged)
MK2_SETTER(SetIgnoreParity, mIgnoreParity, bool, ignoreParityChanged)
MK2_SETTER(SetIgnoreValid, mIgnoreValid, bool, ignoreValidChanged)
MK2_SETTER(SetIgnoreActive, mIgnoreActive, bool, ignoreActiveChanged)
MK2_SETTER(SetIgnoreSymbolErrors, mIgnoreSymbolErrors, bool, ignoreSymbolErrorsChanged)
#undef MK2_SETTER

cMADIMk2OptionCardForm::cMADIMk2OptionCardForm(unsigned char portIndex, cFormBase* parentForm, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
    , mLinkInfo(new QQmlObjectListModel<cMADIMk2OptionCardLinkInfo>(this))
    , mSampleRates(new QQmlObjectListModel<cQMLListBoxBackend>(this))
    , mRedundancy(new QQmlObjectListModel<cQMLListBoxBackend>(this))
{
    const eTouchScreenType screen = GetTouchScreenType();
    for (int link = 0; link < kLinks; ++link)
        mLinkInfo->append(new cMADIMk2OptionCardLinkInfo(mLinkInfo));
    for (int pair = 0; pair < kPairs; ++pair) {
        auto* rate = new cQMLListBoxBackend(
            PortName(screen, "MADI Mk2 Option Card Rate, Link Pair %d, Port %d", pair, portIndex).constData(),
            {QStringLiteral("48k"), QStringLiteral("96k SMUX"), QStringLiteral("96k HiS")},
            {RATE_MODE_48K, RATE_MODE_96K_SMUX, RATE_MODE_96K_HIS}, *this, mSampleRates);
        connect(rate, &cQMLListBoxBackend::valueChanged, this, [this, pair](UBYTE) { SetRateMode(pair); });
        mSampleRates->append(rate);
        auto* redundancy = new cQMLListBoxBackend(
            PortName(screen, "MADI Mk2 Option Card Redundant, Link Pair %d, Port %d", pair, portIndex).constData(),
            {QStringLiteral("Off"), QStringLiteral("On")}, {0, 1}, *this, mRedundancy);
        redundancy->setValue(1);
        connect(redundancy, &cQMLListBoxBackend::valueChanged, this,
                [this, pair](UBYTE) { SetEnableRedundant(pair); });
        mRedundancy->append(redundancy);
    }

    if (portIndex <= 4) {
        char path[sParameterLinkingCommand::kPathSize];
        const int length = std::snprintf(path, sizeof(path), "%sPort B MADI Mk2 Status - Port %d",
                                         UnitPrefixForIOPort(portIndex), int(portIndex) + 1);
        if (length > 0 && size_t(length) < sizeof(path))
            mCardPath = QByteArray(path);
        else
            DebugErrTrace(TRACE_HERE, "MADI Mk2 card path of port %d too long", int(portIndex) + 1);
    } else {
        DebugErrTrace(TRACE_HERE, "Unexpected port number");
    }

    QStringList syncTexts;
    QList<UBYTE> syncValues;
    for (int link = 0; link < kLinks; ++link) {
        syncTexts.append(QString::number(link + 1));
        syncValues.append(UBYTE(link));
    }
    mSyncSource = new cQMLListBoxBackend(PortName(screen, "MADI Mk2 Option Card Sync Source, Port %d", -1, portIndex)
                                             .constData(),
                                         syncTexts, syncValues, *this, nullptr);
    if (!mCardPath.isEmpty())
        mSyncSource->Link(mCardPath.constData(), cPortBPlusMADIMk2UIStatus::kSyncSourceParam, 0, 1);

    SetupQML();

    cMessagesPollLocker lock;
    mStatus = new cPortBPlusMADIMk2UIStatus(
        PortName(screen, "MADI Mk2 Option Card Status Net Object, Port %d", -1, portIndex).constData(),
        mCardPath.constData());
    using tStatus = cPortBPlusMADIMk2UIStatus;
    for (auto signal : {&tStatus::StatusChannelCountChanged, &tStatus::StatusSymbolErrorChanged,
                        &tStatus::StatusSignalOKChanged, &tStatus::StatusClockOKChanged,
                        &tStatus::StatusStreamLockChanged, &tStatus::StatusStreamOKChanged,
                        &tStatus::StatusParityErrorChanged, &tStatus::StatusParityInvertedChanged,
                        &tStatus::StatusParityStuckLowChanged, &tStatus::StatusParityStuckHighChanged,
                        &tStatus::StatusValidInvertedChanged, &tStatus::StatusActiveInvertedChanged})
        connect(mStatus, signal, this, &cMADIMk2OptionCardForm::StatusChanged);
    for (auto signal : {&tStatus::IgnoreParityChanged, &tStatus::IgnoreValidChanged, &tStatus::IgnoreActiveChanged,
                        &tStatus::IgnoreSymbolErrorsChanged})
        connect(mStatus, signal, this, &cMADIMk2OptionCardForm::IgnoreChanged);
    connect(mStatus, &tStatus::RateModeChanged, this, &cMADIMk2OptionCardForm::RateModeChanged);
    connect(mStatus, &tStatus::EnableRedundantChanged, this, &cMADIMk2OptionCardForm::EnableRedundantChanged);
    connect(mStatus, &tStatus::InputBlockSourceLinkChanged, this,
            &cMADIMk2OptionCardForm::InputBlockSourceLinkChanged);
    connect(mStatus, &tStatus::OutputStartBlockChanged, this, &cMADIMk2OptionCardForm::OutputStartBlockChanged);
    for (int link = 0; link < kLinks; ++link) {
        cMADIMk2OptionCardLinkInfo* info = LinkInfo(link);
        connect(info, &cMADIMk2OptionCardLinkInfo::ignoreParityChanged, this, [this, link] { SetIgnoreParity(link); });
        connect(info, &cMADIMk2OptionCardLinkInfo::ignoreValidChanged, this, [this, link] { SetIgnoreValid(link); });
        connect(info, &cMADIMk2OptionCardLinkInfo::ignoreActiveChanged, this, [this, link] { SetIgnoreActive(link); });
        connect(info, &cMADIMk2OptionCardLinkInfo::ignoreSymbolErrorsChanged, this,
                [this, link] { SetIgnoreSymbolErrors(link); });
        CopyLink(link);
    }
    for (int pair = 0; pair < kPairs; ++pair) {
        SampleRateList(pair)->setValue(UBYTE(mStatus->GetRateMode(UBYTE(2 * pair))));
        RedundancyList(pair)->setValue(mStatus->GetEnableRedundant(UBYTE(pair)) ? 1 : 0);
    }
    RefreshInputRouting();
    RefreshOutputRouting();
}

cMADIMk2OptionCardForm::~cMADIMk2OptionCardForm()
{
    if (!source().isEmpty())
        setSource(QUrl());
    Context()->setContextProperty(QStringLiteral("_parent"), nullptr);
    delete mStatus;
    cMessagesPollLocker lock;
    delete mSyncSource;
}

void cMADIMk2OptionCardForm::SetupQML()
{
    InitQMLControlsResources();
    InitMADIMk2QmlOnce();
    Context()->setContextProperty(QStringLiteral("_parent"), this);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setGeometry(0, 0, 734, 402);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSource(QUrl(QLatin1String(kViewUrl)));
}

cMADIMk2OptionCardLinkInfo* cMADIMk2OptionCardForm::LinkInfo(int link) const
{
    return link >= 0 && link < mLinkInfo->size() ? mLinkInfo->at(link) : nullptr;
}

cQMLListBoxBackend* cMADIMk2OptionCardForm::SampleRateList(int pair) const
{
    return pair >= 0 && pair < mSampleRates->size() ? mSampleRates->at(pair) : nullptr;
}

cQMLListBoxBackend* cMADIMk2OptionCardForm::RedundancyList(int pair) const
{
    return pair >= 0 && pair < mRedundancy->size() ? mRedundancy->at(pair) : nullptr;
}

void cMADIMk2OptionCardForm::CopyLink(int link)
{
    cMADIMk2OptionCardLinkInfo* info = LinkInfo(link);
    const UBYTE index = UBYTE(link);
    info->SetChannelCount(mStatus->GetStatusChannelCount(index));
    info->SetSymbolError(mStatus->GetStatusSymbolError(index));
    info->SetSignalOK(mStatus->GetStatusSignalOK(index));
    info->SetClockOK(mStatus->GetStatusClockOK(index));
    info->SetStreamLock(mStatus->GetStatusStreamLock(index));
    info->SetStreamOK(mStatus->GetStatusStreamOK(index));
    info->SetParityError(mStatus->GetStatusParityError(index));
    info->SetParityInverted(mStatus->GetStatusParityInverted(index));
    info->SetParityStuckLow(mStatus->GetStatusParityStuckLow(index));
    info->SetParityStuckHigh(mStatus->GetStatusParityStuckHigh(index));
    info->SetValidInverted(mStatus->GetStatusValidInverted(index));
    info->SetActiveInverted(mStatus->GetStatusActiveInverted(index));
    info->SetIgnoreParity(mStatus->GetIgnoreParity(index));
    info->SetIgnoreValid(mStatus->GetIgnoreValid(index));
    info->SetIgnoreActive(mStatus->GetIgnoreActive(index));
    info->SetIgnoreSymbolErrors(mStatus->GetIgnoreSymbolErrors(index));
}

void cMADIMk2OptionCardForm::StatusChanged(UBYTE LinkIndex)
{
    if (CheckIndex(LinkIndex, kLinks))
        CopyLink(LinkIndex);
}

void cMADIMk2OptionCardForm::IgnoreChanged(UBYTE LinkIndex)
{
    if (CheckIndex(LinkIndex, kLinks))
        CopyLink(LinkIndex);
}

void cMADIMk2OptionCardForm::RateModeChanged(UBYTE LinkIndex)
{
    if (!CheckIndex(LinkIndex, kLinks))
        return;
    SampleRateList(LinkIndex / 2)->setValue(UBYTE(mStatus->GetRateMode(LinkIndex)));
    RefreshInputRouting();
    RefreshOutputRouting();
}

void cMADIMk2OptionCardForm::EnableRedundantChanged(UBYTE LinkPairIndex)
{
    if (!CheckIndex(LinkPairIndex, kPairs))
        return;
    RedundancyList(LinkPairIndex)->setValue(mStatus->GetEnableRedundant(LinkPairIndex) ? 1 : 0);
    RefreshInputRouting();
    RefreshOutputRouting();
}

void cMADIMk2OptionCardForm::InputBlockSourceLinkChanged(UBYTE InputBlockIndex)
{
    if (!CheckIndex(InputBlockIndex, kBlocks))
        return;
    UBYTE source = mStatus->GetInputBlockSource(InputBlockIndex);
    const UBYTE pair = UBYTE(source / 2);
    const bool redundant = mStatus->GetEnableRedundant(pair);
    if (redundant)
        source = UBYTE(pair * 2);
    for (int link = 0; link < kLinks; ++link) {
        const bool on = link == source || (redundant && link == source + 1);
        mInputRadios[InputBlockIndex][link] = on;
        Q_EMIT inputBlockSourceLinkChangedSignal(InputBlockIndex, link, on);
    }
}

void cMADIMk2OptionCardForm::OutputStartBlockChanged(UBYTE LinkIndex)
{
    if (!CheckIndex(LinkIndex, kLinks))
        return;
    const UBYTE start = mStatus->GetOutputBlockIndex(LinkIndex);
    for (int block = 0; block < kBlocks; ++block) {
        const bool on = block == start;
        mOutputRadios[LinkIndex][block] = on;
        Q_EMIT outputStartBlockChangedSignal(LinkIndex, block, on);
    }
}

void cMADIMk2OptionCardForm::RefreshInputRouting()
{
    for (int block = 0; block < kBlocks; ++block)
        InputBlockSourceLinkChanged(UBYTE(block));
}

void cMADIMk2OptionCardForm::RefreshOutputRouting()
{
    for (int link = 0; link < kLinks; ++link)
        OutputStartBlockChanged(UBYTE(link));
}

void cMADIMk2OptionCardForm::SetRateMode(int pair)
{
    if (!CheckIndex(pair, kPairs) || mStatus == nullptr)
        return;
    mStatus->SetRateMode(UBYTE(pair), UBYTE(SampleRateList(pair)->value()));
    RefreshInputRouting();
    RefreshOutputRouting();
}

void cMADIMk2OptionCardForm::SetEnableRedundant(int pair)
{
    if (!CheckIndex(pair, kPairs) || mStatus == nullptr)
        return;
    mStatus->SetEnableRedundant(UBYTE(pair), RedundancyList(pair)->value() != 0);
    RefreshInputRouting();
    RefreshOutputRouting();
}

void cMADIMk2OptionCardForm::SetIgnoreParity(int link)
{
    if (CheckIndex(link, kLinks))
        mStatus->SetIgnoreParity(UBYTE(link), LinkInfo(link)->ignoreParity());
}

void cMADIMk2OptionCardForm::SetIgnoreValid(int link)
{
    if (CheckIndex(link, kLinks))
        mStatus->SetIgnoreValid(UBYTE(link), LinkInfo(link)->ignoreValid());
}

void cMADIMk2OptionCardForm::SetIgnoreActive(int link)
{
    if (CheckIndex(link, kLinks))
        mStatus->SetIgnoreActive(UBYTE(link), LinkInfo(link)->ignoreActive());
}

void cMADIMk2OptionCardForm::SetIgnoreSymbolErrors(int link)
{
    if (CheckIndex(link, kLinks))
        mStatus->SetIgnoreSymbolErrors(UBYTE(link), LinkInfo(link)->ignoreSymbolErrors());
}

void cMADIMk2OptionCardForm::inputRoutingRadioPressed(int LinkIndex, int InputBlockIndex)
{
    if (CheckIndex(LinkIndex, kLinks) && CheckIndex(InputBlockIndex, kBlocks))
        mStatus->SetInputBlockSourceLink(UBYTE(InputBlockIndex), UBYTE(LinkIndex));
}

void cMADIMk2OptionCardForm::outputRoutingRadioPressed(int LinkIndex, int OutputBlockIndex)
{
    if (CheckIndex(LinkIndex, kLinks) && CheckIndex(OutputBlockIndex, kBlocks))
        mStatus->SetLinkOutputStartBlock(UBYTE(LinkIndex), UBYTE(OutputBlockIndex));
}

#include "moc_MADIMk2OptionCardForm.cpp"
