import QtQuick 2.12

// A row of tabs drawn by the graphics factory in a tab style ("image://graphicsfactory/TAB_ACTIVE_",
// "TAB_INACTIVE_" or, while the bar is disabled, "TAB_DISABLED_" + the style); pressing a tab makes
// its data the current tab id.
Row {
    id: bar
    objectName: "TabBar"

    property var tabNameList: []
    property var tabDataList: []
    property string tabStyle: "NORMAL_TAB"
    property int currentTabId: tabDataList.length > 0 ? tabDataList[0] : 0
    property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    property real fontScaleFactor: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0

    height: 30 * scaleFactor
    spacing: 2 * scaleFactor

    Repeater {
        model: bar.tabNameList
        Item {
            id: tab
            objectName: "tab" + index
            readonly property var tabData: index < bar.tabDataList.length ? bar.tabDataList[index] : index
            readonly property bool current: tabData === bar.currentTabId
            // Room for the name and a margin each side, never narrower than a finger.
            width: Math.max(80 * bar.scaleFactor, label.implicitWidth + 24 * bar.scaleFactor)
            height: bar.height
            Image {
                objectName: "tabImage"
                anchors.fill: parent
                source: width >= 1 && height >= 1
                        ? "image://graphicsfactory/" + (!tab.enabled ? "TAB_DISABLED_" : tab.current ? "TAB_ACTIVE_" : "TAB_INACTIVE_")
                          + bar.tabStyle
                        : ""
                sourceSize: Qt.size(Math.round(width), Math.round(height))
            }
            Text {
                id: label
                anchors.centerIn: parent
                text: modelData
                font.family: "Arial"
                font.pointSize: Math.max(1, 12 * bar.fontScaleFactor)
                color: tab.current ? "white" : "#d1d3d4"
                textFormat: Text.PlainText
            }
            MouseArea {
                anchors.fill: parent
                onClicked: bar.currentTabId = tab.tabData
            }
        }
    }
}
