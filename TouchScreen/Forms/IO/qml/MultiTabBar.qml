import QtQuick 2.12

// A row of toggle tabs from a tab model (records with name, tabId and enabled). A press asks the
// owner through tabPressed; the owner answers with tabChange, which sets the shown state, so
// the bar never shows a state the matrix did not decide. Vertical bars are turned a quarter turn
// anticlockwise.
Item {
    id: bar
    objectName: "MultiTabBar"

    property var tabModel: null
    property bool vertical: false
    property bool reverseOrder: false
    property string tabStyle: "FREE"
    property real scaleFactor: 1.0
    readonly property int tabCount: tabModel ? tabModel.count : 0
    property real tabLength: 160 * scaleFactor
    property real tabThickness: 44 * scaleFactor

    signal tabPressed(int tabId, bool active)
    signal tabChange(int tabId, bool active)

    width: vertical ? tabThickness : tabCount * tabLength
    height: vertical ? tabCount * tabLength : tabThickness

    onTabChange: {
        for (var i = 0; i < tabs.count; ++i) {
            var tab = tabs.itemAt(i)
            if (tab && tab.tabId === tabId)
                tab.active = active
        }
    }

    Item {
        id: strip
        width: bar.tabCount * bar.tabLength
        height: bar.tabThickness
        // Turned about the bar's top left, so the first tab ends up at the top.
        transform: Rotation { angle: bar.vertical ? -90 : 0 }
        y: bar.vertical ? bar.height : 0

        Row {
            // Turned anticlockwise, the strip's right end is the top: reversed, the first tab is there.
            layoutDirection: bar.reverseOrder ? Qt.RightToLeft : Qt.LeftToRight
            anchors.fill: parent
            Repeater {
                id: tabs
                model: bar.tabCount
                Rectangle {
                    id: tab
                    readonly property var record: bar.tabModel ? bar.tabModel.get(index) : null
                    readonly property int tabId: record ? record.tabId : index
                    readonly property bool tabEnabled: record ? record.enabled : false
                    property bool active: index === 0
                    objectName: "MultiTab" + tabId
                    width: bar.tabLength
                    height: bar.tabThickness
                    radius: 4 * bar.scaleFactor
                    color: active ? "#00a3e0" : "#414042"
                    border.color: "#231f20"
                    opacity: tabEnabled ? 1.0 : 0.4
                    Text {
                        anchors.centerIn: parent
                        text: tab.record ? tab.record.name : ""
                        color: "#ffffff"
                        font.family: "Arial"
                        font.pixelSize: 15 * bar.scaleFactor
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: tab.tabEnabled
                        onClicked: bar.tabPressed(tab.tabId, !tab.active)
                    }
                }
            }
        }
    }
}
