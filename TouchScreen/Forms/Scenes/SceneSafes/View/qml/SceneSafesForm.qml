import QtQuick 2.12
import KVItems 1.0
import "qrc:/qml/controls"

// The safes view of one filter kind: the tabs of the safes models, the current tab's grid, the
// all buttons, the title, and Apply and Cancel.
Item {
    id: form
    objectName: "SceneSafesForm"

    readonly property real scaling: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fontScaling: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property int cell: _ioCellSize
    readonly property int nodeType: _parent ? _parent.nodeType : SceneSafeNode.GlobalSafe
    readonly property bool locked: _parent ? _parent.locked : false
    readonly property bool dirty: _parent ? _parent.dirty : false
    readonly property var nodeTypeNames: ["GlobalSafe", "RecallFilter", "UpdateFilter", "RoleFilter"]
    readonly property string nodeTypeName: nodeTypeNames[nodeType]
    // Carries the zoom from one tab to the next.
    property real commonZoomFactor: 0.4

    Image {
        objectName: "Background"
        source: "qrc:/Backgrounds/Background01.png"
        width: 1024 * form.scaling
        height: 768 * form.scaling
        anchors.horizontalCenter: parent.horizontalCenter
        y: -37 * form.scaling
    }

    // The three state pictures the header indicators draw with, just outside the view. On the
    // software renderer a layer's texture of a picture never drawn stays empty, and the picture's
    // own texture serves.
    Image {
        id: onPicture
        x: -form.cell; y: -form.cell; width: form.cell; height: form.cell
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        source: ({ "GlobalSafe": "qrc:/Textures/GlobalSafeOn.png",
                   "RecallFilter": "qrc:/Textures/RecallFilterOn.png",
                   "UpdateFilter": "qrc:/Textures/UpdateFilterOn.png",
                   "RoleFilter": "qrc:/Textures/RoleFilterOn.png" })[form.nodeTypeName] || ""
    }
    Image {
        id: partialPicture
        x: -form.cell; y: -form.cell; width: form.cell; height: form.cell
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        source: onPicture.source.toString().replace(/On\.png$/, "Partial.png")
    }
    Image {
        id: offPicture
        x: -form.cell; y: -form.cell; width: form.cell; height: form.cell
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        source: "qrc:/Textures/Off.png"
    }

    Panel {
        id: panel
        objectName: "SceneSafesPanel"
        style: "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        anchors {
            fill: parent
            topMargin: 13 * form.scaling; bottomMargin: 7 * form.scaling
            leftMargin: 10 * form.scaling; rightMargin: 10 * form.scaling
        }

        FactoryButton {
            id: allOnButton
            objectName: ["Safe All", "Block All", "Update All", "Block All"][form.nodeType]
            anchors { left: parent.left; top: parent.top; margins: 3 * form.scaling }
            width: 130 * form.scaling
            style: "MOMENTARY_DEFAULT"
            text: objectName
            enabled: !form.locked
            onClicked: _parent.setAll(SceneSafeNode.On)
        }
        FactoryButton {
            id: allOffButton
            objectName: ["Safe None", "Allow All", "Update None", "Allow All"][form.nodeType]
            anchors { left: allOnButton.right; top: parent.top; margins: 3 * form.scaling }
            width: 130 * form.scaling
            style: "MOMENTARY_DEFAULT"
            text: objectName
            enabled: !form.locked
            onClicked: _parent.setAll(SceneSafeNode.Off)
        }
        Text {
            objectName: "SceneSafesTitle"
            anchors {
                left: allOffButton.right; right: applyCancel.left; top: parent.top
                margins: 8 * form.scaling
            }
            height: 38 * form.scaling
            text: _parent ? _parent.title : ""
            textFormat: Text.PlainText
            color: "white"
            font.family: "Arial"
            font.pointSize: 14 * form.fontScaling
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        SafesTabBar {
            id: tabBar
            objectName: "SafesTabBar"
            y: 43 * form.scaling
            x: 8 * form.scaling
            scaleFactor: form.scaling
            tabStyle: "FREE"
            tabList: _parent ? _parent.models : null
            nodeTypeName: form.nodeTypeName
            nodeType: form.nodeType
            onTabAboutToChange: {
                var page = pages.itemAt(index)
                if (page && page.item)
                    form.commonZoomFactor = page.item.zoomFactor
            }
            onTabChanged: {
                var page = pages.itemAt(index)
                if (page && page.item)
                    page.item.zoomFactor = form.commonZoomFactor
            }
        }

        Item {
            id: content
            objectName: "SafesContent"
            anchors {
                left: tabBar.right; right: parent.right; top: parent.top; bottom: parent.bottom
                topMargin: 41 * form.scaling; bottomMargin: 9 * form.scaling
                leftMargin: 9 * form.scaling; rightMargin: 9 * form.scaling
            }
            Repeater {
                id: pages
                model: _parent && _parent.models ? _parent.models.count : 0
                delegate: Loader {
                    readonly property var safesModel: _parent && _parent.models ? _parent.models.get(index) : null
                    readonly property bool current: index === tabBar.currentTabId
                    objectName: "SafesPage_" + (safesModel ? safesModel.name : index)
                    anchors.fill: parent
                    active: _parent !== null && safesModel !== null && safesModel.shouldShow
                    visible: current
                    asynchronous: !(_parent && _parent.visible && current)
                    sourceComponent: ScenesMatrix {
                        nodeType: form.nodeType
                        safesModel: parent ? parent.safesModel : null
                        onTexture: onPicture
                        partialTexture: partialPicture
                        offTexture: offPicture
                        locked: form.locked
                    }
                }
            }
        }

        Row {
            id: applyCancel
            anchors { right: parent.right; top: parent.top; margins: 3 * form.scaling }
            spacing: 9 * form.scaling
            FactoryButton {
                objectName: ["Global Safe Apply", "Recall Filter Apply", "Update Filter Apply",
                             "Role Filter Apply"][form.nodeType]
                width: 100 * form.scaling
                style: "MOMENTARY_GREEN"
                text: form.nodeType === SceneSafeNode.UpdateFilter ? "Close" : "Apply"
                enabled: !form.locked && form.dirty
                onClicked: _parent.apply()
            }
            FactoryButton {
                objectName: "Cancel"
                width: 100 * form.scaling
                style: "MOMENTARY_RED"
                text: "Cancel"
                visible: form.nodeType !== SceneSafeNode.UpdateFilter
                enabled: form.dirty
                onClicked: _parent.cancel()
            }
        }

        Image {
            objectName: "SafesLock"
            anchors { left: tabBar.right; top: content.top; margins: 8 * form.scaling }
            width: 40 * form.scaling
            height: 40 * form.scaling
            source: "image://graphicsfactory/ICON_WHITE_LOCK"
            sourceSize: Qt.size(width, height)
            visible: form.locked
        }
    }
}
