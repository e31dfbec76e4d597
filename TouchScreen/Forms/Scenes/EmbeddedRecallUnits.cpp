#include "TouchScreen/Forms/Scenes/EmbeddedRecallUnits.h"

#include "KVNet/QT/MultiUnitFinder.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"

#include <cstring>
#include <mutex>

namespace {

std::mutex gRackNamesMutex;
cEmbeddedRecallUnits::tRackNames gRackNames;

void RackNames(QByteArray& prefix, QByteArray& unitName)
{
    {
        std::lock_guard<std::mutex> lock(gRackNamesMutex);
        if (gRackNames) {
            gRackNames(prefix, unitName);
            return;
        }
    }
    const cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    if (rack == nullptr)
        return;
    prefix = QByteArray(rack->GetUnitPrefix());
    unitName = QByteArray(rack->GetUnitName());
}

} // namespace

eBoxType cEmbeddedRecallUnits::KindOfFindString(const QString& findString)
{
    if (findString == QLatin1String(kTornelFind))
        return BOX_TYPE_TORNEL_STAGEBOX;
    if (findString == QLatin1String(kPellixFind))
        return BOX_TYPE_PELLIX;
    if (findString == QLatin1String(kPNXFind))
        return BOX_TYPE_PNX;
    if (findString == QLatin1String(kQRVFind))
        return BOX_TYPE_QRV;
    return BOX_TYPE_NOT_FOUND;
}

UWORD cEmbeddedRecallUnits::LastSceneNumber(eBoxType kind)
{
    return kind == BOX_TYPE_PELLIX || kind == BOX_TYPE_TORNEL_STAGEBOX ? 249 : 499;
}

bool cEmbeddedRecallUnits::ValidateSceneNumber(eBoxType kind, UWORD scene)
{
    if (kind > BOX_TYPE_QRV)
        return false;
    return scene <= LastSceneNumber(kind);
}

QByteArray cEmbeddedRecallUnits::RackPrefix()
{
    QByteArray prefix;
    QByteArray name;
    RackNames(prefix, name);
    return prefix;
}

QByteArray cEmbeddedRecallUnits::RackUnitName()
{
    QByteArray prefix;
    QByteArray name;
    RackNames(prefix, name);
    return name.left(cEmbeddedRecallRecords::kMaxUnitNameLength);
}

QList<sUnit> cEmbeddedRecallUnits::FoundUnits()
{
    cMultiUnitFinder* finder = gMultiUnitFinder;
    return finder != nullptr ? finder->GetFoundUnits() : QList<sUnit>();
}

sEmbeddedRecallKinds cEmbeddedRecallUnits::Kinds()
{
    sEmbeddedRecallKinds kinds;
    kinds.mOwnName = RackUnitName();
    for (const sUnit& unit : FoundUnits()) {
        const eBoxType kind = KindOfFindString(unit.mFindString);
        if (kind != BOX_TYPE_NOT_FOUND && !kinds.mUnits.contains(unit.mUnitName))
            kinds.mUnits.insert(unit.mUnitName, kind);
    }
    return kinds;
}

eBoxType sEmbeddedRecallKinds::KindOf(const char* unitName) const
{
    if (unitName == nullptr)
        return BOX_TYPE_NOT_FOUND;
    if (std::strcmp(unitName, cEmbeddedRecallRecords::kLocalUnitName) == 0
        || std::strcmp(unitName, cEmbeddedRecallUnits::kMyUnitEntry) == 0)
        return BOX_TYPE_LOCAL;
    if (!mOwnName.isEmpty() && mOwnName == unitName)
        return BOX_TYPE_LOCAL;
    return mUnits.value(QString::fromLocal8Bit(unitName), BOX_TYPE_NOT_FOUND);
}

QByteArray cEmbeddedRecallUnits::UnitNameBytes(const QString& name)
{
    return name.toLocal8Bit().left(cEmbeddedRecallRecords::kMaxUnitNameLength);
}

void cEmbeddedRecallUnits::SetRackNamesSource(tRackNames source)
{
    std::lock_guard<std::mutex> lock(gRackNamesMutex);
    gRackNames = std::move(source);
}
