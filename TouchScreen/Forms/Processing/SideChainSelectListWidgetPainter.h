#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

class cChannel;

// One channel of the side-chain popup's channel list: the channel's description, or "Self
// Keyed" on the row of the channel whose side chain is being chosen. Follows its channel's name.
class cSideChainSelectListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cSideChainSelectListWidgetPainter(cChannel* channel, sChannelStripKey currentChannelKey);

    // The text a side-chain source reads as: name and type, by the channel's strip type.
    static QString Describe(const cChannel& channel);

    QString GetDescription() override;
    cChannel* GetChannel() const { return mChannel; }
    sChannelStripKey GetChannelKey() const;
    void SetCurrentChannel(sChannelStripKey key);

public Q_SLOTS:
    void SetDescription();

private:
    bool IsSelfRow(const sChannelStripKey& key) const;

    QPointer<cChannel> mChannel;
    sChannelStripKey mCurrentChannelKey;
    QString mDescription;
    QMetaObject::Connection mNameConnection;
};
