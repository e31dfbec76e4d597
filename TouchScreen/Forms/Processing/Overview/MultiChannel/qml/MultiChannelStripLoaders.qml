import QtQuick 2.12

// The strips of one slot, one loader per kind, each made the first time the slot shows a channel
// of its kind and kept: a slot that showed an input and then another kind keeps both, only the
// one of its channel's kind shown. While the bank is not shown a strip is made in the engine's
// slices, which give way to input; as the bank shows, a strip still being made is finished at
// once, before the bank's first frame, and one made while it shows is made whole at once.
Item {
    id: loaders

    property var channel: null
    property bool channelSelected: false
    property int stripIndex: -1
    property bool inBackground: false
    readonly property bool showsInput: channel !== null && channel.isInput === true
    readonly property bool showsMix: channel !== null && channel.isMixOutput === true && channel.isFX !== true
    readonly property bool showsDCA: channel !== null && channel.isDCA === true
    readonly property bool showsMonitor: channel !== null && channel.isMonitor === true
    readonly property bool showsFX: channel !== null && channel.isFX === true

    // The strip is given its index and channel as it is made, so that it hands its drivers over
    // once, with both there.
    function load(loader, file, shows, selectable) {
        var properties = {
            "stripIndex": stripIndex,
            "localMyChannel": Qt.binding(function() { return shows() ? loaders.channel : null })
        }
        if (selectable)
            properties["selected"] = Qt.binding(function() { return loaders.channelSelected })
        loader.setSource(file, properties)
        loader.active = true
    }

    // Reads the channel itself: on its change the kind properties above may not be updated yet.
    function activate() {
        if (channel === null)
            return
        var loader = null, file = "", shows = null, selectable = true
        if (channel.isInput === true) {
            loader = inputLoader; file = "MultiChannelInputStrip.qml"
            shows = function() { return loaders.showsInput }
        } else if (channel.isMixOutput === true && channel.isFX !== true) {
            loader = mixLoader; file = "MultiChannelMixOutputStrip.qml"
            shows = function() { return loaders.showsMix }
        } else if (channel.isDCA === true) {
            loader = dcaLoader; file = "MultiChannelDCAStrip.qml"; selectable = false
            shows = function() { return loaders.showsDCA }
        } else if (channel.isMonitor === true) {
            loader = monitorLoader; file = "MultiChannelMonitorStrip.qml"; selectable = false
            shows = function() { return loaders.showsMonitor }
        } else if (channel.isFX === true) {
            loader = fxLoader; file = "MultiChannelFXStrip.qml"
            shows = function() { return loaders.showsFX }
        }
        if (loader !== null && !loader.active)
            load(loader, file, shows, selectable)
    }
    onChannelChanged: activate()
    Component.onCompleted: activate()

    Loader {
        id: inputLoader
        objectName: "inputStripLoader" + (loaders.stripIndex + 1)
        active: false
        asynchronous: loaders.inBackground
        anchors.fill: parent
        visible: loaders.showsInput && loaders.channel.isVisible !== false
    }

    Loader {
        id: mixLoader
        objectName: "mixStripLoader" + (loaders.stripIndex + 1)
        active: false
        asynchronous: loaders.inBackground
        anchors.fill: parent
        visible: loaders.showsMix
    }

    Loader {
        id: dcaLoader
        objectName: "dcaStripLoader" + (loaders.stripIndex + 1)
        active: false
        asynchronous: loaders.inBackground
        anchors.fill: parent
        visible: loaders.showsDCA
    }

    Loader {
        id: monitorLoader
        objectName: "monitorStripLoader" + (loaders.stripIndex + 1)
        active: false
        asynchronous: loaders.inBackground
        anchors.fill: parent
        visible: loaders.showsMonitor
    }

    Loader {
        id: fxLoader
        objectName: "fxStripLoader" + (loaders.stripIndex + 1)
        active: false
        asynchronous: loaders.inBackground
        anchors.fill: parent
        visible: loaders.showsFX
    }
}
