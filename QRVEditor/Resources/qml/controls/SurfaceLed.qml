import QtQuick 2.9

// A round indicator lit while its switch driver reads on.
Rectangle {
    id: led
    property QtObject driver: null
    property color onColor: "#ff3b30"
    readonly property bool lit: driver !== null && driver.value
    width: 10
    height: width
    radius: width / 2
    color: lit ? onColor : Qt.darker(onColor, 4.5)
    border.color: "#0c0c0d"
    border.width: 1

    Rectangle {
        visible: led.lit
        anchors.centerIn: parent
        width: parent.width * 0.45
        height: width
        radius: width / 2
        color: Qt.lighter(led.onColor, 1.6)
        opacity: 0.8
    }
}
