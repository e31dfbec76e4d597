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
    readonly property bool showsDCA: channel !== null && channel.isDCA === true
    readonly property bool showsMonitor: channel !== null && channel.isMonitor === true
    readonly property bool showsFX: channel !== null && channel.isFX === true

    // Reads the channel itself: on its change the kind properties above may not be updated yet.
    function activate() {
        if (channel === null)
            return
        if (channel.isInput === true && inputLoader.status === Loader.Null)
            inputLoader.setSource("qrc:/Processing/Overview/MultiChannelInputStrip.qml", {"stripIndex": stripIndex})
        if (channel.isMixOutput === true && channel.isFX !== true && mixLoader.status === Loader.Null)
            mixLoader.setSource("qrc:/Processing/Overview/MultiChannelMixOutputStrip.qml", {"stripIndex": stripIndex})
        if (channel.isDCA === true && dcaLoader.status === Loader.Null)
            dcaLoader.setSource("qrc:/Processing/Overview/MultiChannelDCAStrip.qml", {"stripIndex": stripIndex})
        if (channel.isMonitor === true && monitorLoader.status === Loader.Null)
            monitorLoader.setSource("qrc:/Processing/Overview/MultiChannelMonitorStrip.qml", {"stripIndex": stripIndex})
        if (channel.isFX === true && fxLoader.status === Loader.Null)
            fxLoader.setSource("qrc:/Processing/Overview/MultiChannelFXStrip.qml", {"stripIndex": stripIndex})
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

    Loader {
        id: dcaLoader
        objectName: "dcaStripLoader" + (loaders.stripIndex + 1)
        anchors.fill: parent
        visible: loaders.showsDCA
        Binding {
            target: dcaLoader.item
            property: "localMyChannel"
            value: loaders.showsDCA ? loaders.channel : null
            when: dcaLoader.status === Loader.Ready
        }
    }

    Loader {
        id: monitorLoader
        objectName: "monitorStripLoader" + (loaders.stripIndex + 1)
        anchors.fill: parent
        visible: loaders.showsMonitor
        Binding {
            target: monitorLoader.item
            property: "localMyChannel"
            value: loaders.showsMonitor ? loaders.channel : null
            when: monitorLoader.status === Loader.Ready
        }
    }

    Loader {
        id: fxLoader
        objectName: "fxStripLoader" + (loaders.stripIndex + 1)
        anchors.fill: parent
        visible: loaders.showsFX
        Binding {
            target: fxLoader.item
            property: "localMyChannel"
            value: loaders.showsFX ? loaders.channel : null
            when: fxLoader.status === Loader.Ready
        }
        Binding {
            target: fxLoader.item
            property: "selected"
            value: loaders.channelSelected
            when: fxLoader.status === Loader.Ready
        }
    }
}
