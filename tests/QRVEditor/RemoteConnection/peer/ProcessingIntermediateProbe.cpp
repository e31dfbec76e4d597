#include "tests/QRVEditor/RemoteConnection/peer/ProcessingIntermediateProbe.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/Compressor.h"
#include "StageBox/Core/Processing/CompressorIntermediate.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "tests/KVNet/peer/TestPeerOutput.h"

#include <QString>
#include <QStringList>

namespace {

constexpr const char* kEqName = "Parametric EQ, Input Channel 01";
constexpr const char* kEqIntermediateName = "Parametric EQ, Input Channel 01 - Intermediate";
constexpr const char* kCompressorName = "Compressor, Input Channel 01";
constexpr const char* kCompressorIntermediateName = "Compressor, Input Channel 01 - Intermediate";

template <typename T>
T* Find(const char* name)
{
    cRegistryRouter* registry = gRegistryRouter.Load();
    return registry != nullptr ? dynamic_cast<T*>(registry->FindObjectByName(name)) : nullptr;
}

// As a screen sends it, from no object of this unit.
void Send(const cNetObject& object, UWORD method, UWORD value)
{
    cKVNetMessage message(2);
    message.SetLength(2);
    message.SetDataBufferUWORD(value, 0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    SyscallSendMessage(message);
}

} // namespace

bool HandleProcessingIntermediateCommand(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2 || (words.at(0) != QLatin1String("PEQ") && words.at(0) != QLatin1String("COMP")))
        return false;
    const bool eq = words.at(0) == QLatin1String("PEQ");
    cMessagesPollLocker lock;
    auto* eqUnit = Find<cParametricEQ>(kEqName);
    auto* eqIntermediate = Find<cParametricEqIntermediate>(kEqIntermediateName);
    auto* compressor = Find<cCompressor>(kCompressorName);
    auto* compressorIntermediate = Find<cCompressorIntermediate>(kCompressorIntermediateName);
    if (eqUnit == nullptr || eqIntermediate == nullptr || compressor == nullptr || compressorIntermediate == nullptr) {
        PrintTestPeerLine(QStringLiteral("NO PROCESSING"));
        return true;
    }
    bool isNumber = false;
    if (eq && words.size() == 4 && words.at(1) == QLatin1String("GAIN")) {
        const uint band = words.at(2).toUInt(&isNumber);
        const int gain = isNumber && band < 4 ? words.at(3).toInt(&isNumber) : 0;
        if (!isNumber || band >= 4)
            return false;
        Send(*eqIntermediate, eqIntermediate->BandMethod(cParametricEqIntermediate::BP_GAIN, UBYTE(band)),
             GainToUWORD(GAIN(gain)));
        PrintTestPeerLine(QStringLiteral("PEQ SENT"));
        return true;
    }
    if (eq && words.size() == 2 && words.at(1) == QLatin1String("READ")) {
        QStringList unit;
        QStringList front;
        bool same = true;
        for (UBYTE band = 0; band < 4; ++band) {
            unit << QString::number(eqUnit->GetBand(band).mGain);
            front << QString::number(eqIntermediate->GetBand(band).mGain);
            same = same && eqIntermediate->GetBand(band).HasSameSettings(eqUnit->GetBand(band));
        }
        PrintTestPeerLine(QStringLiteral("PEQ unit %1 intermediate %2%3")
                              .arg(unit.join(','), front.join(','), same ? QString() : QStringLiteral(" differ")));
        return true;
    }
    if (!eq && words.size() == 3 && words.at(1) == QLatin1String("THRESHOLD")) {
        const int threshold = words.at(2).toInt(&isNumber);
        if (!isNumber)
            return false;
        Send(*compressorIntermediate, cCompressor::M_COMPRESSOR_THRESHOLD, GainToUWORD(GAIN(threshold)));
        PrintTestPeerLine(QStringLiteral("COMP SENT"));
        return true;
    }
    if (!eq && words.size() == 2 && words.at(1) == QLatin1String("READ")) {
        PrintTestPeerLine(QStringLiteral("COMP unit %1 intermediate %2")
                              .arg(compressor->GetThreshold())
                              .arg(UWORDToGain(compressorIntermediate->GetCopy(cCompressor::M_COMPRESSOR_THRESHOLD - PARAMETER_BASE))));
        return true;
    }
    return false;
}
