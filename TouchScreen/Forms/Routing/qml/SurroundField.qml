import QtQuick 2.12

// The surround field of a 5.1 send: three speakers at the top, two at the bottom corners and a
// red dot at the pan position (X and Y 0 to 1 across the field). With a background picture
// (the popup's large field) the picture draws the field and its speakers.
Rectangle {
    id: field
    objectName: "SurroundField"
    property QtObject row: null
    property bool inverted: false
    property string background: ""
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real panX: row !== null && row.surroundPanXBackend !== null ? row.surroundPanXBackend.value : 0.5
    readonly property real panY: row !== null && row.surroundPanYBackend !== null ? row.surroundPanYBackend.value : 0.5

    color: "#101012"
    border.color: "#808080"
    radius: 3 * s

    Image {
        objectName: "fieldBackground"
        anchors.fill: parent
        visible: field.background !== ""
        source: field.background
        smooth: true
    }
    Repeater {
        model: field.background !== "" ? [] : [Qt.point(0.1, 0.1), Qt.point(0.5, 0.05), Qt.point(0.9, 0.1), Qt.point(0.05, 0.95), Qt.point(0.95, 0.95)]
        Rectangle {
            width: 6 * field.s
            height: 6 * field.s
            x: modelData.x * field.width - width / 2
            y: modelData.y * field.height - height / 2
            color: "#d1d3d4"
        }
    }
    Rectangle {
        objectName: "panDot"
        width: 6 * field.s
        height: 6 * field.s
        radius: width / 2
        x: Math.max(0, Math.min(1, field.panX)) * field.width - width / 2
        y: Math.max(0, Math.min(1, field.panY)) * field.height - height / 2
        color: "red"
    }
}
