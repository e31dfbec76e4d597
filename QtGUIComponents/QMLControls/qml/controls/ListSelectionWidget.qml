import QtQuick 2.12

// Shows a list back end's current entry; a tap opens the list on popupParent and a tap on an
// entry makes it current. While the list is open the screen's rotary walks it. Without
// permission a tap shows the "User Permissions" popup instead.
Item {
    id: selector
    objectName: "ListSelectionWidget"

    property QtObject driver: null
    property Item popupParent: null
    property bool havePermission: true
    property bool fixedWidth: true
    property real scaleFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    property real fontScaleFactor: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property bool listShown: list !== null
    property Item list: null

    implicitWidth: 120 * scaleFactor
    implicitHeight: 36 * scaleFactor

    // The factory's bar with its drop-down handle, a square at the right end; both grey while disabled.
    readonly property string stateWord: enabled ? "" : "*DISABLED"
    Image {
        objectName: "selectorBase"
        anchors.fill: parent
        source: selector.width >= 1 && selector.height >= 1
                ? "image://graphicsfactory/LIST_SELECTION" + selector.stateWord : ""
        sourceSize: Qt.size(Math.round(width), Math.round(height))
    }
    Image {
        objectName: "selectorHandle"
        x: selector.width - selector.height
        width: selector.height
        height: selector.height
        source: selector.height >= 1 ? "image://graphicsfactory/LIST_SELECTION_HANDLE" + selector.stateWord : ""
        sourceSize: Qt.size(Math.round(width), Math.round(height))
    }
    Text {
        objectName: "currentDescription"
        x: Math.floor(selector.height / 4)
        width: Math.max(0, Math.floor(selector.width - 1.25 * selector.height))
        height: selector.height
        leftPadding: 4
        rightPadding: 4
        text: selector.driver !== null ? selector.driver.currentDescription : ""
        color: "white"
        font.family: "Arial"
        font.pointSize: Math.max(1, 12 * selector.fontScaleFactor)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    FactoryButton {
        id: permission
        visible: false
        havePermission: false
        popupParent: selector.popupParent
    }
    MouseArea {
        anchors.fill: parent
        enabled: selector.enabled
        onClicked: {
            if (!selector.havePermission) {
                permission.showPermissionPopup()
                return
            }
            selector.openList()
        }
    }

    function openList() {
        if (driver === null || list !== null)
            return
        var host = popupParent
        if (host === null) {
            host = selector
            while (host.parent !== null)
                host = host.parent
        }
        list = listComponent.createObject(host)
        // The open list takes the screen's rotary, which then walks it; closing gives it back.
        if (driver.displayAsConnected !== true && typeof driver.requestToggleExternalControl === "function")
            driver.requestToggleExternalControl()
    }
    function closeList() {
        if (list === null)
            return
        list.destroy()
        list = null
        if (driver !== null && typeof driver.requestDisconnectExternalControl === "function")
            driver.requestDisconnectExternalControl()
    }

    Component.onDestruction: closeList()

    Component {
        id: listComponent
        Item {
            objectName: "selectionList"
            anchors.centerIn: parent
            width: Math.max(selector.width, 160 * selector.scaleFactor)
            height: Math.min(entries.contentHeight + 2 * entries.anchors.margins, 300 * selector.scaleFactor)
            z: 1000
            Image {
                objectName: "listBackground"
                anchors.fill: parent
                source: width >= 1 && height >= 1
                        ? "image://graphicsfactory/LIST_BOX_BACKGROUND_"
                          + (selector.driver !== null && selector.driver.displayAsConnected === true ? "TFTACTIVE" : "DEFAULT")
                        : ""
                sourceSize: Qt.size(Math.round(width), Math.round(height))
            }
            ListView {
                id: entries
                anchors.fill: parent
                anchors.margins: Math.ceil(2 * selector.scaleFactor)
                clip: true
                model: selector.driver !== null ? selector.driver.descriptions : null
                delegate: Item {
                    id: entry
                    objectName: "selectionEntry" + index
                    width: entries.width
                    height: 36 * selector.scaleFactor
                    Image {
                        objectName: "entryImage"
                        anchors.fill: parent
                        source: width >= 1 && height >= 1
                                ? "image://graphicsfactory/"
                                  + (selector.driver !== null && index === selector.driver.currentIndex ? "LIST_ITEM_SELECTED"
                                     : press.pressed ? "LIST_ITEM_TOUCHED" : "LIST_ITEM")
                                : ""
                        sourceSize: Qt.size(Math.round(width), Math.round(height))
                    }
                    Text {
                        anchors.centerIn: parent
                        text: qtVariant
                        color: "white"
                        font.family: "Arial"
                        font.pointSize: Math.max(1, 12 * selector.fontScaleFactor)
                    }
                    MouseArea {
                        id: press
                        anchors.fill: parent
                        onClicked: {
                            selector.driver.currentIndex = index
                            selector.closeList()
                        }
                    }
                }
            }
        }
    }
}
