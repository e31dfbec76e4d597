#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Encryption.h"

ULONG cProjectUIUtility::EncryptPassword(const QString& password)
{
    if (password.size() > kMaximumPasswordLength) {
        DebugErrTrace(TRACE_HERE, "Password is too long!");
        return 0;
    }
    QByteArray padded = password.leftJustified(kMaximumPasswordLength, ' ').toLocal8Bit();
    const ULONG value = cEncryption::EncryptPassword(padded.constData());
    padded.fill('\0');
    return value;
}
