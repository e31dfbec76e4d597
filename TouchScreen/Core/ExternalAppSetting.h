#pragma once

#include <QByteArray>
#include <QtGlobal>

// "ExternalAppSetting.dat": the application type of an external screen as decimal text, read up
// to its first NUL and converted to an integer in base 10; text that is not a number gives 0.
// The type is whatever the text says: only 0 to 8 name a menu (see kHighestExternalAppType).
quint32 ParseExternalAppSetting(QByteArray text);

constexpr quint32 kHighestExternalAppType = 8;
