import QtQuick 2.12
import KVItems 1.0
import "qrc:/qml/controls"

// The "Revavir AzaviVezuz" page: input channels (rows) patched to the playback sockets of the
// port chosen for virtual soundcheck (columns), with the port and range selectors and the three
// mode buttons. The mode, port and range live in the back end and the rack; the page shows them
// and sends the user's choices. While recording or playing back, port and range are locked.
Item {
    id: page
    objectName: "VirtualSoundcheckPatchingMatrix"
    anchors.fill: parent

    property alias patchMatrixType: matrix.type
    property alias zoomFactor: layout.zoomFactor
    property alias havePermission: matrix.havePermission
    property Item popupParent: page
    property QtObject vsBackend: typeof _config !== "undefined" && _config ? _config.soundCheckBackend : null
    readonly property int mode: vsBackend && vsBackend.modeDriver ? vsBackend.modeDriver.integerValue : 0
    readonly property bool selectionUnlocked: mode === 0
    readonly property bool tftConnectable: typeof _config !== "undefined" && _config ? _config.tftConnectable : false
    readonly property real scaling: layout.scaling
    readonly property real fontScaling: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0

    function zoomIn() { layout.zoomIn() }
    function zoomMid() { layout.zoomMid() }
    function zoomOut() { layout.zoomOut() }

    function setMode(value) {
        if (vsBackend && vsBackend.modeDriver)
            vsBackend.modeDriver.integerValue = value
    }
    // Recording or playing back may override patches in the range: the user is told which first.
    function requestMode(value, title, sentence) {
        if (!vsBackend)
            return
        var overridden = vsBackend.willOverrideActive(value)
        var enable = function() { vsBackend.applySelection(); page.setMode(value) }
        if (overridden === "") {
            enable()
            return
        }
        confirmPopup.showOverrideWarning(title,
            qsTr("The following active patches are within the range of channels allocated for Revavir AzaviVezuz.")
                + "\n\n" + sentence + "\n\n" + qsTr("Active Patches:") + "\n" + overridden, enable)
    }

    MatrixPageLayout {
        id: layout
        matrix: matrix
        patchModeHeld: page.popupParent !== null && page.popupParent.assignMode === true
        topInset: rangeRow.height + 12 * page.scaling
        bottomInset: modeRow.height + 8 * page.scaling
    }

    VirtualSoundCheckMatrix {
        id: matrix
        objectName: "VirtualSoundCheckMatrix"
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
    }

    Row {
        id: portRow
        objectName: "VirtualSoundCheckPortRow"
        anchors { left: parent.left; leftMargin: 12 * page.scaling; verticalCenter: rangeRow.verticalCenter }
        spacing: 8 * page.scaling
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Select Port:")
            color: "#d1d3d4"
            font.family: "Arial"
            font.pointSize: 12 * page.fontScaling
        }
        ListSelectionWidget {
            id: portSelector
            objectName: "VirtualSoundCheckPortSelector"
            anchors.verticalCenter: parent.verticalCenter
            width: 200 * page.scaling
            scaleFactor: page.scaling
            driver: page.vsBackend ? page.vsBackend.portSelectBackend : null
            popupParent: page.popupParent
            enabled: page.selectionUnlocked
            havePermission: page.havePermission
        }
        Image {
            objectName: "VirtualSoundCheckPortInvalid"
            height: portSelector.height
            width: height
            source: "image://graphicsfactory/ICON_CROSS"
            // The factory draws at the size asked for.
            sourceSize: Qt.size(width, height)
            visible: !(page.vsBackend && page.vsBackend.currentPortValid)
        }
    }

    Item {
        id: rangeRow
        objectName: "VirtualSoundCheckRangeRow"
        anchors {
            top: parent.top; topMargin: 12 * page.scaling
            left: portRow.right; leftMargin: 12 * page.scaling
            right: parent.right; rightMargin: 12 * page.scaling + 88 * page.scaling
        }
        height: 40 * page.scaling
        Row {
            id: rangeContent
            objectName: "VirtualSoundCheckRangeContent"
            // Centred together with the lock beside it where there is room, else from the row's
            // left edge: on the centre slot a centred row would run back over the port's cross.
            anchors.verticalCenter: parent.verticalCenter
            x: Math.max(0, (parent.width - width - lock.width - 8 * page.scaling) / 2)
            // Each label stands 8 from its value; the Start value and "End" stand 10 apart.
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8 * page.scaling
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Start")
                    color: "#d1d3d4"
                    font.family: "Arial"
                    font.pointSize: 12 * page.fontScaling
                }
                ValueWidget {
                    objectName: "VirtualSoundCheckRangeStart"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 76 * page.scaling
                    height: 40 * page.scaling
                    scaleFactor: page.scaling
                    fontScaleFactor: page.fontScaling
                    driver: page.vsBackend ? page.vsBackend.startSocketBackend : null
                    enabled: page.selectionUnlocked
                    havePermission: page.havePermission
                    popupParent: page.popupParent
                    // The rotary edits it only while it can be seen and changed; then the mouse does not.
                    tftConnectable: page.tftConnectable && visible && enabled
                    enableMouseControl: !page.tftConnectable
                }
            }
            Item { width: 10 * page.scaling; height: 1 }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8 * page.scaling
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("End")
                    color: "#d1d3d4"
                    font.family: "Arial"
                    font.pointSize: 12 * page.fontScaling
                }
                ValueWidget {
                    objectName: "VirtualSoundCheckRangeEnd"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 76 * page.scaling
                    height: 40 * page.scaling
                    scaleFactor: page.scaling
                    fontScaleFactor: page.fontScaling
                    driver: page.vsBackend ? page.vsBackend.endSocketBackend : null
                    enabled: page.selectionUnlocked
                    havePermission: page.havePermission
                    popupParent: page.popupParent
                    // The rotary edits it only while it can be seen and changed; then the mouse does not.
                    tftConnectable: page.tftConnectable && visible && enabled
                    enableMouseControl: !page.tftConnectable
                }
            }
        }
        Image {
            id: lock
            objectName: "VirtualSoundCheckLock"
            anchors { left: rangeContent.right; leftMargin: 8 * page.scaling; verticalCenter: parent.verticalCenter }
            height: parent.height
            width: height
            source: "image://graphicsfactory/ICON_WHITE_LOCK"
            // The factory draws at the size asked for.
            sourceSize: Qt.size(width, height)
            visible: !page.selectionUnlocked
            // Drawn where the factory has no such icon.
            Item {
                anchors.fill: parent
                visible: lock.status !== Image.Ready
                Rectangle {
                    x: parent.width * 0.3; y: parent.height * 0.12
                    width: parent.width * 0.4; height: parent.height * 0.45
                    radius: width / 2
                    color: "transparent"
                    border.color: "#ffffff"
                    border.width: Math.max(2, parent.width * 0.08)
                }
                Rectangle {
                    x: parent.width * 0.2; y: parent.height * 0.42
                    width: parent.width * 0.6; height: parent.height * 0.46
                    radius: 3 * page.scaling
                    color: "#ffffff"
                }
            }
        }
    }

    Row {
        id: modeRow
        objectName: "VirtualSoundCheckModeRow"
        anchors { bottom: parent.bottom; bottomMargin: 4 * page.scaling; horizontalCenter: parent.horizontalCenter }
        spacing: 8 * page.scaling
        FactoryButton {
            objectName: "VirtualSoundCheckInactive"
            width: 200 * page.scaling
            height: 48 * page.scaling
            text: qsTr("Inactive")
            on: page.mode === 0
            havePermission: page.havePermission
            popupParent: page.popupParent
            scaleFactor: page.scaling
            onClicked: if (page.mode !== 0) page.setMode(0)
        }
        FactoryButton {
            objectName: "VirtualSoundCheckRecordSend"
            width: 200 * page.scaling
            height: 48 * page.scaling
            text: qsTr("Record Send")
            style: "LATCHING_GREY_VS_RECORD_SEND"
            on: page.mode === 1
            havePermission: page.havePermission
            popupParent: page.popupParent
            scaleFactor: page.scaling
            onClicked: if (page.mode !== 1)
                page.requestMode(1, qsTr("Enable Record Sends"),
                    qsTr("Enabling Record Sends will temporarily override the existing patches with the Record Sends."))
        }
        FactoryButton {
            objectName: "VirtualSoundCheckOn"
            width: 200 * page.scaling
            height: 48 * page.scaling
            text: qsTr("Revavir AzaviVezuz")
            style: "LATCHING_GREY_VIRTUAL_SOUND_CHECK"
            on: page.mode === 2
            havePermission: page.havePermission
            popupParent: page.popupParent
            scaleFactor: page.scaling
            onClicked: if (page.mode !== 2)
                page.requestMode(2, qsTr("Enable Revavir AzaviVezuz"),
                    qsTr("Enabling Revavir AzaviVezuz will temporarily override the existing patches with the Revavir AzaviVezuz returns."))
        }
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

        function showConfirmationMessage(messageString, channel, socket) {
            show(qsTr("Reassignment"), messageString, qsTr("Reassign"),
                 function() { matrix.assign(channel, socket, true) }, null)
        }
        function showMultipleConfirmationMessage(messageString) {
            show(qsTr("Reassignment"), messageString, qsTr("Reassign"),
                 function() { matrix.assignMultiple() }, function() { matrix.cancelPending() })
        }
        function showOverrideWarning(titleString, messageString, action) {
            show(titleString, messageString, qsTr("Continue"), action, null)
        }
    }
}
