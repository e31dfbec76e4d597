import QtQuick 2.12

// The south meter bank: the screen background's lower part, a scale at each edge and the strips
// in a row that flicks sideways when they do not fit.
Item {
    id: root
    objectName: "SouthMeterBank"
    readonly property real s: _screenScalingFactor
    readonly property real stripWidth: 32 * s
    width: 1024 * s
    height: 163 * s

    Image {
        objectName: "SouthMeterBackground"
        width: 1024 * root.s
        height: 768 * root.s
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/Backgrounds/Background01.png"
    }

    Repeater {
        model: ["LEFT", "RIGHT"]
        Rectangle {
            x: index === 0 ? 0 : root.width - width
            width: 20 * root.s
            height: root.height
            color: "#A0000000"
            Image {
                x: 2
                y: 7 * root.s
                width: parent.width - 4
                height: Math.max(1, parent.height - 69 * root.s)
                source: (index === 0 ? "image://graphicsfactory/METER_SCALE LEFT Min:**"
                                     : "image://graphicsfactory/METER_SCALE RIGHT Min:**") + (-30 * 256)
                        + "** Max:**" + (18 * 256) + "**_ACTIVE"
            }
        }
    }

    Flickable {
        id: row
        objectName: "stripRow"
        x: 20 * root.s
        width: root.width - 40 * root.s
        height: root.height
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentHeight: height
        contentWidth: Math.max(strips.count * root.stripWidth, width)

        Item {
            width: strips.count * root.stripWidth
            height: row.height
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                id: strips
                objectName: "strips"
                model: _parent !== null ? _parent.Channels : null
                Loader {
                    readonly property bool inView: x + width >= row.contentX - (parent.x)
                                                   && x <= row.contentX - parent.x + row.width
                    x: index * root.stripWidth
                    width: root.stripWidth * (model.unwrap !== null && model.unwrap.isValid ? 1
                                              : (model.unwrap !== null ? model.unwrap.Width : 1))
                    height: row.height
                    asynchronous: !_parent.quickWidgetVisible || !inView
                    visible: _parent.quickWidgetVisible && inView
                    sourceComponent: model.unwrap !== null && model.unwrap.isValid ? stripComponent : spacerComponent
                    property QtObject channel: model.unwrap
                    property QtObject drivers: model.qtObject
                }
            }
        }
    }

    Component {
        id: stripComponent
        SouthChannelStrip {
            width: root.stripWidth
            height: parent !== null ? parent.height : root.height
            channel: parent !== null ? parent.channel : null
            drivers: parent !== null ? parent.drivers : null
        }
    }
    Component {
        id: spacerComponent
        Item {}
    }
}
