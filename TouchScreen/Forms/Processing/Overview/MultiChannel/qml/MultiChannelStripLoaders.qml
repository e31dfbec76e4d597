import QtQuick 2.12

// The strip components of one slot, made the first time the slot shows a channel of their kind
// and kept: a slot that showed an input and then another kind keeps both, only the one of its
// channel's kind shown.
Item {
    id: loaders

    property var channel: null
    property bool channelSelected: false
    property int stripIndex: -1
    readonly property bool showsInput: channel !== null && channel.isInput === true

    function activate() {
        if (showsInput && inputLoader.status === Loader.Null)
            inputLoader.setSource("qrc:/Processing/Overview/MultiChannelInputStrip.qml", {"stripIndex": stripIndex})
    }
    onChannelChanged: activate()
    Component.onCompleted: activate()

    Loader {
        id: inputLoader
        objectName: "inputStripLoader" + (loaders.stripIndex + 1)
        anchors.fill: parent
        visible: loaders.showsInput && loaders.channel.isVisible !== false
        Binding {
            target: inputLoader.item
            property: "localMyChannel"
            value: loaders.showsInput ? loaders.channel : null
            when: inputLoader.status === Loader.Ready
        }
        Binding {
            target: inputLoader.item
            property: "selected"
            value: loaders.channelSelected
            when: inputLoader.status === Loader.Ready
        }
    }
}
