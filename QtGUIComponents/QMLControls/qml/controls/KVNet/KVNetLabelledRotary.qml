import QtQuick 2.12
import KVDrivers 1.0
import "qrc:/qml/controls"

// A labelled rotary over a continuous-controller driver of its own; the label shows the driver's
// value through a format, at an exponent (a gain shown with an offset, a pad taken off).
LabelledRotary {
    id: labelled
    objectName: rotaryDriverObject.netObjectName !== "" ? rotaryDriverObject.netObjectName : "KVNetLabelledRotary"

    property alias rotaryDriver: rotaryDriverObject
    property real rotaryWidth: 50 * scaleFactor
    property real rotaryHeight: 50 * scaleFactor
    property var kvCCFormat: null
    property real exponent: 0

    rotaryAlias.driver: rotaryDriverObject
    rotaryAlias.width: rotaryWidth
    rotaryAlias.height: rotaryHeight
    textLabelAlias.text: kvCCFormat !== null && kvCCFormat !== undefined
                         ? (kvCCFormat.interpretValue(rotaryDriverObject.network_value, exponent)
                            + kvCCFormat.interpretUnits(rotaryDriverObject.network_value, exponent)).trim()
                         : ""

    QtSignalSlotContinuousControllerDriver {
        id: rotaryDriverObject
    }
}
