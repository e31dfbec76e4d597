#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"

cUIBankSwitcherManager::cUIBankSwitcherManager(QObject* parent)
    : QObject(parent)
{
}

sChannelStripKey cUIBankSwitcherManager::GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const
{
    return mVisible.value(Index(bank, layer)).value(strip);
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetVisibleChannelStripKeys(eBank bank, UBYTE layer) const
{
    return mVisible.value(Index(bank, layer));
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetSpillChannelStripKeys(eBank bank, UBYTE layer) const
{
    return mSpill.value(Index(bank, layer));
}

void cUIBankSwitcherManager::SetVisibleChannelStripKeys(eBank bank, UBYTE layer, const QList<sChannelStripKey>& keys)
{
    mVisible.insert(Index(bank, layer), keys);
    Q_EMIT VisibleChannelStripsAssignmentsChanged();
}

void cUIBankSwitcherManager::SetSpillChannelStripKeys(eBank bank, UBYTE layer, const QList<sChannelStripKey>& keys)
{
    mSpill.insert(Index(bank, layer), keys);
    if (GetBankSpilt(bank))
        Q_EMIT BankSpillConfigurationChanged(bank);
}

void cUIBankSwitcherManager::SetBankSpilt(eBank bank, bool spilt)
{
    if (spilt == GetBankSpilt(bank))
        return;
    mSpilt.insert(int(bank), spilt);
    Q_EMIT BankSpillConfigurationChanged(bank);
}

void cUIBankSwitcherManager::SetLayer(eBank bank, UBYTE layer)
{
    Q_EMIT BankSwitcherLayerChange(bank, layer);
}

void cUIBankSwitcherManager::SetNoSendsOnFaders(bool noSends)
{
    if (noSends == mNoSendsOnFaders)
        return;
    mNoSendsOnFaders = noSends;
    Q_EMIT NoSendsOnFadersChanged();
}
