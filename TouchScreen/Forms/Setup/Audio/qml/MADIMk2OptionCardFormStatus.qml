import QtQuick 2.12
import "qrc:/qml/controls"

// The status of four links side by side: the channel count, the health LEDs, the error LEDs and
// the receiver Ignore switches.
Item {
    id: status
    objectName: "Status"
    property int firstLink: 0
    property real s: 1.0
    property real fs: 1.0
    // 25, not 26: the title and thirteen rows of our 12-point text fill the page's 350 exactly.
    readonly property real rowHeight: 25 * s
    // Each row: its label, the link info property its LED shows ("" for none), whether the LED is
    // green, and the Ignore property its button sets ("" for none).
    readonly property var rows: [
        ["Channel Count", "", false, ""],
        ["MADI Signal", "signalOK", true, ""],
        ["MADI Clock", "clockOK", true, ""],
        ["Stream Lock", "streamLock", true, ""],
        ["Stream OK", "streamOK", true, ""],
        ["Symbol Error", "symbolError", false, "ignoreSymbolErrors"],
        ["Parity Error", "parityError", false, ""],
        ["Parity Inverted", "parityInverted", false, ""],
        ["", "", false, "ignoreParity"],
        ["Parity Stuck High", "parityStuckHigh", false, ""],
        ["Parity Stuck Low", "parityStuckLow", false, ""],
        ["Valid Inverted", "validInverted", false, "ignoreValid"],
        ["Active Inverted", "activeInverted", false, "ignoreActive"]
    ]

    // The health rows end with a line across the page; the error rows follow.
    Rectangle {
        objectName: "separator"
        x: 10 * status.s
        y: 6 * status.rowHeight - height / 2
        width: status.width - 20 * status.s
        height: Math.max(1, status.s)
        color: "#808080"
    }

    Row {
        x: 10 * status.s
        Column {
            width: 150 * status.s
            Item { width: 1; height: status.rowHeight }
            Repeater {
                model: status.rows
                Text {
                    // A width of its own: a positioner skips an empty, zero-wide row.
                    width: 150 * status.s
                    height: status.rowHeight
                    verticalAlignment: Text.AlignVCenter
                    text: modelData[0]
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 12 * status.fs)
                    color: "#d1d3d4"
                }
            }
        }
        Repeater {
            model: 4
            Column {
                readonly property var info: _parent === null ? null : _parent.linkInfo.get(status.firstLink + index)
                width: 130 * status.s
                Text {
                    height: status.rowHeight
                    text: "Link " + (status.firstLink + index + 1)
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 12 * status.fs)
                    color: "#d1d3d4"
                }
                Repeater {
                    model: status.rows
                    Item {
                        width: 130 * status.s
                        height: status.rowHeight
                        Text {
                            visible: index === 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: info !== null ? info.channelCount : ""
                            font.family: "Arial"
                            font.pointSize: Math.max(1, 12 * status.fs)
                            color: "#d1d3d4"
                        }
                        // The parity Ignore button serves both parity rows: a bracket joins them to it.
                        Item {
                            objectName: "parityBracket"
                            visible: modelData[0] === "Parity Error"
                            x: 22 * status.s
                            y: status.rowHeight / 2
                            width: 8 * status.s
                            height: 2 * status.rowHeight
                            Rectangle { width: parent.width / 2; height: Math.max(1, status.s); color: "#808080" }
                            Rectangle { y: status.rowHeight; width: parent.width / 2; height: Math.max(1, status.s); color: "#808080" }
                            Rectangle { width: Math.max(1, status.s); height: parent.height; color: "#808080" }
                            Rectangle { y: parent.height; width: parent.width; height: Math.max(1, status.s); color: "#808080" }
                        }
                        FactoryLED {
                            objectName: modelData[1] + "LED"
                            visible: modelData[1] !== ""
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * status.s
                            height: 20 * status.s
                            scaleFactor: status.s
                            style: modelData[2] ? "GREEN" : "YELLOW"
                            on: info !== null && modelData[1] !== "" && info[modelData[1]]
                        }
                        FactoryButton2 {
                            objectName: modelData[3] + "Button"
                            visible: modelData[3] !== ""
                            x: 30 * status.s
                            anchors.verticalCenter: parent.verticalCenter
                            width: 70 * status.s
                            height: 25 * status.s
                            styleText: "BUTTON_LATCHING_GREY_GREEN"
                            latching: true
                            text: qsTr("Ignore")
                            on: info !== null && modelData[3] !== "" && info[modelData[3]]
                            onClicked: if (info !== null) info[modelData[3]] = !info[modelData[3]]
                        }
                    }
                }
            }
        }
    }
}
