#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripLinks.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"

#include <algorithm>

namespace {

constexpr UWORD kStripValue = 0x1000;
constexpr UWORD kStripMeterLevelAndPeak = 0x1001;
constexpr UWORD kStripPanOfFirstStrip = 0x10A1;
constexpr UWORD kStripPanRangeHigh = 74;

const char* const kStripBankSwitcherNames[NUMBER_OF_BANKS] = {
    "Channel Left Bank Switcher", "Channel Middle Bank Switcher", "Channel Right Bank Switcher"};

} // namespace

cMultiChannelStripBackEnd::cMultiChannelStripBackEnd(QObject* parent, const std::vector<sDriverSlot>& drivers,
                                                     int groups, int channelGroups)
    : QObject(parent)
    , mDriverSlots(drivers)
    , mDrivers(drivers.size())
    , mChannelGroups(channelGroups)
    , mLinks(size_t(groups))
{
}

cMultiChannelStripBackEnd::~cMultiChannelStripBackEnd() = default;

QObject* cMultiChannelStripBackEnd::multiChannelWidget() const
{
    return mWidget;
}

void cMultiChannelStripBackEnd::setMultiChannelWidget(QObject* widget)
{
    auto* host = qobject_cast<cMultiChannelWidget*>(widget);
    if (host == mWidget)
        return;
    mWidget = host;
    Q_EMIT multiChannelWidgetChanged();
}

void cMultiChannelStripBackEnd::setPanDriver(cQtSignalSlotContinuousControllerDriver* driver)
{
    if (driver == panDriver())
        return;
    const sDriverSlot& slot = mDriverSlots[DRIVER_PAN];
    RemoveGroup(slot.mGroup);
    mDrivers[DRIVER_PAN] = driver;
    if (driver != nullptr)
        driver->setRange(0, kStripPanRangeHigh, false);
    NameDriver(driver, slot.mPattern);
    MakeGroup(slot.mGroup);
    Q_EMIT panDriverChanged();
}

MULTI_CHANNEL_STRIP_DRIVER_SETTER(cMultiChannelStripBackEnd, setChannelMeterLeftDriver, cQtSignalSlotMeterDriver,
                                  DRIVER_CHANNEL_METER_LEFT, channelMeterLeftDriverChanged)
MULTI_CHANNEL_STRIP_DRIVER_SETTER(cMultiChannelStripBackEnd, setChannelMeterRightDriver, cQtSignalSlotMeterDriver,
                                  DRIVER_CHANNEL_METER_RIGHT, channelMeterRightDriverChanged)

bool cMultiChannelStripBackEnd::SwapDriver(int slot, QObject* driver)
{
    if (driver == mDrivers[size_t(slot)])
        return false;
    const sDriverSlot& entry = mDriverSlots[size_t(slot)];
    RemoveGroup(entry.mGroup);
    mDrivers[size_t(slot)] = driver;
    NameDriver(driver, entry.mPattern);
    MakeGroup(entry.mGroup);
    return true;
}

bool cMultiChannelStripBackEnd::SwapCurveWrapper(int slot, cPEQQmlDriverWrapper* wrapper,
                                                 std::function<bool()> remakeWhen)
{
    auto* old = Driver<cPEQQmlDriverWrapper>(slot);
    if (wrapper == old)
        return false;
    const sDriverSlot& entry = mDriverSlots[size_t(slot)];
    RemoveGroup(entry.mGroup);
    if (old != nullptr)
        disconnect(old, &cPEQQmlDriverWrapper::driverChanged, this, nullptr);
    mDrivers[size_t(slot)] = wrapper;
    NameDriver(wrapper, entry.mPattern);
    if (wrapper != nullptr)
        connect(wrapper, &cPEQQmlDriverWrapper::driverChanged, this, [this, slot, remakeWhen] {
            const sDriverSlot& made = mDriverSlots[size_t(slot)];
            NameDriver(mDrivers[size_t(slot)], made.mPattern);
            if (!remakeWhen || remakeWhen())
                MakeGroup(made.mGroup);
        });
    MakeGroup(entry.mGroup);
    return true;
}

