import QtQuick 2.12

// A panel drawn by the graphics factory ("image://graphicsfactory/PANEL_" + style), with an
// optional title along its top edge. Children lie on the panel.
Item {
    id: panel
    objectName: "Panel"

    property string style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
    property string title: ""
    property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    property real fontScaleFactor: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    property alias titleAlias: titleText

    Image {
        objectName: "panelImage"
        anchors.fill: parent
        z: -1
        source: panel.width >= 1 && panel.height >= 1 && panel.style !== ""
                ? "image://graphicsfactory/PANEL_" + panel.style : ""
        sourceSize: Qt.size(Math.round(panel.width), Math.round(panel.height))
    }

    Text {
        id: titleText
        objectName: "panelTitle"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 32 * panel.scaleFactor
        visible: panel.title !== ""
        text: panel.title
        color: "white"
        font.family: "Arial"
        font.pointSize: Math.max(1, 16 * panel.fontScaleFactor)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
