#include "QRVQtGUIComponents/ProjectCCFormat.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

#include <cmath>

namespace {

// Cut toward zero to the places, then written with exactly that many.
QString Cut(double value, int places)
{
    const auto decimals = static_cast<cKVCCFormat::eKVCCTypeDecimalPlaces>(places);
    return QStringLiteral("%1").arg(KVCCValueInterpreter::Truncate(decimals, value), 0, 'f', places);
}

constexpr float kFeetPerMetre = 3.28f;
constexpr double kSampleRate = 96000.0;

} // namespace

cValueUnitStrings sProjectCCFormat::InterpretValue(UWORD value, double exponent) const
{
    const QString blank = CompressUnits() ? QString() : QStringLiteral(" ");
    const int places = DecimalPlaces();
    // The delay in seconds at 96 kHz.
    const float seconds = static_cast<float>(value / kSampleRate);
    cValueUnitStrings strings;
    switch (mProjectType) {
    case DB_OFFSET:
        strings.mValue = QString::number(static_cast<int>(value) - 37);
        strings.mUnits = blank + cValueInterpreterUnitsTr::tr("dB", "Units: Decibels");
        break;
    case DELAY_TIME_MS:
        strings.mValue = Cut(seconds * 1000.0f, places);
        strings.mUnits = blank + cValueInterpreterUnitsTr::tr("ms", "Units: milliseconds");
        break;
    case DELAY_DISTANCE_FEET:
        strings.mValue = Cut(seconds * exponent * static_cast<double>(kFeetPerMetre), places);
        strings.mUnits = blank + cValueInterpreterUnitsTr::tr("ft", "Units: feet");
        break;
    case DELAY_DISTANCE_METRES:
        strings.mValue = Cut(seconds * exponent, places);
        strings.mUnits = blank + cValueInterpreterUnitsTr::tr("m", "Units: meters");
        break;
    case TIME_FROM_GAIN_MS: {
        const float gain = static_cast<float>(static_cast<SWORD>(UWORDToGain(value))) / 256.0f;
        // 0 dB has no finite time: it reads as the infinite setting does.
        if (gain == 0.0f) {
            strings.mValue = cValueInterpreterUnitsTr::tr("Inf");
            break;
        }
        const float time = std::fabs(10.0f / (gain / 20.0f));
        strings.mValue = Cut(time, time < 100.0f ? 2 : time < 1000.0f ? 1 : 0);
        strings.mUnits = blank + cValueInterpreterUnitsTr::tr("ms", "Units: milliseconds");
        break;
    }
    case TIME_MS_OR_INFINITE: {
        if (value == 500 || value == 65535) {
            strings.mValue = cValueInterpreterUnitsTr::tr("Inf");
            break;
        }
        const float time = (static_cast<float>(value) + 1.0f) * 20.0f;
        if (time < 1000.0f) {
            strings.mValue = Cut(time, 0);
            strings.mUnits = blank + cValueInterpreterUnitsTr::tr("ms", "Units: milliseconds");
        } else {
            strings.mValue = Cut(time / 1000.0f, 2);
            strings.mUnits = blank + cValueInterpreterUnitsTr::tr("s", "Units: seconds");
        }
        break;
    }
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled type: %d", mProjectType);
        strings.mValue = QString::number(value);
        break;
    }
    return strings;
}
