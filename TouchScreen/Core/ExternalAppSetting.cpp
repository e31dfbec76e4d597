#include "TouchScreen/Core/ExternalAppSetting.h"

quint32 ParseExternalAppSetting(QByteArray text)
{
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? quint32(value) : 0;
}
