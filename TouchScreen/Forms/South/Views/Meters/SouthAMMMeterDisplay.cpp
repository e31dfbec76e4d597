#include "TouchScreen/Forms/South/Views/Meters/SouthAMMMeterDisplay.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterResources.h"

#include <QQmlContext>

namespace {

constexpr const char* kManager = cUIAutoMicMixerManager::kObjectName;
constexpr UWORD kGainMinimum = 0x5800; // -40 dB
constexpr UWORD kGainMaximum = 0x8A00; // +10 dB

QByteArray Name(const char* format, int first, int second)
{
    return QString::asprintf(format, first, second).toLocal8Bit();
}

} // namespace

cSouthAMMMeterBackend::cSouthAMMMeterBackend(int viewIndex, cChannel* channel, int ammInputIndex, QObject* parent)
    : QObject(parent)
    , mChannel(channel)
    , mAMMInputIndex(ammInputIndex)
{
    ConnectChannel();
    const auto makeSwitch = [&](const char* format) {
        return std::make_unique<cQtSignalSlotSwitchDriver>(Name(format, ammInputIndex, viewIndex).constData(),
                                                           cQtSignalSlotSwitchDriver::kQmlReadSignalDivider);
    };
    mOn = makeSwitch("SMeterAMM %d On Driver View %d");
    mMute = makeSwitch("SMeterAMM %d Mute Driver View %d");
    mChair = makeSwitch("SMeterAMM %d Chair Driver View %d");
    mSolo = makeSwitch("SMeterAMM %d Solo Driver View %d");
    mGain = std::make_unique<cQtSignalSlotContinuousControllerDriver>(
        Name("SMeterAMM %d Gain Driver View %d", ammInputIndex, viewIndex).constData(), kGainMinimum, kGainMaximum,
        false, cQtSignalSlotContinuousControllerDriver::kQmlReadSignalDivider);
    CreateAssignments(0);
}

cSouthAMMMeterBackend::~cSouthAMMMeterBackend()
{
    cMessagesPollLocker lock;
    mOn.reset();
    mMute.reset();
    mChair.reset();
    mSolo.reset();
    mGain.reset();
}

cChannel* cSouthAMMMeterBackend::Channel() const
{
    return mChannel;
}

void cSouthAMMMeterBackend::ConnectChannel()
{
    if (mChannel == nullptr)
        return;
    connect(mChannel, &cChannel::ChannelNameChanged, this, &cSouthAMMMeterBackend::channelNameChanged);
    connect(mChannel, &cChannel::ChannelColourChanged, this, &cSouthAMMMeterBackend::channelColourChanged);
}

void cSouthAMMMeterBackend::CreateAssignments(UBYTE remove)
{
    if (mChannel == nullptr)
        return;
    const UWORD n = mChannel->GetChannelNumber();
    mOn->Link(kManager, UWORD(kFirstOn + n), remove, 1, false);
    mMute->Link(kManager, UWORD(kFirstMute + n), remove, 1, false);
    mChair->Link(kManager, UWORD(kFirstChair + n), remove, 1, false);
    mSolo->Link(kManager, UWORD(kFirstSolo + n), remove, 1, false);
    mGain->Link(kManager, UWORD(kFirstGain + n), remove, false);
}

void cSouthAMMMeterBackend::SetChannel(cChannel* channel)
{
    if (mChannel == nullptr && channel == nullptr)
        return;
    if (mChannel != nullptr && channel != nullptr && mChannel->Key() == channel->Key())
        return;
    if (mChannel != nullptr) {
        disconnect(mChannel, nullptr, this, nullptr);
        CreateAssignments(1);
    }
    mChannel = channel;
    ConnectChannel();
    CreateAssignments(0);
    Q_EMIT channelNumberChanged();
    Q_EMIT channelNameChanged();
    Q_EMIT channelColourChanged();
}

int cSouthAMMMeterBackend::channelNumber() const
{
    return mChannel != nullptr ? int(mChannel->GetChannelNumber()) : -1;
}

QString cSouthAMMMeterBackend::channelName() const
{
    return mChannel != nullptr ? mChannel->GetName() : QString();
}

QColor cSouthAMMMeterBackend::channelColour() const
{
    return mChannel != nullptr ? mChannel->GetQColour() : QColor(Qt::black);
}

cSouthAMMMeterDisplay::cSouthAMMMeterDisplay(int viewIndex, const cSouthMeterConfigData* config, QWidget* parent)
    : cSouthMeterDisplayBase(viewIndex, config, parent)
{
    setObjectName(QStringLiteral("SouthMeterDisplay"));
    InitSouthMeterResources();
    static const bool registered = [] {
        qRegisterMetaType<QQmlObjectListModel<cSouthAMMMeterBackend>*>("QQmlObjectListModel<cSouthAMMMeterBackend>*");
        qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotSwitchDriver>*>(
            "QQmlObjectListModel<cQtSignalSlotSwitchDriver>*");
        return true;
    }();
    Q_UNUSED(registered);
    mBypassDrivers = new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this);
    mModeDriver = std::make_unique<cQtSignalSlotSwitchDriver>(
        QString::asprintf("SMeterAMM Mode Driver View %d", viewIndex).toLocal8Bit().constData(),
        cQtSignalSlotSwitchDriver::kQmlReadSignalDivider);
    for (int k = 0; k < kMostAMMs; ++k) {
        mGroups.append(new QQmlObjectListModel<cSouthAMMMeterBackend>(this));
        auto* bypass = new cQtSignalSlotSwitchDriver(Name("SMeterAMM %d Bypass Driver View %d", k, viewIndex).constData(),
                                                     cQtSignalSlotSwitchDriver::kQmlReadSignalDivider);
        bypass->setParent(this);
        mBypassDrivers->append(bypass);
    }
    CreateAssignments();
    Context()->setContextProperty(QStringLiteral("_parent"), this);
    if (cUIAutoMicMixerManager* manager = Manager()) {
        connect(manager, &cUIAutoMicMixerManager::NumberOfAMMsChanged, this, &cSouthAMMMeterDisplay::NumberOfAMMsChanged);
        connect(manager, &cUIAutoMicMixerManager::AMMInputsChanged, this, &cSouthAMMMeterDisplay::RefreshAMMChannels);
    }
    CreateAMMChannels();
    setSource(QUrl(QString::fromLatin1(kSource)));
    SetOpaqueLook();
}

