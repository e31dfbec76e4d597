#include "QRVCommon/Surface/Discovery/UnitTypeSettings.h"

#include "KVNet/Core/DebugTrace.h"

#include <QSettings>
#include <QVariant>

#include <mutex>
#include <set>
#include <string>

namespace {

// The rack, the surface and every offline set-up page read the same keys, again at each pass of
// the launcher: a value is refused in words once per run, not once per reader.
bool FirstRefusal(const char* key, const QString& text)
{
    static std::mutex mutex;
    static std::set<std::string> refused;
    std::lock_guard<std::mutex> lock(mutex);
    return refused.insert(std::string(key) + '\n' + text.toStdString()).second;
}

eUnitType Read(const char* key, eUnitType first, eUnitType last, eUnitType fallback, const char* kind)
{
    const QVariant value = QSettings().value(key);
    if (!value.isValid())
        return fallback;
    bool whole = false;
    const int number = value.toInt(&whole);
    if (whole && number >= int(first) && number <= int(last))
        return eUnitType(number);
    if (FirstRefusal(key, value.toString()))
        DebugErrTrace(TRACE_HERE, "Setting %s holds '%s', not a %s model: %s (%d) is used", key,
                      qUtf8Printable(value.toString()), kind, qUtf8Printable(UnitTypeStrings::GetUnitTypeString(fallback)),
                      int(fallback));
    return fallback;
}

} // namespace

namespace UnitTypeSettings {

eUnitType ReadRackUnitType()
{
    return Read(kRackKey, UNIT_TYPE_RAKO_A, UNIT_TYPE_UNKNOWN_RACK, kDefaultRack, "rack");
}

int ReadStoredRackUnitType()
{
    return QSettings().value(kRackKey, int(kDefaultRack)).toInt();
}

eUnitType ReadSurfaceUnitType()
{
    return Read(kSurfaceKey, UNIT_TYPE_VARO_A, UNIT_TYPE_NIMO_C, kDefaultSurface, "surface");
}

} // namespace UnitTypeSettings
