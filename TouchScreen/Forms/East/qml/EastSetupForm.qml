import QtQuick 2.12
import EastConfig 1.0
import "qrc:/qml/controls"

// The views the three East pages can show, dragged onto the pages; the current page glows, and
// each page opens its detailed options. Apply and Discard act on every page.
Item {
    id: root
    objectName: "EastSetupForm"
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    property real fontScale: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property QtObject form: _EastSetupQuickForm

    width: 790 * s
    height: 572 * s

    Image {
        x: -4 * root.s
        y: -40 * root.s
        width: root.width + 8 * root.s
        height: root.height + 44 * root.s
        source: "image://graphicsfactory/PANEL_POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        sourceSize: Qt.size(Math.round(width), Math.round(height))
    }

    Row {
        y: 60 * root.s
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 150 * root.s

        Column {
            objectName: "availableColumn"
            spacing: 10 * root.s
            Text {
                text: qsTr("Available Views")
                color: "white"
                font.family: "Arial"
                font.pointSize: Math.max(1, 16 * root.fontScale)
            }
            Grid {
                objectName: "availableGrid"
                columns: 3
                spacing: 10 * root.s
                Repeater {
                    model: root.form.availableTypes
                    EastListItem {
                        objectName: "availableItem" + index
                        type: modelData
                        dragRoot: root
                    }
                }
            }
        }

        Column {
            objectName: "chosenColumn"
            spacing: 70 * root.s
            Text {
                text: qsTr("Chosen Views")
                color: "white"
                font.family: "Arial"
                font.pointSize: Math.max(1, 16 * root.fontScale)
            }
            Row {
                spacing: 10 * root.s
                Repeater {
                    model: 3
                    Column {
                        id: slot
                        objectName: "pageSlot" + index
                        readonly property int page: index
                        readonly property int type: page === 0 ? root.form.page1Type
                                                     : page === 1 ? root.form.page2Type : root.form.page3Type
                        readonly property bool optionsDirty: page === 0 ? root.form.page1OptionsDirty
                                                             : page === 1 ? root.form.page2OptionsDirty
                                                                          : root.form.page3OptionsDirty
                        spacing: 10 * root.s
                        onTypeChanged: root.form.setPageType(page, type)

                        Text {
                            width: frame.width
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTr("Page %1").arg(slot.page + 1)
                            color: "white"
                            font.family: "Arial"
                            font.pixelSize: Math.max(1, 0.3 * frame.width * root.fontScale)
                        }
                        Item {
                            id: frame
                            width: empty.width
                            height: empty.height
                            Rectangle {
                                objectName: "currentGlow"
                                anchors.fill: parent
                                anchors.margins: -10 * root.s
                                radius: 10 * root.s
                                color: "transparent"
                                border.color: "yellow"
                                border.width: 4 * root.s
                                visible: root.form.currentPageIndex === slot.page
                            }
                            // The empty frame is the bare picture; only the items on it are darkened.
                            Image {
                                id: empty
                                width: 0.9 * 100 * root.s
                                height: 0.9 * 120 * root.s
                                source: "qrc:/Images/East/None.png"
                                smooth: true
                            }
                            Rectangle {
                                anchors.fill: parent
                                color: "transparent"
                                border.color: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 1)
                                border.width: 1
                            }
                            EastListItem {
                                objectName: "pageItem" + slot.page
                                type: slot.type
                                pageIndex: slot.page
                                dragRoot: root
                                onClicked: root.form.currentPageIndex = slot.page
                            }
                            DropArea {
                                objectName: "dropArea" + slot.page
                                property int pageIndex: slot.page
                                anchors.fill: parent
                                keys: ["eastSetupDragDropNew", "eastSetupDragDropMove"]
                                onDropped: {
                                    drop.accept(Qt.MoveAction)
                                    if (drop.keys.indexOf("eastSetupDragDropMove") >= 0)
                                        root.form.switchPages(drop.source.pageIndex, slot.page)
                                    else
                                        root.form.setPageType(slot.page, drop.source.type)
                                }
                                Rectangle {
                                    anchors.fill: parent
                                    color: "green"
                                    opacity: 0.5
                                    visible: parent.containsDrag
                                }
                            }
                        }
                        FactoryButton {
                            objectName: "optionsButton" + slot.page
                            anchors.horizontalCenter: frame.horizontalCenter
                            width: 80 * root.s
                            height: 30 * root.s
                            style: "MOMENTARY_DEFAULT"
                            enabled: slot.type !== EastSetupQuickForm.None && slot.type !== EastSetupQuickForm.Scenes
                            text: qsTr("Options") + (slot.optionsDirty && enabled ? "*" : "")
                            onClicked: {
                                root.form.currentPageIndex = slot.page
                                root.form.optionsPressed(slot.page)
                            }
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20 * root.s
                FactoryButton {
                    objectName: "applyButton"
                    width: 100 * root.s
                    height: 30 * root.s
                    style: "MOMENTARY_GREEN_BORDER_OVERLAY_PILL"
                    text: qsTr("Apply")
                    enabled: root.form.applyEnabled
                    onClicked: root.form.applyPressed()
                }
                FactoryButton {
                    objectName: "discardButton"
                    width: 100 * root.s
                    height: 30 * root.s
                    style: "MOMENTARY_RED_BORDER_OVERLAY_PILL"
                    text: qsTr("Discard")
                    enabled: root.form.discardEnabled
                    onClicked: root.form.discardPressed()
                }
            }
        }
    }
}
