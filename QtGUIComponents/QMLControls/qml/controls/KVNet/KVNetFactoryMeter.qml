import QtQuick 2.12
import KVDrivers 1.0
import "qrc:/qml/controls"

// A factory meter with a meter driver of its own: naming the driver makes its net object, which
// a back end then links to a metering point. The range is the driver's, in 1/256 dB.
FactoryMeter {
    id: meter
    objectName: netObjectName !== "" ? netObjectName : "KVNetFactoryMeter"

    property alias driverAlias: meterDriver
    property alias netObjectName: meterDriver.netObjectName
    property int min: -48 * 256
    property int max: 0

    driver: meterDriver

    QtSignalSlotMeterDriver {
        id: meterDriver
        bottomOfMeter: meter.min
        topOfMeter: meter.max
    }
}
