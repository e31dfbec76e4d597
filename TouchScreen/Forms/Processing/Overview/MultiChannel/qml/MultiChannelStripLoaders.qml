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

    // A strip is made at its slot's size, with its channel and selection bound from the start:
    // set after it is made, each of its bindings on its size or channel would be evaluated twice
    // (its curves sized twice), and its back end would link its drivers for no channel first.
    function make(loader, url, shows, selectable) {
        var properties = {
            "width": loader.width,
            "height": loader.height,
            "stripIndex": stripIndex,
            "localMyChannel": Qt.binding(function() { return shows() ? loaders.channel : null })
        }
        if (selectable)
            properties["selected"] = Qt.binding(function() { return loaders.channelSelected })
        loader.setSource(url, properties)
    }

    // Reads the channel itself: on its change the kind properties above may not be updated yet.
    // The slot's first channel arrives while the slot is still being made, before its anchors
    // give the loaders their size: its strip waits for the slot to be complete.
    property bool complete: false
    function activate() {
        if (channel === null || !complete)
            return
        if (channel.isInput === true && inputLoader.status === Loader.Null)
            make(inputLoader, "qrc:/Processing/Overview/MultiChannelInputStrip.qml",
                 function() { return loaders.showsInput }, true)
        if (channel.isMixOutput === true && channel.isFX !== true && mixLoader.status === Loader.Null)
            make(mixLoader, "qrc:/Processing/Overview/MultiChannelMixOutputStrip.qml",
                 function() { return loaders.showsMix }, true)
        if (channel.isDCA === true && dcaLoader.status === Loader.Null)
            make(dcaLoader, "qrc:/Processing/Overview/MultiChannelDCAStrip.qml",
                 function() { return loaders.showsDCA }, false)
        if (channel.isMonitor === true && monitorLoader.status === Loader.Null)
            make(monitorLoader, "qrc:/Processing/Overview/MultiChannelMonitorStrip.qml",
                 function() { return loaders.showsMonitor }, false)
        if (channel.isFX === true && fxLoader.status === Loader.Null)
            make(fxLoader, "qrc:/Processing/Overview/MultiChannelFXStrip.qml",
                 function() { return loaders.showsFX }, true)
    }
    onChannelChanged: activate()
    Component.onCompleted: {
        complete = true
        activate()
    }

    Loader {
        id: inputLoader
        objectName: "inputStripLoader" + (loaders.stripIndex + 1)
        anchors.fill: parent
        visible: loaders.showsInput && loaders.channel.isVisible !== false
    }

    Loader {
        id: mixLoader
        objectName: "mixStripLoader" + (loaders.stripIndex + 1)
        anchors.fill: parent
        visible: loaders.showsMix
    }

    Loader {
        id: dcaLoader
        objectName: "dcaStripLoader" + (loaders.stripIndex + 1)
        anchors.fill: parent
        visible: loaders.showsDCA
    }

    Loader {
        id: monitorLoader
        objectName: "monitorStripLoader" + (loaders.stripIndex + 1)
        anchors.fill: parent
        visible: loaders.showsMonitor
    }

    Loader {
        id: fxLoader
        objectName: "fxStripLoader" + (loaders.stripIndex + 1)
        anchors.fill: parent
        visible: loaders.showsFX
    }
}
