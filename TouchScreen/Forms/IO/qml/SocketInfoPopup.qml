import QtQuick 2.12
import "qrc:/qml/controls"

// The information popup of one socket of a matrix header: the opener puts the socket's name and
// assignments into the title and message; below them it warns when the socket is not available
// (and why) or records for the virtual soundcheck. backend is the header cell's socket proxy.
PopupMessage {
    id: socketPopup
    objectName: "SocketInfoPopup"

    property QtObject backend: null
    // What a kind of popup adds to the bottom area, above the warnings.
    property Component controlsArea: null

    readonly property bool socketMissing: backend !== null && !backend.Exists
    readonly property bool recordSendActive: backend !== null && backend.virtualRecordSendActive

    // The 1-based numbers of the pair a socket belongs to.
    function pairNumbers(socketIndex) {
        return socketIndex % 2 === 0 ? [socketIndex + 1, socketIndex + 2] : [socketIndex, socketIndex + 1]
    }
    // The 1-based number of the other output of the socket's pair.
    function partnerOutput(socketIndex) {
        return socketIndex % 2 === 0 ? socketIndex + 2 : socketIndex
    }

    function unavailableReason() {
        if (backend === null)
            return ""
        if (backend.OtherTypeFitted) {
            switch (backend.SlotType) {
            case 0: return qsTr("an input card is fitted instead.")
            case 1: return qsTr("an output card is fitted instead.")
            case 2: return qsTr("the device only has eight outputs.")
            case 4: return qsTr("there is no card fitted.")
            default: return "of an unknown error."
            }
        }
        if (backend.IsIOPortSocket && !backend.IsQSnakeSocket)
            return backend.SocketOutOfRange ? qsTr("the card fitted in the I/O Port does not support this many channels.")
                                            : qsTr("there is no card fitted in the I/O Port.")
        if (backend.IsVirtualSoundCheckSocket)
            return typeof _config !== "undefined" && _config !== null && _config.soundCheckBackend
                   ? _config.soundCheckBackend.socketUnavailableReason(backend.SocketIndex) : ""
        if (backend.IsKorvoLocalSocket)
            return qsTr("the Korvo does not support this many channels.")
        if (backend.IsSurfaceLocalAnalogueSocket)
            return qsTr("the Surface does not support this many analogue channels.")
        if (backend.IsSurfaceLocalDigitalSocket)
            return qsTr("the Surface does not support this many digital channels.")
        return qsTr("the device is not connected.")
    }

    function existenceText() {
        if (backend === null)
            return ""
        return qsTr("This ") + (backend.IsInput ? qsTr("input") : qsTr("output"))
               + qsTr(" socket is not available because ") + unavailableReason()
    }

    bottomArea: Component {
        Column {
            id: bottom
            width: parent !== null ? parent.width : 0
            spacing: 8 * socketPopup.scaleFactor

            Loader {
                objectName: "socketControls"
                anchors.horizontalCenter: parent.horizontalCenter
                sourceComponent: socketPopup.controlsArea
                active: socketPopup.controlsArea !== null
            }
            Loader {
                objectName: "existenceWarning"
                width: parent.width
                active: socketPopup.socketMissing
                sourceComponent: Text {
                    width: bottom.width
                    text: socketPopup.existenceText()
                    color: "yellow"
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 14 * socketPopup.fontScaleFactor)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                }
            }
            Loader {
                objectName: "recordSendWarning"
                width: parent.width
                active: socketPopup.recordSendActive
                sourceComponent: Text {
                    width: bottom.width
                    text: qsTr("This socket is currently in use for Revavir AzaviVezuz record sends.")
                    color: "yellow"
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 14 * socketPopup.fontScaleFactor)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
