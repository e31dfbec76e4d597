#include "tests/QRVEditor/RemoteConnection/peer/UnitStatusReport.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "tests/KVNet/peer/TestPeerOutput.h"

#include <QStringList>

bool HandleUnitStatusReport(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 4 || words.at(0) != QLatin1String("REPORT"))
        return false;
    bool methodIsNumber = false;
    bool valueIsNumber = false;
    const uint method = words.at(1).toUInt(&methodIsNumber, 0);
    const uint value = words.at(2).toUInt(&valueIsNumber, 0);
    if (!methodIsNumber || !valueIsNumber || method < PARAMETER_BASE || method > 0xFFFF || value > 0xFF)
        return false;
    const QString name = words.mid(3).join(QLatin1Char(' '));
    const QByteArray latinName = name.toLatin1();
    cMessagesPollLocker lock;
    cRegistryRouter* router = gRegistryRouter.Load();
    cNetObject* object = router != nullptr ? router->FindObjectByName(latinName.constData()) : nullptr;
    if (object == nullptr) {
        PrintTestPeerLine(QStringLiteral("NO OBJECT ") + name);
        return true;
    }
    // From no object of this unit: every link of the parameter hears of it.
    cKVNetMessage report(1);
    report.SetLength(1);
    report.mConnectionId = LOCAL_CONNECTION_ID;
    report.mDestination = object->GetHandle();
    report.mSource = INVALID_HANDLE;
    report.mMethod = UWORD(method);
    report.SetDataBufferUBYTE(UBYTE(value), 0);
    SyscallSendMessage(report);
    PrintTestPeerLine(QStringLiteral("REPORTED %1 %2 %3").arg(words.at(1), words.at(2), name));
    return true;
}
