import QtQuick 2.12

// One send of the overview as a lying bar: its length the send level, green for a pre send and
// purple for a post one, dimmed while the send is off.
Item {
    id: bar
    property QtObject row: null
    readonly property bool hasLevel: row !== null && row.hasLevel
    readonly property real level: hasLevel && row.sendLevelBackend !== null
                                  ? Math.max(0, Math.min(1, row.sendLevelBackend.value)) : 1
    readonly property bool on: row !== null && row.sendOn
    readonly property color colour: row !== null && row.prePost ? _preColour : _postColour

    Rectangle {
        anchors.fill: parent
        color: "#19191b"
    }
    Rectangle {
        objectName: "levelFill"
        height: parent.height
        width: parent.width * bar.level
        color: bar.colour
        opacity: bar.on ? 1.0 : 0.25
    }
}
