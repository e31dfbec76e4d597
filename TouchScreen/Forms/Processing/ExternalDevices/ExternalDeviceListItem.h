#pragma once

#include "QRVCommon/AudioSource.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QString>

class cUIExternalDevice;

// One row of the receiver browser's list: one channel of one wireless receiver, as ready-made row
// texts that follow the receiver mirror. It paints itself and tells the browser when its data
// changed.
class cExternalDeviceListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    // The cell widths in base pixels: number, node, device, channel, assigned, status.
    static constexpr int kCellWidths[6] = {35, 100, 90, 125, 200, 150};
    static const QColor kOfflineText;
    static const QColor kOnlineText;

    cExternalDeviceListItem(UBYTE deviceIndex, UBYTE channelIndex, cUIExternalDevice* device);

    QString GetDescription() override { return mDeviceName; }
    void CustomPaint(QPainter& painter, QRect& rect) override;

    void GetInitialState();
    void SetListIndex(int index);
    bool IsNodeNameSet() const { return !mNodeName.isEmpty(); }
    bool IsChannelValid() const;

    UBYTE DeviceIndex() const { return mDeviceIndex; }
    UBYTE ChannelIndex() const { return mChannelIndex; }
    cUIExternalDevice* Device() const { return mDevice; }
    int ListIndex() const { return mListIndex; }
    const QString& NodeName() const { return mNodeName; }
    const QString& DeviceName() const { return mDeviceName; }
    bool IsOnline() const { return mOnline; }
    const sAudioSource& AudioSource() const { return mAudioSource; }
    const QString& ListNumberText() const { return mListNumberText; }
    const QString& ChannelText() const { return mChannelText; }
    const QString& AssignedText() const { return mAssignedText; }
    QString StatusText() const;

    // "-" for the unassigned source and for one that is not a socket; else the socket's location
    // and its 1-based number there.
    static QString BuildAudioSourceDesc(const sAudioSource& source);

public Q_SLOTS:
    void NodeNameChanged(QString NodeName);
    void ModelNameChanged(QString ModelName);
    void DeviceNameChanged(QString DeviceName);
    void ConnectedChanged(int ExternalDeviceIndex, bool Connected);
    void AudioSourceChanged(int ExternalDeviceIndex, int ChannelIndex, sAudioSource AudioSource);
    void ChannelNameChanged(int ChannelIndex, QString ChannelName);

Q_SIGNALS:
    void NodeNameUpdated();
    void DataUpdated();

private:
    void BuildListNumberText();

    const UBYTE mDeviceIndex;
    const UBYTE mChannelIndex;
    cUIExternalDevice* const mDevice;
    int mListIndex = -1;
    QString mNodeName;
    QString mModelName;
    QString mDeviceName;
    QString mChannelName;
    bool mOnline = false;
    sAudioSource mAudioSource;
    QString mListNumberText;
    QString mChannelText;
    QString mAssignedText;
};
