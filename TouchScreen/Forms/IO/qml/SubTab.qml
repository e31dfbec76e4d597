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
    width: bar.vertical ? bar.tabWidth * bar.scaleFactor : Math.max(60 * bar.scaleFactor, label.implicitWidth + 16 * bar.scaleFactor)
    height: 32 * bar.scaleFactor
    opacity: enabled ? 1.0 : 0.4

    Image {
        anchors.fill: parent
        source: "image://graphicsfactory/TAB_" + bar.tabStyle + (tab.active ? " ACTIVE" : " INACTIVE")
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
        onClicked: bar.tabPressed(tab.tabId, !tab.active, false)
    }
}
