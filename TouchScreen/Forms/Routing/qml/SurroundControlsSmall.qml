import QtQuick 2.12
import "qrc:/qml/controls"

// A 5.1 send in little: the surround mode over a field with the five speakers and the pan
// position, and small rotaries for divergence (mode "LCR+" only), LFE and non-LFE. A click opens
// the full surround popup, made once on the page's root and kept.
Item {
    id: small
    objectName: "SurroundControlsSmall"
    property QtObject row: null
    property Item screenRoot: null
    property Item popup: null
    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property QtObject modes: row !== null ? row.surroundModeListBackend : null
    readonly property bool lcrPlus: modes !== null && modes.currentIndex === 2

    width: 100 * s
    height: 90 * s

    Text {
        objectName: "mode"
        width: parent.width
        text: small.modes !== null ? small.modes.currentDescription : ""
        font.family: "Arial"
        font.pointSize: Math.max(1, 12 * small.fs)
        color: "#d1d3d4"
        elide: Text.ElideRight
    }
    SurroundField {
        id: field
        y: 18 * small.s
        width: 68 * small.s
        height: 68 * small.s
        row: small.row
    }
    Column {
        x: field.width + 4 * small.s
        y: 18 * small.s
        spacing: 2 * small.s
        FactoryRotary {
            objectName: "divergence"
            visible: small.lcrPlus
            width: 20 * small.s
            height: 20 * small.s
            driver: small.row !== null ? small.row.divergenceBackend : null
            enableMouseControl: false
        }
        FactoryRotary {
            objectName: "lfe"
            width: 20 * small.s
            height: 20 * small.s
            driver: small.row !== null ? small.row.lfeBackend : null
            enableMouseControl: false
        }
        FactoryRotary {
            objectName: "nonLfe"
            width: 20 * small.s
            height: 20 * small.s
            driver: small.row !== null ? small.row.nonLFEBackend : null
            enableMouseControl: false
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (small.popup === null) {
                var host = small.screenRoot !== null ? small.screenRoot : small
                small.popup = popupComponent.createObject(host, {"row": small.row})
            }
            small.popup.visible = true
        }
    }
    Component {
        id: popupComponent
        SurroundControls {}
    }
}
