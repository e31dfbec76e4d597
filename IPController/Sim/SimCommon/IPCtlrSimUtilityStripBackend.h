#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QList>
#include <QObject>
// Declares the metatype of QList<QObject*> that the list properties use, before any use of it.
#include <QQmlContext>

#include <memory>
#include <vector>

class cQtSignalSlotSwitchDriver;

// The keys of a simulated controller beside its channel strips: the dimmer, the LCD view key
// and its LED, and the layer keys with their LEDs. What a model lacks is null.
class cIPCtlrSimUtilityStripBackend : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(QObject* dimmerSwitchDriver READ dimmerSwitchDriver CONSTANT)
    Q_PROPERTY(QObject* viewSwitchDriver READ viewSwitchDriver CONSTANT)
    Q_PROPERTY(QObject* viewLEDDriver READ viewLEDDriver CONSTANT)
    Q_PROPERTY(QList<QObject*> layerSwitchDrivers READ layerSwitchDrivers CONSTANT)
    Q_PROPERTY(QList<QObject*> layerLEDDrivers READ layerLEDDrivers CONSTANT)
    Q_PROPERTY(int numberOfLayerKeys READ numberOfLayerKeys CONSTANT)

public:
    cIPCtlrSimUtilityStripBackend(eIPControllerType type, const char* namePrefix, const cControlData& controlData,
                                  QObject* parent);
    ~cIPCtlrSimUtilityStripBackend() override;

    QObject* dimmerSwitchDriver() const;
    QObject* viewSwitchDriver() const;
    QObject* viewLEDDriver() const;
    QList<QObject*> layerSwitchDrivers() const { return mLayerSwitchList; }
    QList<QObject*> layerLEDDrivers() const { return mLayerLEDList; }
    int numberOfLayerKeys() const { return mLayerSwitchList.size(); }

    cQtSignalSlotSwitchDriver* GetViewSwitch() const { return mViewSwitch.get(); }

private:
    std::unique_ptr<cQtSignalSlotSwitchDriver> mDimmerSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mViewSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mViewLED;
    std::vector<std::unique_ptr<cQtSignalSlotSwitchDriver>> mLayerDrivers;
    QList<QObject*> mLayerSwitchList;
    QList<QObject*> mLayerLEDList;
};
