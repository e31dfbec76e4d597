import QtQuick 2.12
import "qrc:/qml/controls"

// A MADI Mk2 card: its routing, the status of its coaxial links 1-4 and of its optical links 5-8,
// and the link the card takes its clock from.
Item {
    id: root
    objectName: "MADIMk2OptionCardForm"
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    property alias currentTab: tabBar.currentTabId
    width: 734 * s
    height: 402 * s

    Panel {
        anchors.fill: parent
        style: "GREY_BLUE_BACKGROUND_NO_BORDER_QML"
    }

    TabBar {
        id: tabBar
        objectName: "TabBar"
        x: 10 * root.s
        tabNameList: [qsTr("Routing"), qsTr("BNC Status"), qsTr("Glint Status")]
        tabDataList: [0, 1, 2]
        tabStyle: "TOP_EDGE"
        currentTabId: 0
        scaleFactor: root.s
        fontScaleFactor: root.fs
        height: 32 * root.s
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 10 * root.s
        anchors.bottom: pane.top
        anchors.bottomMargin: 5 * root.s
        spacing: 4 * root.s
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Sync source link: ")
            font.family: "Arial"
            font.pointSize: Math.max(1, 12 * root.fs)
            color: "#d1d3d4"
        }
        ListSelectionWidget {
            objectName: "syncSource"
            width: 70 * root.s
            height: 26 * root.s
            popupParent: root
            driver: _parent === null ? null : _parent.syncSourceListSlection
        }
    }

    Panel {
        id: pane
        objectName: "pane"
        style: "TAB_PANE_TRANSPARENT_BLUE_BORDER"
        y: tabBar.height
        width: parent.width
        height: parent.height - y
        MADIMk2OptionCardFormRouting {
            anchors.fill: parent
            anchors.margins: 10 * root.s
            visible: root.currentTab === 0
            s: root.s
            fs: root.fs
            popupParent: root
        }
        MADIMk2OptionCardFormStatus {
            anchors.fill: parent
            anchors.margins: 10 * root.s
            visible: root.currentTab !== 0
            firstLink: root.currentTab === 2 ? 4 : 0
            s: root.s
            fs: root.fs
        }
    }
}
