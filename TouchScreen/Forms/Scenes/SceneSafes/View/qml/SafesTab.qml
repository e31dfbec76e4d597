import QtQuick 2.12
import KVItems 1.0

// One safes tab: the model's name and the state of its all cell; pressed when its one touch
// point is released.
Item {
    id: tab

    property string tabName: ""
    property int tabIndex: 0
    property bool active: false
    property var backend: null
    property real scaleFactor: 1.0
    property real fontScaleFactor: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    property string tabStyle: ""
    property string nodeTypeName: "GlobalSafe"
    property int nodeType: 0

    signal pressed()

    readonly property int state_: {
        if (!backend)
            return -1
        if (!backend.exists)
            return -1
        switch (nodeType) {
        case SceneSafeNode.RecallFilter: return backend.onRF
        case SceneSafeNode.UpdateFilter: return backend.onUF
        case SceneSafeNode.RoleFilter: return backend.onRoF
        default: return backend.onGS
        }
    }
    readonly property string stateImage: state_ === SceneSafeNode.On ? "qrc:/Textures/" + nodeTypeName + "On.png"
                                         : state_ === SceneSafeNode.Partial ? "qrc:/Textures/" + nodeTypeName + "Partial.png"
                                         : state_ === SceneSafeNode.Off ? "qrc:/Textures/Off.png"
                                         : "qrc:/Textures/Empty.png"

    Image {
        anchors.fill: parent
        source: tab.width >= 1 && tab.height >= 1
                ? (tab.active ? "image://graphicsfactory/TAB_ACTIVE_" : "image://graphicsfactory/TAB_INACTIVE_")
                  + tab.tabStyle : ""
        sourceSize: Qt.size(Math.round(tab.width), Math.round(tab.height))
    }
    Text {
        objectName: "tabName"
        anchors { left: parent.left; right: parent.right; rightMargin: tab.height; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: tab.tabName
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: 12 * tab.fontScaleFactor
        color: tab.active ? "black" : "#d1d3d4"
        elide: Text.ElideRight
    }
    Rectangle {
        id: disc
        objectName: "tabState"
        anchors { right: parent.right; rightMargin: 5 * tab.scaleFactor; verticalCenter: parent.verticalCenter }
        width: 24 * tab.scaleFactor
        height: width
        radius: width / 2
        color: "white"
        Image {
            objectName: "tabStateImage"
            anchors.centerIn: parent
            width: 28 * tab.scaleFactor
            height: width
            source: tab.stateImage
        }
    }
    MultiPointTouchArea {
        anchors { fill: parent; margins: -3 * tab.scaleFactor }
        maximumTouchPoints: 1
        mouseEnabled: true
        onReleased: {
            if (touchPoints.length === 1)
                tab.pressed()
        }
    }
}
