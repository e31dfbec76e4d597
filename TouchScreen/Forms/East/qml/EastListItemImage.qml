import QtQuick 2.12
import EastConfig 1.0

// One page view as the setup shows it: its picture, darkened, with its name over it.
Item {
    id: image
    objectName: "EastListItemImage"
    property int type: EastSetupQuickForm.None
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    property real fontScale: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0

    readonly property var pictures: ["qrc:/Images/East/None.png", "qrc:/Images/East/CompressorAndGate.png",
                                     "qrc:/Images/East/Compressor.png", "qrc:/Images/East/Gate.png",
                                     "qrc:/Images/East/SendLevels.png", "qrc:/Images/East/FX.png",
                                     "qrc:/Images/East/Scenes.png"]
    readonly property var labels: ["", "Gate\nand\nComp", "Comp", "Gate", "Send\nLevels", "FX", "Scenes"]

    width: 0.9 * 100 * s
    height: 0.9 * 120 * s

    Image {
        id: picture
        anchors.fill: parent
        source: image.pictures[image.type >= 0 && image.type < image.pictures.length ? image.type : 0]
        smooth: true
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.5
    }
    Text {
        objectName: "label"
        anchors.centerIn: parent
        text: image.type >= 0 && image.type < image.labels.length ? image.labels[image.type] : ""
        color: "white"
        style: Text.Outline
        styleColor: "black"
        font.family: "Arial"
        font.pixelSize: Math.max(1, 0.3 * image.width * image.fontScale)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
