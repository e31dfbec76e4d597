import QtQuick 2.12

// The Home screen's system overview: the status tree on the left with two slide-out panels for
// the nodes chosen further down, the product and user panel in the centre and the buttons and
// clock on the right.
Item {
    id: root
    objectName: "SystemInfoPanel"
    readonly property real s: _screenScalingFactor
    readonly property real f: _fontScalingFactor
    readonly property var backEnd: _parent
    // The node chosen among the child tabs of a top node, and the one chosen below that.
    property var firstSelection: null
    property var secondSelection: null

    onFirstSelectionChanged: secondSelection = null

    Image {

        cache: false
        // The window's background, lined up with the window: the panel sits at the centre position.
        x: -117 * root.s
        width: 1024 * root.s
        height: 768 * root.s
        source: "qrc:/Backgrounds/Background01.png"
    }

    Item {
        id: content
        x: 10 * root.s
        y: 50 * root.s
        width: parent.width - 20 * root.s
        height: 540 * root.s

        Image {

            cache: false
            id: leftPanel
            objectName: "LeftPanel"
            width: 252 * root.s
            height: 540 * root.s
            source: "image://graphicsfactory/PANEL_SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
            sourceSize: Qt.size(width, height)

            Item {
                width: 36 * root.s
                height: parent.height
                Text {
                    anchors.centerIn: parent
                    rotation: -90
                    text: qsTr("System Status")
                    color: "#d1d3d4"
                    font.family: "Arial"
                    font.pointSize: 14 * root.f
                }
            }

            SystemInfoTabBar {
                id: tabBar
                x: 40 * root.s
                y: 6 * root.s
                width: parent.width - 46 * root.s
                height: parent.height - 12 * root.s
                nodes: root.backEnd ? root.backEnd.model : null
                onChildSelected: root.firstSelection = node
            }
        }

        SlideOutPanel {
            id: firstSlideOut
            objectName: "FirstSlideOut"
            z: 2
            node: root.firstSelection
            shownX: 234 * root.s
            onChildSelected: root.secondSelection = node
        }

        SlideOutPanel {
            id: secondSlideOut
            objectName: "SecondSlideOut"
            z: 3
            node: firstSlideOut.node !== null ? root.secondSelection : null
            shownX: (234 + 258) * root.s
            onChildSelected: {}
        }

        CentrePanel {
            x: leftPanel.width + 6 * root.s
            width: 252 * root.s
            height: 540 * root.s
        }

        RightPanel {
            x: leftPanel.width + (6 + 252 + 6) * root.s
            width: 252 * root.s
            height: 540 * root.s
        }
    }
}
