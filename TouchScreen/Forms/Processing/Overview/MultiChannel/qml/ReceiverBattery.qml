import QtQuick 2.12

// The battery of the wireless receiver feeding a strip, standing, 12 pixels wide at the base
// size: its bars, or the external power, blank, calculating or run time picture its back end
// asks for. Bars a receiver reports outside 0 to 5 are held to that range, never used as given.
Image {
    id: battery

    property var backEnd: null
    property real s: 1.0

    readonly property int bars: backEnd === null
                                || backEnd.externalDeviceBatteryBars === backEnd.externalDeviceBatteryBarsInvalid
                                ? 0 : Math.max(0, Math.min(5, backEnd.externalDeviceBatteryBars))
    readonly property string picture: backEnd === null ? ""
                                      : backEnd.displayExternalDeviceBatteryBars ? "qrc:/Batteries/BatteryVert_" + bars + ".png"
                                      : backEnd.displayExternalDeviceBatteryBlank ? "qrc:/Batteries/BatteryVert_blank.png"
                                      : backEnd.displayExternalDeviceBatteryCalc ? "qrc:/Batteries/BatteryVert_calc.png"
                                      : backEnd.displayExternalDeviceBatteryExt ? "qrc:/Batteries/BatteryVert_ext.png"
                                      : backEnd.displayExternalDeviceBatteryTime ? "qrc:/Batteries/BatteryVert_tim.png" : ""

    source: picture
    visible: picture !== ""
    width: 12 * s
    height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
    smooth: true
}
