import QtQuick 2.12
import KVItems 1.0

// The "Outputs" page: sources (rows, by grouping) patched to output sockets (columns, by
// location).
Item {
    id: page
    objectName: "OutputPatchingMatrix"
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

    OutputMatrix {
        id: matrix
        objectName: "OutputMatrix"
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
        objectName: "OutputSocketTabBar"
        anchors { top: parent.top; topMargin: 4 * page.scaling; left: parent.left; leftMargin: layout.socketBarMargin(layout.zoomArea.x, width) }
        tabModel: matrix.socketTabModel
        matrix: matrix
        scaleFactor: page.scaling
        inputs: false
        tabCount1: 7
        onTabPressed: matrix.socketLocationTabActivated(tabId, active, noRelayout)
    }

    MultiTabBar {
        id: rowTabs
        objectName: "OutputRowTabBar"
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
        onUsbOutputStateRequested: socketTabs.switchToTab(11)
    }

    MatrixConfirmPopup {
        id: confirmPopup
        objectName: "confirmPopup"
        parent: page.popupParent

        function showConfirmationMessage(channel, socket) {
            show(qsTr("Reassignment"),
                 socket.Name + qsTr(" is already assigned to ") + socket.AssignmentsDescription
                     + qsTr("!\nDo you want to reassign it to ") + channel.ShortName + " (\"" + channel.name + "\")?",
                 qsTr("Reassign"), function() { matrix.assign(channel, socket, true) }, null)
        }
        function showMultipleConfirmationMessage(messageString) {
            show(qsTr("Reassignment"), messageString, qsTr("Reassign"),
                 function() { matrix.assignMultiple() }, function() { matrix.cancelPending() })
        }
    }
}
