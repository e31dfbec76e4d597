import QtQuick 2.12
import KVItems 1.0

// The "Tie Lines" page: input sockets (rows, by location) feeding output sockets (columns, by
// location) straight, with no channel between.
Item {
    id: page
    objectName: "TieLinePatchingMatrix"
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
        rowHeaderCells: 2
        leftInset: rowTabs.width + 4 * page.scaling
        topInset: socketTabs.height + 4 * page.scaling
    }

    TieLineMatrix {
        id: matrix
        objectName: "TieLineMatrix"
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
        objectName: "TieLineSocketTabBar"
        anchors {
            top: parent.top; topMargin: 4 * page.scaling
            left: parent.left; leftMargin: layout.socketBarMargin(layout.zoomArea.x - 63 * page.scaling, width)
        }
        tabModel: matrix.socketTabModel
        matrix: matrix
        scaleFactor: page.scaling
        inputs: false
        tabCount1: 7
        onTabPressed: matrix.socketLocationTabActivated(tabId, active, noRelayout)
    }

    VSubTabBar {
        id: rowTabs
        objectName: "TieLineRowTabBar"
        anchors { left: parent.left; leftMargin: 4 * page.scaling; top: parent.top; topMargin: layout.zoomArea.y }
        tabModel: matrix.channelTabModel
        matrix: matrix
        scaleFactor: page.scaling
        onTabPressed: matrix.channelTypeTabActivated(tabId, active, noRelayout)
    }

    Connections {
        target: typeof _config !== "undefined" ? _config : null
        ignoreUnknownSignals: true
        onInputConfigurationChanged: matrix.inputConfigurationChanged()
        onMixerConfigurationChanged: matrix.mixerConfigurationChanged()
        onRadioModeChanged: matrix.radioModeChanged(arg)
    }

    MatrixConfirmPopup {
        id: confirmPopup
        objectName: "confirmPopup"
        parent: page.popupParent

        function showConfirmationMessage(channel, socket) {
            show(qsTr("Reassignment"),
                 socket.Name + qsTr(" is already assigned to ") + socket.AssignmentsDescription
                     + qsTr("!\nDo you want to reassign it to ") + channel.name + "?",
                 qsTr("Reassign"), function() { matrix.assign(channel, socket, true) }, null)
        }
        function showMultipleConfirmationMessage(messageString) {
            show(qsTr("Reassignment"), messageString, qsTr("Reassign"),
                 function() { matrix.assignMultiple() }, function() { matrix.cancelPending() })
        }
    }
}
