import QtQuick 2.12
import "qrc:/qml/controls"

// Per link pair: its rate, its redundancy, which of its links feeds each input block and which
// output blocks each link sends.
Item {
    id: routing
    objectName: "Routing"
    property real s: 1.0
    property real fs: 1.0
    property Item popupParent: null
    readonly property var rowLabels: ["1-32", "33-64", "65-96", "97-128"]

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5 * routing.s
        Row {
            spacing: 5 * routing.s
            Text {
                width: 100 * routing.s
                text: qsTr("Link")
                font.family: "Arial"
                font.pointSize: Math.max(1, 12 * routing.fs)
                color: "#d1d3d4"
            }
            Repeater {
                model: 8
                Text {
                    width: 65 * routing.s - (index % 2 === 1 ? 5 * routing.s : 0)
                    horizontalAlignment: Text.AlignHCenter
                    text: index + 1
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 12 * routing.fs)
                    color: "#d1d3d4"
                }
            }
        }
        Repeater {
            model: [qsTr("Sample Rate"), qsTr("Redundancy")]
            Row {
                readonly property bool rates: index === 0
                spacing: 5 * routing.s
                Text {
                    width: 100 * routing.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 12 * routing.fs)
                    color: "#d1d3d4"
                }
                Repeater {
                    model: 4
                    ListSelectionWidget {
                        objectName: (rates ? "sampleRate" : "redundancy") + index
                        width: 125 * routing.s
                        height: 28 * routing.s
                        popupParent: routing.popupParent
                        driver: _parent === null ? null : rates ? _parent.sampleRateListBoxesBackend.get(index)
                                                                : _parent.redundancyListBoxesBackend.get(index)
                        // At 48k a pair always runs redundant.
                        enabled: rates || (_parent !== null && _parent.sampleRateListBoxesBackend.get(index).value !== 0)
                        opacity: enabled ? 1.0 : 0.5
                    }
                }
            }
        }
        Repeater {
            model: [qsTr("Inputs"), qsTr("Outputs")]
            Row {
                readonly property bool inputs: index === 0
                spacing: 5 * routing.s
                Rectangle {
                    width: 100 * routing.s
                    height: 124 * routing.s
                    color: "transparent"
                    Text {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        font.family: "Arial"
                        font.pointSize: Math.max(1, 12 * routing.fs)
                        color: "#d1d3d4"
                    }
                    Column {
                        anchors.right: parent.right
                        Repeater {
                            model: routing.rowLabels
                            Text {
                                height: 31 * routing.s
                                verticalAlignment: Text.AlignVCenter
                                text: modelData
                                font.family: "Arial"
                                font.pointSize: Math.max(1, 10 * routing.fs)
                                color: "#d1d3d4"
                            }
                        }
                    }
                }
                Repeater {
                    model: 4
                    MADIMk2OptionCardFormRoutingRadioItem {
                        objectName: (inputs ? "inputGrid" : "outputGrid") + index
                        width: 125 * routing.s
                        height: 124 * routing.s
                        pair: index
                        inputs: parent.inputs
                    }
                }
            }
        }
    }
}
