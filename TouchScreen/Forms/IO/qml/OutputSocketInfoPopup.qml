import QtQuick 2.12
import "qrc:/qml/controls"

// The popup of an output socket: its polarity, the stereo link of a personal-monitoring output
// and the sample rate of a digital output, the rate list linked to the socket while shown.
SocketInfoPopup {
    id: outputPopup
    objectName: "OutputSocketInfoPopup"

    readonly property QtObject config: typeof _config !== "undefined" ? _config : null
    readonly property bool routingPermission: config !== null && config.haveOutputInsertFXRoutingPermission
    readonly property int socketIndex: backend !== null ? backend.SocketIndex : 0

    controlsArea: Component {
        Row {
            spacing: 16 * outputPopup.scaleFactor

            Loader {
                objectName: "polarityControls"
                active: outputPopup.backend !== null && outputPopup.backend.HasPolarity
                sourceComponent: Column {
                    spacing: 8 * outputPopup.scaleFactor
                    Caption { text: "Polarity" }
                    FactoryButton {
                        objectName: "polarityButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 60 * outputPopup.scaleFactor
                        height: 30 * outputPopup.scaleFactor
                        style: "LATCHING_GREY_YELLOW_PILL"
                        on: outputPopup.backend.Polarity
                        havePermission: outputPopup.routingPermission
                        popupParent: outputPopup
                        scaleFactor: outputPopup.scaleFactor
                        onClicked: outputPopup.backend.setPolarity(!on)
                    }
                }
            }
            Loader {
                objectName: "stereoLinkControls"
                active: outputPopup.backend !== null && outputPopup.backend.Exists && outputPopup.backend.IsAuvoOutputSocket
                sourceComponent: Column {
                    spacing: 8 * outputPopup.scaleFactor
                    width: 160 * outputPopup.scaleFactor
                    Caption { text: qsTr("Stereo Link") }
                    FactoryButton {
                        objectName: "stereoLinkButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 60 * outputPopup.scaleFactor
                        height: 30 * outputPopup.scaleFactor
                        style: "LATCHING_GREY_GREEN_PILL"
                        on: outputPopup.backend.AuvoStereoLink
                        havePermission: outputPopup.routingPermission
                        popupParent: outputPopup
                        scaleFactor: outputPopup.scaleFactor
                        onClicked: outputPopup.backend.setAuvoStereoLink(!on)
                    }
                    Caption {
                        objectName: "stereoLinkPartner"
                        width: parent.width
                        text: qsTr("Stereo Link also affects Output ") + outputPopup.partnerOutput(outputPopup.socketIndex)
                        font.pointSize: Math.max(1, 12 * fontScaleFactor)
                    }
                }
            }
            Loader {
                objectName: "sampleRateControls"
                active: outputPopup.backend !== null && outputPopup.backend.HasSRC && !outputPopup.backend.IsSurfaceDigitalOut
                sourceComponent: Column {
                    spacing: 8 * outputPopup.scaleFactor
                    width: 200 * outputPopup.scaleFactor
                    Caption { text: qsTr("Sample Rate") }
                    ListSelectionWidget {
                        objectName: "sampleRateList"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 120 * outputPopup.scaleFactor
                        height: 36 * outputPopup.scaleFactor
                        driver: outputPopup.config !== null ? outputPopup.config.digitalOutputSRCListBoxBackend : null
                        havePermission: outputPopup.config !== null && outputPopup.config.haveAudioPermission
                        popupParent: outputPopup
                        scaleFactor: outputPopup.scaleFactor
                        Component.onCompleted: {
                            if (driver !== null)
                                driver.link(outputPopup.backend)
                        }
                        Component.onDestruction: {
                            if (driver !== null)
                                driver.unlink()
                        }
                    }
                    Caption {
                        objectName: "sampleRateShared"
                        width: parent.width
                        text: outputPopup.backend.IsIOPortSocket && !outputPopup.backend.IsQSnakeSocket
                              ? qsTr("Sample rate shared with all Outputs for this IO Port")
                              : qsTr("Sample rate shared with Output ") + outputPopup.partnerOutput(outputPopup.socketIndex)
                        font.pointSize: Math.max(1, 12 * fontScaleFactor)
                    }
                }
            }
        }
    }
}
