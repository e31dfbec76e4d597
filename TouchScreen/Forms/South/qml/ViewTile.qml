import QtQuick 2.12

// One view in a setup list: its picture and title; a selected tile glows yellow.
Item {
    id: tile
    property string title: ""
    property string picture: ""
    property bool selected: false
    property real scaleFactor: 1.0
    property real fontScaleFactor: 1.0

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2 * tile.scaleFactor
        radius: 4 * tile.scaleFactor
        color: "#2f353d"
        border.color: tile.selected ? "yellow" : "#5a6470"
        border.width: (tile.selected ? 3 : 1) * tile.scaleFactor
    }
    Image {
        id: image
        objectName: "tilePicture"
        anchors.left: parent.left
        anchors.leftMargin: 8 * tile.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 72 * tile.scaleFactor
        height: 44 * tile.scaleFactor
        source: tile.picture
        fillMode: Image.PreserveAspectFit
    }
    SetupText {
        objectName: "tileTitle"
        anchors.left: image.right
        anchors.leftMargin: 10 * tile.scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 6 * tile.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: tile.title
        elide: Text.ElideRight
        scaleFactor: tile.fontScaleFactor
    }
}
