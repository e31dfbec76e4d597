#pragma once

#include "QRVCommon/ChannelStripKey.h"

#include <QObject>

// Selects a channel on the surface for the user interface.
class cUIChannelSelectListener : public QObject
{
    Q_OBJECT

public:
    explicit cUIChannelSelectListener(QObject* parent = nullptr);

    void SelectChannel(const sChannelStripKey& key);
    const sChannelStripKey& GetSelectedKey() const { return mSelected; }

Q_SIGNALS:
    void ChannelSelected(sChannelStripKey key);

private:
    sChannelStripKey mSelected;
};
