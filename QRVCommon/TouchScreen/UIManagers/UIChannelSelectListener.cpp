#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"

cUIChannelSelectListener::cUIChannelSelectListener(QObject* parent)
    : QObject(parent)
{
}

void cUIChannelSelectListener::SelectChannel(const sChannelStripKey& key)
{
    mSelected = key;
    Q_EMIT ChannelSelected(key);
}
