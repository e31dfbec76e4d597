#pragma once

#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"

#include <QPointer>
#include <QWidget>

class cImageWidget;
class cTextDisplay;

// The small indicator beside a socket selector: "AES" or "USB" for a socket of that kind, and a
// cross while the socket is unavailable (missing, or taken by a virtual soundcheck record send).
// It follows one socket proxy at a time. GUI thread only.
class cSocketStatusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cSocketStatusWidget(QWidget* parent = nullptr);

    // Follows another proxy, or none (everything hidden).
    void SetSocket(cSocketProxy* proxy);
    cSocketProxy* GetSocket() const { return mSocketProxy; }
    void HideWidgets();

    const cTextDisplay* AESLabel() const { return mAESLabel; }
    const cTextDisplay* USBLabel() const { return mUSBLabel; }
    const cImageWidget* UnavailableMark() const { return mUnavailableMark; }

public Q_SLOTS:
    void SocketTypeChanged();
    void UpdateAvailability();

private:
    // Guarded: a proxy deleted while followed is simply no longer followed.
    QPointer<cSocketProxy> mSocketProxy;
    cTextDisplay* mAESLabel;
    cTextDisplay* mUSBLabel;
    cImageWidget* mUnavailableMark;
};
