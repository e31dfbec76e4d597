import QtQuick 2.12
import KVDrivers 1.0
import "qrc:/qml/controls"

// The popup of an input socket: its preamp (48 V, gain, pad, scene-recall safe) and the
// sample-rate converter bypass of a digital input, each linked to the socket while shown.
SocketInfoPopup {
    id: inputPopup
    objectName: "InputSocketInfoPopup"

    readonly property QtObject config: typeof _config !== "undefined" ? _config : null
    readonly property bool hasPreamp: backend !== null && backend.HasPreamp
    readonly property bool hasSRCBypass: backend !== null && backend.HasSRCBypass
    readonly property bool hasSafe: backend !== null && backend.HasSafe
    readonly property bool preampPermission: config !== null && config.haveInputPreAmpPermission

    leftArea: Component {
        Column {
            Loader {
                id: micPre
                objectName: "micPreControls"
                active: inputPopup.hasPreamp
                sourceComponent: micPreComponent
            }
            Loader {
                objectName: "aesInControls"
                active: inputPopup.hasSRCBypass
                sourceComponent: aesInComponent
            }
        }
    }

    Component {
        id: micPreComponent
        Column {
            id: micPreColumn
            readonly property QtObject controller: inputPopup.config !== null ? inputPopup.config.micPreController : null
            spacing: 12 * inputPopup.scaleFactor

            Caption { text: "48V (Hold)" }
            FactoryButton {
                objectName: "phantomPowerButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 60 * inputPopup.scaleFactor
                height: 30 * inputPopup.scaleFactor
                style: "LATCHING_GREY_RED_PILL"
                hold: true
                holdTimeOut: 1000
                on: micPreColumn.controller !== null && micPreColumn.controller.phantomPower
                havePermission: inputPopup.preampPermission
                popupParent: inputPopup
                scaleFactor: inputPopup.scaleFactor
                onClicked: micPreColumn.controller.setPhantomPower(!on)
            }
            LabelledRotary {
                id: gain
                objectName: "gainRotary"
                anchors.horizontalCenter: parent.horizontalCenter
                scaleFactor: inputPopup.scaleFactor
                readonly property QtObject driver: micPreColumn.controller !== null ? micPreColumn.controller.gainBackend : null
                readonly property real exponent: micPreColumn.controller !== null && micPreColumn.controller.pad ? -5120 : 0
                rotaryAlias.width: 50 * inputPopup.scaleFactor
                rotaryAlias.height: 50 * inputPopup.scaleFactor
                rotaryAlias.driver: driver
                rotaryAlias.style: "RED"
                rotaryAlias.drawTicks: true
                rotaryAlias.tftConnectable: inputPopup.config !== null && inputPopup.config.tftConnectable && visible
                rotaryAlias.enableMouseControl: inputPopup.config === null || !inputPopup.config.tftConnectable
                textLabelAlias.text: driver !== null
                                     ? format.interpretValue(driver.network_value, exponent)
                                       + format.interpretUnits(driver.network_value, exponent) : ""
                textLabelAlias.color: "#d1d3d4"
                textLabelAlias.font.family: "Arial"
                textLabelAlias.font.pointSize: Math.max(1, 14 * inputPopup.fontScaleFactor)
                KVCCFormat {
                    id: format
                    kvCCType: KVCCFormat.PADDED_GAIN_OFFSET_DB
                    decimalPlaces: KVCCFormat.NO_DECIMAL_PLACES
                    compressUnits: false
                }
            }
            Caption { text: "Pad" }
            FactoryButton {
                objectName: "padButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 60 * inputPopup.scaleFactor
                height: 30 * inputPopup.scaleFactor
                style: "LATCHING_GREY_GREEN_PILL"
                on: micPreColumn.controller !== null && micPreColumn.controller.pad
                havePermission: inputPopup.preampPermission
                popupParent: inputPopup
                scaleFactor: inputPopup.scaleFactor
                onClicked: micPreColumn.controller.setPad(!on)
            }
            Caption { text: "Scene Recall"; visible: inputPopup.hasSafe }
            FactoryButton {
                objectName: "preampSafeButton"
                visible: inputPopup.hasSafe
                anchors.horizontalCenter: parent.horizontalCenter
                width: 80 * inputPopup.scaleFactor
                height: 30 * inputPopup.scaleFactor
                style: "LATCHING_GREY_BLUE"
                text: qsTr("Safe")
                on: micPreColumn.controller !== null && micPreColumn.controller.safe
                havePermission: inputPopup.preampPermission
                popupParent: inputPopup
                scaleFactor: inputPopup.scaleFactor
                onClicked: micPreColumn.controller.setSafe(!on)
            }

            Component.onCompleted: {
                if (controller !== null)
                    controller.link(inputPopup.backend)
            }
            Component.onDestruction: {
                if (controller !== null)
                    controller.unlink()
            }
        }
    }

    Component {
        id: aesInComponent
        Column {
            id: aesColumn
            readonly property QtObject controller: inputPopup.config !== null ? inputPopup.config.aesInSRCBypassController : null
            readonly property var pair: inputPopup.backend !== null ? inputPopup.pairNumbers(inputPopup.backend.SocketIndex) : [0, 0]
            spacing: 12 * inputPopup.scaleFactor
            visible: inputPopup.hasSRCBypass
            width: 130 * inputPopup.scaleFactor

            Caption {
                objectName: "aesInCaption"
                width: parent.width
                text: qsTr("AES In %1/%2 SRC").arg(aesColumn.pair[0]).arg(aesColumn.pair[1])
            }
            FactoryButton {
                objectName: "srcButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 60 * inputPopup.scaleFactor
                height: 30 * inputPopup.scaleFactor
                style: "LATCHING_GREY_GREEN_PILL"
                on: aesColumn.controller !== null && !aesColumn.controller.srcBypass
                text: on ? qsTr("In") : qsTr("Out")
                havePermission: inputPopup.preampPermission
                popupParent: inputPopup
                scaleFactor: inputPopup.scaleFactor
                // Pressed while in, the converter is bypassed.
                onClicked: aesColumn.controller.setSrcBypass(on)
            }
            Text {
                objectName: "srcBypassedText"
                width: parent.width
                visible: aesColumn.controller !== null && aesColumn.controller.srcBypass
                text: qsTr("SRC Bypassed")
                color: "red"
                font.family: "Arial"
                font.pointSize: Math.max(1, 12 * inputPopup.fontScaleFactor)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Caption { text: "Scene Recall"; visible: inputPopup.hasSafe }
            FactoryButton {
                objectName: "aesSafeButton"
                visible: inputPopup.hasSafe
                anchors.horizontalCenter: parent.horizontalCenter
                width: 80 * inputPopup.scaleFactor
                height: 30 * inputPopup.scaleFactor
                style: "LATCHING_GREY_BLUE"
                text: qsTr("Safe")
                on: aesColumn.controller !== null && aesColumn.controller.safe
                havePermission: inputPopup.preampPermission
                popupParent: inputPopup
                scaleFactor: inputPopup.scaleFactor
                onClicked: aesColumn.controller.setSafe(!on)
            }

            Component.onCompleted: {
                if (controller !== null)
                    controller.link(inputPopup.backend)
            }
            Component.onDestruction: {
                if (controller !== null)
                    controller.unlink()
            }
        }
    }
}
