#pragma once

#include "KVNet/QT/UnitFindStrings.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QUdpSocket;

// Lets finders of one kind of unit find this unit: bound to the discovery port on every address,
// it answers a datagram that carries its find string with the unit's name.
class cFindMe : public QObject
{
    Q_OBJECT

public:
    // The port is the discovery port except in tests, which pass 0 to have the system choose.
    // A responder that cannot bind never answers, and nothing is reported.
    cFindMe(const QString& findString, const QString& unitName, QObject* parent = nullptr,
            quint16 port = kUnitDiscoveryPort);
    ~cFindMe() override;

    // Later requests are answered with the new name.
    void SetUnitName(const QString& unitName);
    // The bound port; 0 when the bind failed.
    quint16 GetPort() const;

    // Whether a datagram of any length or content asks for this kind of unit: its text up to
    // the first NUL (or all of it) is the find string, letter case included.
    bool IsRequest(const QByteArray& datagram) const;

public Q_SLOTS:
    void UDPRead();

private:
    static QByteArray MakeReply(const QString& unitName);

    QString mFindString;
    QByteArray mReply;
    QUdpSocket* mSocket;
};
