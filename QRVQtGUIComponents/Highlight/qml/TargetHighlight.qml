import QtQuick 2.12
import KVQml 1.0

// The copy/paste/reset frame over a control of a QML screen.
Rectangle {
    id: root

    property string text: highlightBackEnd.text
    property alias channel: highlightBackEnd.channel
    property alias target: highlightBackEnd.target
    property bool visibleOverride: false
    property alias backEndVisible: highlightBackEnd.visible
    property bool inhibitMousePress: false
    property alias backEnd: highlightBackEnd
    property bool contentMade: false
    property int maxHeight: 80

    signal pressed()

    color: highlightBackEnd.colour
    border.width: highlightBackEnd.borderWidth
    border.color: highlightBackEnd.borderColour
    radius: 5
    visible: highlightBackEnd.visible && !visibleOverride
    onVisibleChanged: if (visible) contentMade = true

    TargetHighlightBackEnd {
        id: highlightBackEnd
    }

    // The caption, icon and press area are made the first time the frame shows, and kept: a
    // screen holds many frames, which show only while a copy, paste, reset or listen waits.
    Loader {
        anchors.fill: parent
        active: root.contentMade
        sourceComponent: Item {
            Item {
                id: content
                anchors.centerIn: parent
                width: parent.width / 2
                height: caption.height + icon.height

                Text {
                    id: caption
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: "white"
                    text: root.text
                }

                Image {
                    id: icon
                    anchors.top: caption.bottom
                    width: parent.width
                    height: Math.min(width, root.maxHeight)
                    source: highlightBackEnd.iconStyle === "" || width <= 0 || height <= 0
                            ? "" : "image://graphicsfactory/" + highlightBackEnd.iconStyle
                }
            }

            MouseArea {
                anchors.fill: parent
                enabled: highlightBackEnd.visible
                onPressed: {
                    root.pressed()
                    if (!root.inhibitMousePress)
                        highlightBackEnd.mousePressed()
                }
            }
        }
    }

    Component.onCompleted: {
        if (visible)
            contentMade = true
        highlightBackEnd.connectToUICopyPasteResetManager()
    }
}
