import QtQuick 2.12
import "qrc:/qml/controls"

// What feeds a mix (or a matrix): a tab per kind of source, the overview of every source's send
// as a bar with a frame round the part the detail strip shows (a press or drag there moves the
// strip), and the detail strip of the sources' panels. For a mix that can follow main pan, the
// "Follow Main Pan" button and its follow and invert indicators.
Item {
    id: page
    objectName: "RoutesIn"
    property QtObject inputs: null
    property QtObject fxReturns: null
    property QtObject groups: null
    property var tabNames: [qsTr("Inputs"), qsTr("FX Returns"), qsTr("Groups")]
    property int startTab: 0
    property QtObject groupings: null
    property Item screenRoot: null
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property QtObject currentModel: tabBar.currentIndex === 0 ? inputs
                                             : tabBar.currentIndex === 1 ? fxReturns : groups
    readonly property bool inputsShown: tabBar.currentIndex === 0
    readonly property bool groupingsShown: groupings !== null && tabBar.currentIndex === 2
    readonly property int rows: currentModel !== null ? currentModel.count : 0
    readonly property QtObject followPan: _parent

    RoutingTabBar {
        id: tabBar
        objectName: "tabBar"
        x: 10 * page.s
        tabs: page.tabNames
        tabData: [0, 1, 2]
        currentIndex: page.startTab
        onTabClicked: _parent.disconnectExternalController()
    }

    Row {
        objectName: "followPanRow"
        x: 500 * page.s
        height: 30 * page.s
        spacing: 6 * page.s
        FactoryButton {
            objectName: "followMainPanButton"
            width: 150 * page.s
            height: 30 * page.s
            style: "MOMENTARY_GREEN_BORDER_OVERLAY_PILL"
            text: qsTr("Follow Main Pan")
            fontPointSize: 11
            havePermission: _parent !== null && _parent.haveChannelAssignmentsPermission
            popupParent: page.screenRoot
            onClicked: page.screenRoot.showFollowPanSetupDialog()
        }
        Repeater {
            model: [qsTr("F"), qsTr("I")]
            Rectangle {
                objectName: index === 0 ? "followIndicator" : "invertIndicator"
                anchors.verticalCenter: parent.verticalCenter
                visible: _parent !== null && _parent.currentChannelHasFollowPanAbility
                width: 20 * page.s
                height: 20 * page.s
                radius: 3 * page.s
                readonly property bool lit: page.followPan !== null
                                            && (index === 0 ? page.followPan.currentChannelFollowPan
                                                            : page.followPan.currentChannelInvertPan)
                color: lit ? Qt.rgba(0, 163 / 255, 125 / 255, 1) : Qt.rgba(128 / 255, 128 / 255, 128 / 255, 1)
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    font.family: "Arial"
                    font.bold: true
                    font.pointSize: Math.max(1, 11 * page.fs)
                    color: "white"
                }
            }
        }
    }

    Panel {
        id: overview
        objectName: "overview"
        x: 10 * page.s
        y: tabBar.height + 4 * page.s
        width: parent.width - 20 * page.s
        height: (page.inputsShown ? 190 : page.groupingsShown ? 130 : 110) * page.s
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"

        readonly property real margin: 10 * page.s
        readonly property int perLine: page.inputsShown ? 64 : Math.max(1, page.rows)
        readonly property int lines: page.inputsShown ? 2 : 1
        readonly property real pitch: page.inputsShown ? (width - 2 * margin) / 64
                                                       : Math.min(_maxBarWidth * page.s,
                                                                  (width - 2 * margin) / Math.max(1, page.rows))
        readonly property real lineHeight: (height - 2 * margin - (page.groupingsShown ? 20 * page.s : 0)) / lines

        // Behind the bars of each grouping, a translucent band of its header's alternation.
        Row {
            objectName: "groupingBands"
            visible: page.groupingsShown
            x: overview.margin
            y: overview.margin
            Repeater {
                model: page.groupings
                Rectangle {
                    objectName: "groupingBand" + index
                    width: qtObject.number * overview.pitch
                    height: overview.lineHeight
                    color: index % 2 === 0 ? "#80000000" : "#80202020"
                }
            }
        }

        Repeater {
            objectName: "overviewBars"
            model: page.currentModel
            Item {
                objectName: "overviewBar" + index
                readonly property int line: Math.floor(index / overview.perLine)
                readonly property int column: index % overview.perLine
                // Inputs: every 16th bar and the last; the other rows also their first.
                readonly property bool labelled: !page.groupingsShown
                                                 && ((index + 1) % 16 === 0 || index === page.rows - 1
                                                     || (!page.inputsShown && index === 0))
                x: overview.margin + column * overview.pitch
                y: overview.margin + line * overview.lineHeight
                width: overview.pitch
                height: overview.lineHeight
                VSendLevelBar {
                    x: 1 * page.s
                    width: Math.max(1, parent.width - 2 * page.s)
                    height: parent.height - 16 * page.s
                    row: qtObject
                }
                Text {
                    visible: parent.labelled
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qtObject.stereo ? qtObject.number + "/" + (qtObject.number + 1) : qtObject.number
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 8 * page.fs)
                    color: "#d1d3d4"
                }
            }
        }

        // The groupings of a matrix's mixes as headers under their bars.
        Row {
            objectName: "groupingHeaders"
            visible: page.groupingsShown
            x: overview.margin
            y: overview.height - overview.margin - 20 * page.s
            height: 20 * page.s
            Repeater {
                model: page.groupings
                Rectangle {
                    objectName: "grouping" + index
                    width: qtObject.number * overview.pitch
                    height: 20 * page.s
                    color: index % 2 === 0 ? "#000000" : "#202020"
                    Text {
                        id: groupingName
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: implicitWidth > parent.width ? qtObject.name.replace(/[^A-Z]/g, "") : qtObject.name
                        font.family: "Arial"
                        font.pointSize: Math.max(1, 9 * page.fs)
                        color: "#d1d3d4"
                    }
                }
            }
        }

        // The part of the list the detail strip shows.
        Rectangle {
            objectName: "viewport"
            readonly property int first: Math.floor(detail.contentX / (110 * page.s))
            readonly property int shown: Math.ceil(detail.width / (110 * page.s))
            color: "transparent"
            border.color: "white"
            border.width: Math.max(1, 2 * page.s)
            x: overview.margin + (first % overview.perLine) * overview.pitch
            y: overview.margin + Math.floor(first / overview.perLine) * overview.lineHeight
            width: Math.min(shown, overview.perLine) * overview.pitch
            height: overview.lineHeight
            visible: page.rows > 0
        }
        MouseArea {
            anchors.fill: parent
            function moveTo(mouse) {
                var column = Math.floor((mouse.x - overview.margin) / overview.pitch)
                var line = Math.floor((mouse.y - overview.margin) / overview.lineHeight)
                var index = Math.max(0, Math.min(page.rows - 1, line * overview.perLine + column))
                var limit = Math.max(0, detail.contentWidth - detail.width)
                detail.contentX = Math.max(0, Math.min(limit, index * 110 * page.s))
            }
            onPressed: moveTo(mouse)
            onPositionChanged: moveTo(mouse)
        }
    }

    Flickable {
        id: detail
        // Over the list itself, not its moving content.
        MultiFingerGuard { parent: detail; anchors.fill: parent; z: 1 }
        objectName: "detailStrip"
        x: 10 * page.s
        y: overview.y + overview.height + 8 * page.s
        width: parent.width - 20 * page.s
        height: 210 * page.s
        contentWidth: page.rows * 110 * page.s
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        readonly property int visibleStart: Math.floor(contentX / (110 * page.s))

        Repeater {
            model: page.currentModel
            Loader {
                objectName: "detailPanel" + index
                x: 110 * page.s * index
                width: 110 * page.s
                height: 210 * page.s
                // Panels near the shown part are made at once, the rest in the background.
                asynchronous: Math.abs(index - detail.visibleStart) > 8
                sourceComponent: Component {
                    VRoutingPanel {
                        row: qtObject
                        screenRoot: page.screenRoot
                    }
                }
            }
        }
    }
}
