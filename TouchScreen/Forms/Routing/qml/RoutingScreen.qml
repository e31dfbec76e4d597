import QtQuick 2.12
import KVItems 1.0
import "qrc:/qml/controls"

// The routing screen of the selected channel: a title, the source row of a mix or an input and
// one page per kind of routing, each in a loader that stays loaded and is visible for its kind
// only, and the follow main pan settings dialog, loaded on first use.
Item {
    id: screen
    objectName: "RoutingScreen"
    width: 790 * s
    height: 600 * s

    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property int type: _parent !== null ? _parent.type : RoutingQuickWidget.None
    readonly property QtObject channel: _parent !== null ? _parent.currentChannel : null
    readonly property bool fxReturn: channel !== null && channel.isFXReturn === true
    readonly property QtObject followPan: _parent
    readonly property bool haveRouting: _parent !== null && _parent.haveChannelAssignmentsPermission
    property Item followPanDialog: followPanLoader.item

    function showFollowPanSetupDialog() {
        _parent.disconnectExternalController()
        if (followPanLoader.active)
            followPanLoader.item.visible = true
        else
            followPanLoader.active = true
    }

    Image {
        objectName: "background"
        width: 1024 * screen.s
        height: 768 * screen.s
        source: "qrc:/Backgrounds/Background01.png"
    }

    Image {
        id: titleTab
        objectName: "titleTab"
        visible: screen.type !== RoutingQuickWidget.None
        width: 115 * screen.s
        height: 36 * screen.s
        source: "image://graphicsfactory/TAB_TITLE"
        sourceSize: Qt.size(width, height)
        Text {
            anchors.centerIn: parent
            text: qsTr("Routing", "Screen title")
            font.family: "Arial"
            font.pointSize: Math.max(1, 20 * screen.fs)
            color: "black"
        }
    }
    Column {
        objectName: "titleColumn"
        visible: titleTab.visible
        x: titleTab.width + 10 * screen.s
        width: 265 * screen.s
        height: titleTab.height
        Text {
            objectName: "title"
            width: parent.width
            text: _parent !== null ? _parent.title : ""
            textFormat: Text.RichText
            elide: Text.ElideMiddle
            font.family: "Arial"
            font.pointSize: Math.max(1, 17 * screen.fs)
            color: "white"
        }
        Text {
            objectName: "subtitle"
            width: parent.width
            visible: text !== ""
            text: _parent !== null ? _parent.subtitle : ""
            elide: Text.ElideRight
            font.family: "Arial"
            font.pointSize: Math.max(1, 10 * screen.fs)
            color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
        }
    }

    // The mix's send source point, or the inputs' global direct output source.
    Row {
        id: sourceRow
        objectName: "sourceRow"
        readonly property bool forMix: screen.type === RoutingQuickWidget.Mix
        readonly property bool forInput: screen.type === RoutingQuickWidget.Input && !screen.fxReturn
        visible: (forMix || forInput) && sourceSelector.width > 0
        anchors.right: parent.right
        anchors.rightMargin: 45 * screen.s
        y: 2 * screen.s
        height: 32 * screen.s
        spacing: 8 * screen.s
        Text {
            objectName: "sourceLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: sourceRow.forMix ? qsTr("Source Point") : qsTr("Global Ip Direct Out Source:")
            font.family: "Arial"
            font.pointSize: Math.max(1, 12 * screen.fs)
            color: "#d1d3d4"
        }
        ListSelectionWidget {
            id: sourceSelector
            objectName: "sourceSelector"
            width: 200 * screen.s
            height: 32 * screen.s
            popupParent: screen
            driver: _parent === null ? null : sourceRow.forMix ? _parent.auxSendSourceBackend
                                                                 : _parent.ipDirectOutSourceBackend
            havePermission: _parent !== null && (sourceRow.forMix ? _parent.haveChannelAssignmentsPermission
                                                                    : _parent.haveAudioPermission)
        }
    }

    Item {
        id: pages
        objectName: "pages"
        y: titleTab.height + 4 * screen.s
        width: parent.width
        height: parent.height - y

        Item {
            objectName: "noChannel"
            anchors.fill: parent
            visible: screen.type === RoutingQuickWidget.None
            Image {
                objectName: "noChannelPicture"
                anchors.fill: parent
                // Decoded only while a person can see it: a screen shown with a channel never needs it.
                source: parent.visible && _parent !== null && _parent.quickWidgetVisible
                        ? "qrc:/Backgrounds/No Channel.png" : ""
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "noChannelText"
                width: parent.width
                y: 380 * screen.s - pages.y
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("No Channel Selected")
                font.family: "Arial"
                font.pointSize: Math.max(1, 20 * screen.fs)
                color: "#d1d3d4"
            }
        }

        RoutingPageLoader {
            objectName: "mixPage"
            shown: screen.type === RoutingQuickWidget.Mix
            sourceComponent: Component {
                RoutesIn {
                    inputs: _parent.routingDataInInputs
                    fxReturns: _parent.routingDataInFXReturns
                    groups: _parent.routingDataInGroups
                    screenRoot: screen
                }
            }
        }
        RoutingPageLoader {
            objectName: "mainPage"
            shown: screen.type === RoutingQuickWidget.Main
            sourceComponent: Component {
                RoutesIn {
                    inputs: _parent.routingDataInToMainInputs
                    fxReturns: _parent.routingDataInToMainFXReturns
                    groups: _parent.routingDataInToMainGroups
                    screenRoot: screen
                }
            }
        }
        RoutingPageLoader {
            objectName: "matrixPage"
            shown: screen.type === RoutingQuickWidget.Matrix
            sourceComponent: Component { RoutesInToMatrix { screenRoot: screen } }
        }
        RoutingPageLoader {
            objectName: "inputPage"
            shown: screen.type === RoutingQuickWidget.Input
            sourceComponent: Component { RoutesOut { screenRoot: screen } }
        }
        RoutingPageLoader {
            objectName: "groupPage"
            shown: screen.type === RoutingQuickWidget.Group
            sourceComponent: Component { GroupMembers {} }
        }
        RoutingPageLoader {
            objectName: "dcaPage"
            shown: screen.type === RoutingQuickWidget.DCA
            sourceComponent: Component { DCAs { monitor: false } }
        }
        RoutingPageLoader {
            objectName: "monitorPage"
            shown: screen.type === RoutingQuickWidget.Monitor
            sourceComponent: Component { DCAs { monitor: true } }
        }
    }

    Loader {
        id: followPanLoader
        objectName: "followPanLoader"
        anchors.fill: parent
        active: false
        z: 100
        sourceComponent: Component {
            FollowPanDialog {
                followPan: screen.followPan
                onVisibleChanged: _parent.followPanDialogShowing = visible
                Component.onCompleted: _parent.followPanDialogShowing = visible
            }
        }
    }

    Connections {
        target: _parent
        function onHaveChannelAssignmentsPermissionChanged(value) {
            if (!value && followPanLoader.item !== null)
                followPanLoader.item.forceClose()
        }
    }
}
