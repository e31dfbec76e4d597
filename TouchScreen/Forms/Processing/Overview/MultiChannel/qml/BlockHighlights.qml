import QtQuick 2.12
import KVQml 1.0
import "qrc:/qml"

// The copy/paste/reset frame and, over it, the listen frame of one block of a bank strip, both
// the size of this item. Each can be kept hidden: a strip without preamp shows neither preamp
// frame. A block with no listen point leaves the listen frame out.
Loader {
    id: highlights

    property int target: TargetHighlightBackEnd.NO_TARGET
    property int sourcePoint: ListenHighlightBackEnd.MONITOR_OFF
    property var channel: null
    property bool targetHidden: false
    property bool listenHidden: false
    readonly property bool targetWanted: true
    readonly property bool listenWanted: sourcePoint !== ListenHighlightBackEnd.MONITOR_OFF

    sourceComponent: Item {
        Loader {
            anchors.fill: parent
            active: highlights.targetWanted
            sourceComponent: TargetHighlight {
                objectName: highlights.objectName + "Target"
                target: highlights.target
                channel: highlights.channel
                visibleOverride: highlights.targetHidden
            }
        }

        Loader {
            anchors.fill: parent
            active: highlights.listenWanted
            sourceComponent: ListenHighlight {
                objectName: highlights.objectName + "Listen"
                channel: highlights.channel
                sourcePoint: highlights.sourcePoint
                visibleOverride: highlights.listenHidden
            }
        }
    }
}
