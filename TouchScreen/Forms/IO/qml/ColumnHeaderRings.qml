import QtQuick 2.5

// The rings of a socket's column header cell, made while it has one: its stereo link, polarity
// and phantom power, each a ring of its colour.
Item {
    id: rings
    property Item cell: null
    // Null and 1 while the cell goes.
    readonly property var socket: cell !== null ? cell.backend : null
    readonly property real scaling: cell !== null ? cell.scaling : 1.0
    anchors.fill: parent

    // Plain items, not a repeater over a list.
    component Ring: Rectangle {
        property real s: 1.0
        anchors.fill: parent
        anchors.margins: 2 * s
        radius: 6 * s
        border.width: 4 * s
    }
    Ring {
        s: rings.scaling
        color: "#100000ff"
        border.color: "#600000ff"
        visible: rings.socket !== null && rings.socket.IsAuvoOutputSocket && rings.socket.AuvoStereoLink
    }
    Ring {
        s: rings.scaling
        color: "#10ffff00"
        border.color: "#60ffff00"
        visible: rings.socket !== null && rings.socket.HasPolarity && rings.socket.Polarity
    }
    Ring {
        s: rings.scaling
        color: "#10ff0000"
        border.color: "#60ff0000"
        visible: rings.socket !== null && rings.socket.HasPreamp && rings.socket.PhantomPower
    }
}
