import QtQuick 2.12
import "qrc:/qml/controls"

// A factory meter fed by a meter driver, whose value and peak are fractions of the meter.
FactoryMeter {
    id: bar
    property QtObject meterDriver: null
    driver: QtObject {
        readonly property real span: bar.meterDriver !== null
                                     ? bar.meterDriver.topOfMeter - bar.meterDriver.bottomOfMeter : 1
        readonly property real base: bar.meterDriver !== null ? bar.meterDriver.bottomOfMeter + 18 * 256 : 0
        property real bottomOfMeter: bar.meterDriver !== null ? bar.meterDriver.bottomOfMeter : 0
        property real topOfMeter: bar.meterDriver !== null ? bar.meterDriver.topOfMeter : 1
        property real value: base + (bar.meterDriver !== null ? bar.meterDriver.value : 0) * span
        property real peak: base + (bar.meterDriver !== null ? bar.meterDriver.peak : 0) * span
    }
}
