#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"

#include <QList>
#include <QMap>
#include <QObject>

// The user interface's view of the surface's bank switcher: which strip key each bank shows on
// each layer, and the spill, per bank; announced as the surface changes them.
class cUIBankSwitcherManager : public QObject
{
    Q_OBJECT

public:
    explicit cUIBankSwitcherManager(QObject* parent = nullptr);

    // A strip the table does not hold shows strip type none.
    sChannelStripKey GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const;
    QList<sChannelStripKey> GetVisibleChannelStripKeys(eBank bank, UBYTE layer) const;
    QList<sChannelStripKey> GetSpillChannelStripKeys(eBank bank, UBYTE layer) const;
    bool GetBankSpilt(eBank bank) const { return mSpilt.value(bank, false); }
    bool GetNoSendsOnFaders() const { return mNoSendsOnFaders; }

    void SetVisibleChannelStripKeys(eBank bank, UBYTE layer, const QList<sChannelStripKey>& keys);
    void SetSpillChannelStripKeys(eBank bank, UBYTE layer, const QList<sChannelStripKey>& keys);
    void SetBankSpilt(eBank bank, bool spilt);
    void SetLayer(eBank bank, UBYTE layer);
    void SetNoSendsOnFaders(bool noSends);

Q_SIGNALS:
    void BankSwitcherLayerChange(eBank Bank, UBYTE Layer);
    void BankSpillConfigurationChanged(eBank Bank);
    void VisibleChannelStripsAssignmentsChanged();
    void NoSendsOnFadersChanged();

private:
    static int Index(eBank bank, UBYTE layer) { return int(bank) * 256 + layer; }

    QMap<int, QList<sChannelStripKey>> mVisible;
    QMap<int, QList<sChannelStripKey>> mSpill;
    QMap<int, bool> mSpilt;
    bool mNoSendsOnFaders = false;
};