cSouthAMMMeterDisplay::~cSouthAMMMeterDisplay()
{
    setSource(QUrl());
    Context()->setContextProperty(QStringLiteral("_parent"), nullptr);
    RemoveAMMChannels();
    const QList<cQtSignalSlotSwitchDriver*> bypasses = mBypassDrivers->toList();
    mBypassDrivers->clear();
    cMessagesPollLocker lock;
    qDeleteAll(bypasses);
    mModeDriver.reset();
}

cUIAutoMicMixerManager* cSouthAMMMeterDisplay::Manager()
{
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    if (managers == nullptr)
        return nullptr;
    return qobject_cast<cUIAutoMicMixerManager*>(managers->GetRowObject(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER));
}

cChannel* cSouthAMMMeterDisplay::ChannelOfInput(int input)
{
    cUIAutoMicMixerManager* manager = Manager();
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    if (manager == nullptr || managers == nullptr || managers->GetChannelManager() == nullptr)
        return nullptr;
    const sChannelStripKey key = manager->GetChannelStripKeyFromIndex(UBYTE(input));
    if (key.mChannelStripType == CST_NONE)
        return nullptr;
    if (key.mChannelStripType == CST_INPUT)
        return managers->GetChannelManager()->GetChannel(key);
    DebugErrTrace(TRACE_HERE, "Unexpected channel type %d", int(key.mChannelStripType));
    return nullptr;
}

void cSouthAMMMeterDisplay::CreateAssignments()
{
    mModeDriver->Link(kManager, kModeParameter, 0, 1, false);
    for (int k = 0; k < mBypassDrivers->count(); ++k)
        mBypassDrivers->at(k)->Link(kManager, UWORD(kFirstBypassParameter + k), 0, 1, false);
}

void cSouthAMMMeterDisplay::CreateAMMChannels()
{
    cUIAutoMicMixerManager* manager = Manager();
    const int number = manager != nullptr ? manager->GetNumberOfAMMs() : 1;
    mNumberOfAMMs = cUIAutoMicMixerManager::NumberOfAMMsIsValid(UBYTE(number)) ? number : 1;
    const int perAMM = kNumberOfInputs / mNumberOfAMMs;
    for (int i = 0; i < kNumberOfInputs; ++i) {
        auto* input = new cSouthAMMMeterBackend(GetViewIndex(), ChannelOfInput(i), i, this);
        mInputs.append(input);
        mGroups[i / perAMM]->append(input);
    }
}

void cSouthAMMMeterDisplay::RemoveAMMChannels()
{
    for (QQmlObjectListModel<cSouthAMMMeterBackend>* group : mGroups)
        group->clear();
    qDeleteAll(mInputs);
    mInputs.clear();
}

void cSouthAMMMeterDisplay::RefreshAMMChannels()
{
    for (int i = 0; i < mInputs.size(); ++i)
        mInputs[i]->SetChannel(ChannelOfInput(i));
}

void cSouthAMMMeterDisplay::NumberOfAMMsChanged()
{
    cUIAutoMicMixerManager* manager = Manager();
    if (manager == nullptr)
        return;
    const int number = manager->GetNumberOfAMMs();
    if (!cUIAutoMicMixerManager::NumberOfAMMsIsValid(UBYTE(number))) {
        // The inputs are laid out by the number: another value would divide by nothing.
        DebugErrTrace(TRACE_HERE, "Number of AMMs %d ignored", number);
        return;
    }
    if (number == mNumberOfAMMs)
        return;
    mNumberOfAMMs = number;
    AdjustAMMGroups();
    Q_EMIT numAMMsChanged();
}

void cSouthAMMMeterDisplay::AdjustAMMGroups()
{
    const int perAMM = kNumberOfInputs / mNumberOfAMMs;
    for (int k = 0; k < mGroups.size(); ++k) {
        QQmlObjectListModel<cSouthAMMMeterBackend>* group = mGroups[k];
        if (k >= mNumberOfAMMs) {
            group->clear();
            continue;
        }
        while (group->count() > perAMM)
            group->remove(group->count() - 1);
        for (int j = 0; j < perAMM; ++j) {
            cSouthAMMMeterBackend* wanted = mInputs.value(k * perAMM + j);
            if (j < group->count() && group->at(j) == wanted)
                continue;
            if (j < group->count())
                group->remove(j);
            group->insert(j, wanted);
        }
    }
}

#include "moc_SouthAMMMeterDisplay.cpp"
