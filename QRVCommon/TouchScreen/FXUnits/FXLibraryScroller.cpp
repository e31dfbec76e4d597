#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The user profile's "Libraries" permission.
constexpr eUserPermissions kLibrariesPermission = eUserPermissions(32);

const eLibraryLocation kLocations[] = {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB};

QString RackPrefix()
{
    cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr ? QString::fromLocal8Bit(rack->GetUnitPrefix()) : QString();
}

// The library for a position in 0 .. 1: trunc(position x count - 1), held to the list, so that
// the first library covers up to 2 / count and the last is reached at 1 only.
int IndexFor(float position, int count)
{
    if (count <= 0)
        return -1;
    const float scaled = position * float(count) - 1.0f;
    if (!std::isfinite(scaled))
        return 0;
    return std::clamp(int(std::trunc(scaled)), 0, count - 1);
}

} // namespace

cFXLibraryScroller::cFXLibraryScroller(QFlags<cControlData::ControlFlags> flags, cFormBase* form, cFXUnit* unit,
                                       eFXUnitType unitType, const sFontStyle& style)
    : cUserControl(flags, form), mFXUnitType(unitType)
{
    const int unitNumber = unit != nullptr ? int(unit->GetFXUnitNumber()) + 1 : 0;
    if (unit == nullptr)
        DebugErrTrace(TRACE_HERE, "No FX unit for the library scroller");
    mFXManagerName = RackPrefix() + QString::asprintf("FX Manager %02d", unitNumber);
    setObjectName(QStringLiteral("FXLibraryScroller %1").arg(unitNumber));

    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mProgramNameText = new cTextDisplay(unit != nullptr ? unit->GetProgramName() : QString(), style, this);
    mProgramNameText->setObjectName(QStringLiteral("FXLibraryScroller %1 ProgramName").arg(unitNumber));
    mProgramNameText->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mProgramNameText->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    layout->addWidget(mProgramNameText, 0);

    if (cLibraryManagerClient* client = LibraryClient())
        connect(client, SIGNAL(LibraryChangedSignal(eLibraryLocation)), this, SLOT(UpdateLibraryData()),
                Qt::QueuedConnection);
    UpdateLibraryData();

    if (unit != nullptr)
        connect(unit, SIGNAL(ProgramNameChanged(QString)), mProgramNameText, SLOT(TextChanged(QString)));
    connect(this, SIGNAL(ConnectionChanged(bool)), mProgramNameText, SLOT(SetActive(bool)), Qt::QueuedConnection);

    auto* blocking = new cPermissionBlockingWidget(this, form, kLibrariesPermission, true);
    blocking->setObjectName(QStringLiteral("FXLibraryScroller %1 PermissionBlock").arg(unitNumber));
}

cFXLibraryScroller::~cFXLibraryScroller()
{
    SignalDeletion();
}

cLibraryManagerClient* cFXLibraryScroller::LibraryClient()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetLibraryManagerClient() : nullptr;
}

QList<sLibraryKey> cFXLibraryScroller::GetLibraryKeys() const
{
    std::lock_guard<std::mutex> lock(mLibraryMutex);
    return mLibraryKeys;
}

void cFXLibraryScroller::UpdateLibraryData()
{
    QList<sLibraryKey> keys;
    if (cLibraryManagerClient* client = LibraryClient()) {
        QList<sLibraryKey> all;
        for (eLibraryLocation location : kLocations)
            client->GetLibraries(all, location, LIBRARY_TYPE_FX);
        for (const sLibraryKey& key : all) {
            if (cFXUnit::GetFXUnitTypeFromLibrary(key, client->GetCopyOfLibraryDataList(key)).mType == mFXUnitType)
                keys.append(key);
        }
        std::sort(keys.begin(), keys.end(), &sLibraryKey::CaseInsensitiveLibraryCompare);
    }
    std::lock_guard<std::mutex> lock(mLibraryMutex);
    mCurrentPos = 0.0f;
    mLastRecalledIndex = -1;
    mLibraryKeys = std::move(keys);
}

void cFXLibraryScroller::UpdateToPos(float position)
{
    if (!IsPosition(position))
        return;
    mCurrentPos = position;
    sLibraryKey key;
    {
        // The pick and the note of it happen under the lock: a rebuild in between must not leave
        // an index of the old list standing as "recalled" in the new one.
        std::lock_guard<std::mutex> lock(mLibraryMutex);
        const int index = IndexFor(position, mLibraryKeys.size());
        if (index < 0 || index == mLastRecalledIndex || !mLibraryKeys.at(index).IsValid())
            return;
        key = mLibraryKeys.at(index);
        mLastRecalledIndex = index;
    }
    // The client queues the recall under its own lock; it is not called with ours held.
    if (cLibraryManagerClient* client = LibraryClient())
        client->RecallObjectFromLibrary(key, LIBRARY_OBJECT_FX_UNIT, mFXManagerName);
}

void cFXLibraryScroller::BeginGesture(QPoint)
{
    PublicToggleConnection();
    if (IsControlConnected())
        DisplayAsConnectedToExternalControl();
}

void cFXLibraryScroller::EndGesture(QPoint)
{
    if (IsControlConnected())
        DisplayAsDisconnectedFromExternalControl();
}

void cFXLibraryScroller::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->localPos().toPoint());
}

void cFXLibraryScroller::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->localPos().toPoint());
}

#include "moc_FXLibraryScroller.cpp"