void cMultiChannelStripBackEnd::AdoptStripIndex(int index)
{
    mStripIndex = index;
    for (size_t slot = 0; slot < mDrivers.size(); ++slot)
        NameDriver(mDrivers[slot], mDriverSlots[slot].mPattern);
    NameOwnDrivers();
    CreateRemoveAllAssignments(false);
}

void cMultiChannelStripBackEnd::NameDriver(QObject* driver, const char* pattern)
{
    if (driver == nullptr || mStripIndex < 0)
        return;
    if (MultiChannelStripLinks::DriverName(driver).isEmpty())
        driver->setProperty("netObjectName", QString::asprintf(pattern, mStripIndex));
    const QByteArray name = MultiChannelStripLinks::DriverName(driver);
    if (!name.isEmpty() && std::find(mDriverNames.begin(), mDriverNames.end(), name) == mDriverNames.end())
        mDriverNames.push_back(name);
}

void cMultiChannelStripBackEnd::ForgetDriverLinks()
{
    MultiChannelStripLinks::ForgetAllTo(mDriverNames);
    for (std::vector<sParameterLinkingCommand>& links : mLinks)
        links.clear();
}

void cMultiChannelStripBackEnd::MakeGroup(int group)
{
    RemoveGroup(group);
    if (mStripIndex < 0 || !CanLink())
        return;
    MakeGroupLinks(group);
}

void cMultiChannelStripBackEnd::RemoveGroup(int group)
{
    MultiChannelStripLinks::RemoveAll(Links(group));
}

void cMultiChannelStripBackEnd::CreateRemoveAllAssignments(bool remove)
{
    for (int group = 0; group < mChannelGroups; ++group) {
        if (remove)
            RemoveGroup(group);
        else
            MakeGroup(group);
    }
}

void cMultiChannelStripBackEnd::Queue(int group, const QString& source, UWORD sourceParameter, const QObject* driver,
                                      UWORD destination, bool synchronised)
{
    MultiChannelStripLinks::Queue(Links(group), source.toLocal8Bit(), sourceParameter,
                                  MultiChannelStripLinks::DriverName(driver), destination, synchronised);
}

void cMultiChannelStripBackEnd::QueueMeter(int group, const cChannel* leg, sMeterPoint (cChannel::*point)() const,
                                           const QObject* driver, const QString& repeater, UWORD destination)
{
    MultiChannelStripLinks::QueueMeter(Links(group), leg, point, driver, repeater, destination);
}

void cMultiChannelStripBackEnd::QueuePan(int group)
{
    if (panDriver() == nullptr || mWidget == nullptr)
        return;
    const ULONG bank = ULONG(mWidget->GetCurrentBank());
    if (bank >= NUMBER_OF_BANKS) {
        DebugErrTrace(TRACE_HERE, "Unknown bank");
        return;
    }
    Queue(group, SurfacePath(kStripBankSwitcherNames[bank]), UWORD(kStripPanOfFirstStrip + mStripIndex), panDriver(),
          kStripValue, true);
}

void cMultiChannelStripBackEnd::QueueChannelMeter(int group, bool left)
{
    const cChannel* leg = left ? mChannel.data() : (mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr);
    QueueMeter(group, leg, &cChannel::GetMainMeterPoint,
               left ? channelMeterLeftDriver() : channelMeterRightDriver(), SurfacePath("Metering Repeater"),
               kStripMeterLevelAndPeak);
}

QString cMultiChannelStripBackEnd::SurfacePath(const char* name)
{
    return cUIManagerHolder::GetSurfaceHostName() + QLatin1String(name);
}

#include "moc_MultiChannelStripBackEnd.cpp"
