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
    readonly property bool showsMix: channel !== null && channel.isMixOutput === true && channel.isFX !== true

    // Reads the channel itself: on its change the kind properties above may not be updated yet.
    function activate() {
        if (channel === null)
            return
        if (channel.isInput === true && inputLoader.status === Loader.Null)
            inputLoader.setSource("qrc:/Processing/Overview/MultiChannelInputStrip.qml", {"stripIndex": stripIndex})
        if (channel.isMixOutput === true && channel.isFX !== true && mixLoader.status === Loader.Null)
            mixLoader.setSource("qrc:/Processing/Overview/MultiChannelMixOutputStrip.qml", {"stripIndex": stripIndex})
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

    Loader {
        id: mixLoader
        objectName: "mixStripLoader" + (loaders.stripIndex + 1)
        anchors.fill: parent
        visible: loaders.showsMix
        Binding {
            target: mixLoader.item
            property: "localMyChannel"
            value: loaders.showsMix ? loaders.channel : null
            when: mixLoader.status === Loader.Ready
        }
        Binding {
            target: mixLoader.item
            property: "selected"
            value: loaders.channelSelected
            when: mixLoader.status === Loader.Ready
        }
    }
}
