import QtQuick 2.12

// A key of a remote controller picture, filled with the colour of its function; an expanded
// strip also shows the control's two lines. A press reports the key's index.
Item {
    id: key
    objectName: "IPCtlrSwitchUIWidget" + switchIndex

    property int switchIndex: 0
    property QtObject colourObject: null
    property bool expanded: false
    property bool circular: false
    property real fixedWidth: 0
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property color fill: colourObject !== null ? colourObject.colour : "transparent"
    readonly property string text1: colourObject !== null ? colourObject.text1 : ""
    readonly property string text2: colourObject !== null ? colourObject.text2 : ""

    width: fixedWidth > 0 ? fixedWidth : (expanded ? 58 : 36) * s
    height: circular ? width : 0.62 * width

    Rectangle {
        anchors.fill: parent
        radius: key.circular ? width / 2 : 3 * key.s
        color: "#3a3d42"
        border.color: "#8a8d91"
        border.width: Math.max(1, key.s)
    }
    Rectangle {
        objectName: "keyFill"
        anchors.fill: parent
        anchors.margins: 2 * key.s
        radius: key.circular ? width / 2 : 2 * key.s
        color: key.fill
    }
    Text {
        objectName: "keyText1"
        visible: key.expanded && text !== ""
        text: key.text1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: key.text2 === "" ? undefined : parent.top
        anchors.topMargin: 2 * key.s
        anchors.verticalCenter: key.text2 === "" ? parent.verticalCenter : undefined
        horizontalAlignment: Text.AlignHCenter
        font.family: "Arial"
        font.bold: true
        font.pointSize: Math.max(1, 9 * key.fs)
        color: "black"
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    Text {
        objectName: "keyText2"
        visible: key.expanded && text !== ""
        text: key.text2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * key.s
        horizontalAlignment: Text.AlignHCenter
        font.family: "Arial"
        font.pointSize: Math.max(1, 8 * key.fs)
        color: "black"
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    MouseArea {
        anchors.fill: parent
        onClicked: _parent.switchWidgetPressed(key.switchIndex)
    }
}
