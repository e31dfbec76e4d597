#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"

#include <QByteArray>

// The external controller manager of one touch screen: the processing screen's rotary is the
// surface's "Control Surface Processing TFT Rotary", the settings and unified screens share
// "Control Surface Settings TFT Rotary", each behind the surface's host prefix. The external
// screen has no rotary: its name is empty and it binds nothing.
class cExternalControllerManager : public cExternalControllerManagerBase
{
    Q_OBJECT

public:
    // The host prefix is the surface's host name and a slash, or "" for the surface in this process.
    explicit cExternalControllerManager(eTouchScreenType screenType, const char* surfaceHostPrefix = "",
                                        QObject* parent = nullptr);

    const char* GetExternalControlNetObjectName() override { return mRotaryPath.constData(); }

public Q_SLOTS:
    void ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                       cExternalControllerManagerBase::eControlType ControlType) override;
    void DisconnectWidget(QObject* Object) override;

private:
    bool HasRotary() const { return mScreenType != TOUCH_SCREEN_EXTERNAL; }

    eTouchScreenType mScreenType;
    QByteArray mRotaryPath;
};
