#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Encryption.h"

ULONG cProjectUIUtility::EncryptPassword(const QString& password)
{
    ULONG value = 0;
    EncryptPassword(password, value);
    return value;
}

bool cProjectUIUtility::EncryptPassword(const QString& password, ULONG& value)
{
    value = 0;
    if (password.size() > kMaximumPasswordLength) {
        DebugErrTrace(TRACE_HERE, "Password is too long!");
        return false;
    }
    QByteArray padded = password.leftJustified(kMaximumPasswordLength, ' ').toLocal8Bit();
    value = cEncryption::EncryptPassword(padded.constData());
    padded.fill('\0');
    return true;
}
