#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "IPController/Common/IPControllerManagerType.h"
#include "IPController/Sim/SimCommon/IPCtlrSimChannelStripBackend.h"
#include "IPController/Sim/SimCommon/IPCtlrSimUtilityStripBackend.h"
#include "IPController/Sim/SimCommon/QtSignalSlotIPCtlrBrightnessDriver.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"

#include <QSize>

#include <memory>

// One simulated remote controller drawn in QML: the drivers of every strip, the utility keys
// and the brightness object, under the names a real unit's objects have, so a manager links to
// it as to a unit. Mouse presses on its keys reach the manager; LEDs, controllers and screens
// come back through the drivers.
class cIPCtlrSimWidget : public cQQuickWidgetWithOwnContext, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(QObject* channelStrips READ channelStrips CONSTANT)
    Q_PROPERTY(QObject* utilityStrip READ utilityStrip CONSTANT)
    Q_PROPERTY(QObject* brightnessDriver READ brightnessDriver CONSTANT)

public:
    cIPCtlrSimWidget(eIPControllerType type, QSize size, float scalingFactor, const char* namePrefix,
                     const cControlData& controlData, QWidget* parent = nullptr);
    ~cIPCtlrSimWidget() override;

    QObject* channelStrips() const { return mChannelStrips; }
    QObject* utilityStrip() const { return mUtilityStrip; }
    QObject* brightnessDriver() const { return mBrightnessDriver.get(); }

    eIPControllerType GetControllerType() const { return mType; }
    int GetNumberOfStrips() const { return mChannelStrips->count(); }
    cIPCtlrSimChannelStripBackend* GetStrip(int strip) const;
    cIPCtlrSimUtilityStripBackend* GetUtilityStrip() const { return mUtilityStrip; }

private:
    eIPControllerType mType;
    QSize mSize;
    QQmlObjectListModel<cIPCtlrSimChannelStripBackend>* mChannelStrips;
    cIPCtlrSimUtilityStripBackend* mUtilityStrip = nullptr;
    std::unique_ptr<cQtSignalSlotIPCtlrBrightnessDriver> mBrightnessDriver;
};
