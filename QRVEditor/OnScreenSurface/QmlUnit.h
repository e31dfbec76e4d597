#pragma once

#include "KVNet/QT/UnitFinder.h"

#include <QHostAddress>
#include <QObject>
#include <QString>

class cRemoteConnectionManagerInterface;

// One entry of the connection page's list of units: a rack or surface found on the network, or
// the first entry, "Custom", for an address the user types. Its owner, the remote connection's
// QML front, is told through its SelectedUnitChanged() whenever the selection changes.
class cQmlUnit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString ipAddress READ ipAddress CONSTANT)
    Q_PROPERTY(QString findString READ findString CONSTANT)
    Q_PROPERTY(bool korvo READ korvo CONSTANT)
    Q_PROPERTY(bool selected READ selected WRITE SetSelected NOTIFY selectedChanged)

public:
    // The rack's find string; a surface answers "QRV Surface Find".
    static constexpr const char* kRackFindString = "QRV Find";

    cQmlUnit(const sUnit& unit, cRemoteConnectionManagerInterface* owner);
    // A selected entry reports its deselection first.
    ~cQmlUnit() override;

    QString name() const { return mName; }
    // IPv4 addresses read plainly, without the "::ffff:" of their IPv6-mapped form.
    QString ipAddress() const;
    QString findString() const { return mFindString; }
    bool korvo() const { return mKorvo; }
    bool selected() const { return mSelected; }
    void SetSelected(bool selected);

Q_SIGNALS:
    void selectedChanged();

private:
    QHostAddress mAddress;
    QString mName;
    QString mFindString;
    bool mSelected = false;
    bool mKorvo;
};
