import QtQuick 2.12
import KVItems 1.0

// The "Inputs" page: input sockets (columns, by location) patched to the channels that take an
// input source (rows, by grouping).
Item {
    id: page
    objectName: "InputPatchingMatrix"
    anchors.fill: parent

    property alias patchMatrixType: matrix.type
    property alias zoomFactor: layout.zoomFactor
    property alias havePermission: matrix.havePermission
    property Item popupParent: page
    readonly property real scaling: layout.scaling

    function zoomIn() { layout.zoomIn() }
    function zoomMid() { layout.zoomMid() }
    function zoomOut() { layout.zoomOut() }

    MatrixPageLayout {
        id: layout
        matrix: matrix
        patchModeHeld: page.popupParent !== null && page.popupParent.assignMode === true
        leftInset: rowTabs.width + 4 * page.scaling
        topInset: socketTabs.height + 4 * page.scaling
    }

    InputMatrix {
        id: matrix
        parent: layout.matrixClip
        cellSize: layout.cellSize
        mayAssign: layout.mayAssign
        dragAssignActive: layout.dragAssignActive
        columnHeaderSurface: layout.columnHeaderSurface
        rowHeaderSurface: layout.rowHeaderSurface
        transform: [
            Scale { origin.x: layout.zoomArea.origin.x; origin.y: layout.zoomArea.origin.y
                    xScale: layout.zoomFactor; yScale: layout.zoomFactor },
            Translate { x: layout.zoomArea.offset.x; y: layout.zoomArea.offset.y }
        ]
        Component.onCompleted: updateChildren()
        onSocketTabChangeResponse: socketTabs.tabChange(tabId, active)
        onChannelTabChangeResponse: rowTabs.tabChange(tabId, active)
    }

    SubTabBar {
        id: socketTabs
        objectName: "InputSocketTabBar"
        anchors { top: parent.top; topMargin: 4 * page.scaling; left: parent.left; leftMargin: layout.socketBarMargin(layout.zoomArea.x, width) }
        tabModel: matrix.socketTabModel
        matrix: matrix
        scaleFactor: page.scaling
        inputs: true
        tabCount1: 6
        onTabPressed: matrix.socketLocationTabActivated(tabId, active, noRelayout)
    }

    MultiTabBar {
        id: rowTabs
        objectName: "InputRowTabBar"
        anchors { left: parent.left; leftMargin: 4 * page.scaling; top: parent.top; topMargin: layout.zoomArea.y }
        tabModel: matrix.channelTabModel
        vertical: true
        reverseOrder: true
        scaleFactor: page.scaling
        onTabPressed: matrix.channelTypeTabActivated(tabId, active)
    }

    Connections {
        target: typeof _config !== "undefined" ? _config : null
        ignoreUnknownSignals: true
        onInputConfigurationChanged: matrix.inputConfigurationChanged()
        onMixerConfigurationChanged: matrix.mixerConfigurationChanged()
        onRadioModeChanged: matrix.radioModeChanged(arg)
        onUsbInputStateRequested: socketTabs.switchToTab(10)
    }

    MatrixConfirmPopup {
        id: confirmPopup
        objectName: "confirmPopup"
        parent: page.popupParent

        function showConfirmationMessage(channel, socket) {
            show(qsTr("Reassignment"),
                 channel.ShortName + qsTr(" is already assigned to ") + channel.AssignmentString
                     + qsTr("!\nDo you want to reassign it to ") + socket.Name + "?",
                 qsTr("Reassign"), function() { matrix.assign(channel, socket, true) }, null)
        }
        function showMultipleConfirmationMessage(messageString) {
            show(qsTr("Reassignment"), messageString, qsTr("Reassign"),
                 function() { matrix.assignMultiple() }, function() { matrix.cancelPending() })
        }
    }
}
