#pragma once

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"

#include <QObject>
#include <QPointer>
#include <QString>

// One strip slot of the bank overview: the channel it shows, or none. The screen keeps its twelve
// slots for good and only changes their channels; a slot whose channel has a preamp passes on the
// description changes of the point that feeds it, so the strip's source text follows the patch.
class cMultiChannelWidgetChannelContainer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cChannel* channel READ GetChannel NOTIFY channelChanged)

public:
    explicit cMultiChannelWidgetChannelContainer(QObject* parent = nullptr);

    cChannel* GetChannel() const { return mChannel; }
    void SetChannel(cChannel* channel);

Q_SIGNALS:
    void channelChanged();
    void sourceDescriptionChanged(QString Description, cAudioSendPoint* AudioSendPoint);

private:
    // A show recall takes the channels away with the model.
    QPointer<cChannel> mChannel;
    QPointer<cAudioSendPoint> mSource;
};
