#pragma once

#include <QString>
#include <QStringList>

// The listening TCP addresses of this network namespace ("127.0.0.1:51321"), from ss.
QStringList ListeningAddresses();
// The same once every expected address is there (servers that listen from threads of their own
// come a moment later), or what there is after five seconds.
QStringList ListeningAddressesOnceThere(const QStringList& expected);
