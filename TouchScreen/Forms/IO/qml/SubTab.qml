import QtQuick 2.5

// One socket location tab of a SubTabBar; the matrix decides its state through tabChange.
Item {
    id: tab
    property var bar: null
    property var record: null
    property bool active: false
    // The state it goes back to when its group is shown again (multiple-tab mode).
    property bool remembered: false
    readonly property string name: record !== null ? record.name : ""
    readonly property int tabId: record !== null ? record.tabId : -1
    enabled: record !== null && record.enabled
    objectName: "SubTab" + tabId
    readonly property real scaleFactor: bar !== null ? bar.scaleFactor : 1.0
    readonly property bool vertical: bar !== null && bar.vertical
    readonly property string tabStyle: bar !== null ? bar.tabStyle : "FREE"
    width: vertical ? bar.tabWidth * scaleFactor : Math.max(60 * scaleFactor, label.implicitWidth + 8 * scaleFactor)
    height: 32 * scaleFactor
    opacity: enabled ? 1.0 : 0.4

    Image {
        anchors.fill: parent
        source: "image://graphicsfactory/TAB_" + tab.tabStyle + (tab.active ? " ACTIVE" : " INACTIVE")
        sourceSize: Qt.size(width, height)
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: tab.name
        font.family: "Arial"
        font.pointSize: 11 * (typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0)
        color: tab.active ? "white" : "#b0b0b0"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (tab.bar !== null) tab.bar.tabPressed(tab.tabId, !tab.active, false)
    }
}
