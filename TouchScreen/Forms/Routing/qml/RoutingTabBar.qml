import QtQuick 2.12

// A row of tabs along the top edge of a page; each tab carries the number the page acts on.
Row {
    id: bar
    objectName: "RoutingTabBar"

    property var tabs: []
    property var tabData: []
    property int currentIndex: 0
    readonly property int currentData: currentIndex >= 0 && currentIndex < tabData.length ? tabData[currentIndex] : -1
    property real tabWidth: 110 * s
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0

    signal tabClicked(int index)

    height: 30 * s
    spacing: 2 * s

    Repeater {
        model: bar.tabs
        Item {
            objectName: "tab" + index
            width: bar.tabWidth
            height: bar.height
            readonly property bool current: index === bar.currentIndex
            Image {
                anchors.fill: parent
                source: "image://graphicsfactory/" + (parent.current ? "TAB_ACTIVE" : "TAB_INACTIVE")
                sourceSize: Qt.size(Math.max(1, width), Math.max(1, height))
            }
            Text {
                anchors.fill: parent
                text: modelData
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.family: "Arial"
                font.pointSize: Math.max(1, 12 * bar.fs)
                color: parent.current ? "white" : "#d1d3d4"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    bar.currentIndex = index
                    bar.tabClicked(index)
                }
            }
        }
    }
}
