#include "TouchScreen/Core/ExternalAppSetting.h"

int ParseExternalAppSetting(QByteArray text)
{
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    return ok && value <= uint(kHighestExternalAppType) ? int(value) : -1;
}
