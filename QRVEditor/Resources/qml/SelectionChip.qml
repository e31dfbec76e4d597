import QtQuick 2.15

// One entry of the top bar's selection display: a caption, the channel's short type name in bold
// and its name on the channel's colour, in black where white would not stand out on it. The main
// mix shows its type alone.
Row {
    id: chip
    property string caption
    property var channel: null
    property real scaling: 1
    readonly property bool isMain: channel !== null && channel.getChannelTypeShortName() === "Main"
    spacing: 6 * scaling

    Text {
        anchors.verticalCenter: parent.verticalCenter
        color: "#d6d8dc"
        font.pixelSize: 15 * chip.scaling
        text: chip.caption
    }
    Text {
        objectName: "chipType"
        anchors.verticalCenter: parent.verticalCenter
        color: "#d6d8dc"
        font.pixelSize: 15 * chip.scaling
        font.bold: true
        text: chip.channel === null ? "-" : chip.channel.getChannelTypeShortName()
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        visible: chip.channel !== null && !chip.isMain
        color: chip.channel !== null ? chip.channel.colour : "transparent"
        radius: 3 * chip.scaling
        width: chipName.width + 10 * chip.scaling
        height: chipName.height + 2 * chip.scaling
        Text {
            id: chipName
            objectName: "chipName"
            anchors.centerIn: parent
            font.pixelSize: 15 * chip.scaling
            text: chip.channel !== null ? chip.channel.name : ""
            color: chip.channel !== null && chip.channel.getContrastRatio("white", chip.channel.colour) < 4.5
                   ? "black" : "white"
        }
    }
}
