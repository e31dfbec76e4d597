#pragma once

#include "QRVCommon/ChannelStripKey.h"

#include <QColor>
#include <QObject>
#include <QString>

class cChannel;

// One mix of the follow-pan list as the settings dialog shows and edits it: its follow and invert
// switches and the mix's name, type and colour, which follow the channel. Edits stay here until
// the list is applied.
class cFollowPanSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool follow READ follow WRITE setFollow NOTIFY followChanged)
    Q_PROPERTY(bool invert READ invert WRITE setInvert NOTIFY invertChanged)
    Q_PROPERTY(QString channelTypeName READ channelTypeName NOTIFY channelTypeNameChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY channelNameChanged)
    Q_PROPERTY(QColor channelColor READ channelColor NOTIFY channelColorChanged)

public:
    // The strip key is the channel's; without a channel (a mix the configuration lacks) the
    // texts stay empty and the list entry's own key is kept, so that applying keeps the entry.
    cFollowPanSetting(QObject* parent, cChannel* channel, bool follow, bool invert,
                      const sChannelStripKey& listKey = sChannelStripKey());

    bool follow() const { return mFollow; }
    bool invert() const { return mInvert; }
    QString channelTypeName() const { return mChannelTypeName; }
    QString channelName() const { return mChannelName; }
    QColor channelColor() const { return mChannelColor; }
    const sChannelStripKey& GetChannelStripKey() const { return mKey; }

    void setFollow(bool follow);
    void setInvert(bool invert);
    void SetChannelName(const QString& name);
    void SetChannelColor(const QColor& colour);
    void SetChannelTypeName(const QString& name);

public Q_SLOTS:
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColorChanged(QColor Colour);

Q_SIGNALS:
    void followChanged();
    void invertChanged();
    void channelTypeNameChanged();
    void channelNameChanged();
    void channelColorChanged();

private:
    bool mFollow;
    bool mInvert;
    QString mChannelName;
    QString mChannelTypeName;
    QColor mChannelColor;
    sChannelStripKey mKey;
};
