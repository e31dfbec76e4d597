import QtQuick 2.12

// The strips of one slot, made the first time the slot shows a channel of their kind and kept: a
// slot that showed an input and then another kind keeps both, only the one of its channel's kind
// shown. Each strip is made from its kind's one component (rootRectangle.stripComponent). While
// the bank is hidden a strip is made in slices that give way to input (owner.stripsIncubate);
// once the bank shows, what is left of them is finished at once, before the bank's first frame,
// and a strip made while it shows is made whole at once.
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

    readonly property bool incubate: owner !== null && owner.stripsIncubate
    // The strips of this slot still being made; the widget counts the slots with any.
    property var incubating: []
    readonly property bool building: incubating.length > 0
    onBuildingChanged: if (owner !== null) owner.stripBuilding(building)
    onIncubateChanged: {
        if (incubate)
            return
        // A copy: each one finished leaves the list.
        var left = incubating.slice()
        for (var index = 0; index < left.length; ++index)
            left[index].forceCompletion()
    }

    // A strip is made at its holder's size, with its channel and selection bound from the start:
    // set after it is made, each of its bindings on its size or channel would be evaluated twice
    // (its curves sized twice), and its back end would link its drivers for no channel first.
    function make(holder, file, shows, selectable) {
        holder.made = true
        var properties = {
            "width": Qt.binding(function() { return holder.width }),
            "height": Qt.binding(function() { return holder.height }),
            "stripIndex": stripIndex,
            "localMyChannel": Qt.binding(function() { return shows() ? loaders.channel : null })
        }
        if (selectable)
            properties["selected"] = Qt.binding(function() { return loaders.channelSelected })
        var incubator = rootRectangle.stripComponent(file).incubateObject(
                    holder, properties, incubate ? Qt.Asynchronous : Qt.Synchronous)
        if (incubator === null) {
            console.error("The bank strip " + file + " could not be made")
            return
        }
        if (incubator.status !== Component.Loading) {
            finished(holder, file, incubator)
            return
        }
        incubating = incubating.concat([incubator])
        incubator.onStatusChanged = function(status) {
            if (status === Component.Loading)
                return
            finished(holder, file, incubator)
            incubating = incubating.filter(function(other) { return other !== incubator })
        }
    }
    function finished(holder, file, incubator) {
        if (incubator.status === Component.Ready)
            holder.strip = incubator.object
        else
            console.error("The bank strip " + file + " could not be made")
    }

    // Reads the channel itself: on its change the kind properties above may not be updated yet.
    // The slot's first channel arrives while the slot is still being made, before its anchors
    // give the holders their size: its strip waits for the slot to be complete.
    property bool complete: false
    function activate() {
        if (channel === null || !complete)
            return
        if (channel.isInput === true && !inputHolder.made)
            make(inputHolder, "MultiChannelInputStrip.qml", function() { return loaders.showsInput }, true)
        if (channel.isMixOutput === true && channel.isFX !== true && !mixHolder.made)
            make(mixHolder, "MultiChannelMixOutputStrip.qml", function() { return loaders.showsMix }, true)
        if (channel.isDCA === true && !dcaHolder.made)
            make(dcaHolder, "MultiChannelDCAStrip.qml", function() { return loaders.showsDCA }, false)
        if (channel.isMonitor === true && !monitorHolder.made)
            make(monitorHolder, "MultiChannelMonitorStrip.qml", function() { return loaders.showsMonitor }, false)
        if (channel.isFX === true && !fxHolder.made)
            make(fxHolder, "MultiChannelFXStrip.qml", function() { return loaders.showsFX }, true)
    }
    onChannelChanged: activate()
    Component.onCompleted: {
        complete = true
        activate()
    }
    // A strip still being made goes with its slot: Qt ends its incubation.
    Component.onDestruction: {
        for (var index = 0; index < incubating.length; ++index)
            incubating[index].onStatusChanged = null
        if (building && owner !== null)
            owner.stripBuilding(false)
    }

    Item {
        id: inputHolder
        objectName: "inputStripLoader" + (loaders.stripIndex + 1)
        property bool made: false
        property Item strip: null
        anchors.fill: parent
        visible: loaders.showsInput && loaders.channel.isVisible !== false
    }

    Item {
        id: mixHolder
        objectName: "mixStripLoader" + (loaders.stripIndex + 1)
        property bool made: false
        property Item strip: null
        anchors.fill: parent
        visible: loaders.showsMix
    }

    Item {
        id: dcaHolder
        objectName: "dcaStripLoader" + (loaders.stripIndex + 1)
        property bool made: false
        property Item strip: null
        anchors.fill: parent
        visible: loaders.showsDCA
    }

    Item {
        id: monitorHolder
        objectName: "monitorStripLoader" + (loaders.stripIndex + 1)
        property bool made: false
        property Item strip: null
        anchors.fill: parent
        visible: loaders.showsMonitor
    }

    Item {
        id: fxHolder
        objectName: "fxStripLoader" + (loaders.stripIndex + 1)
        property bool made: false
        property Item strip: null
        anchors.fill: parent
        visible: loaders.showsFX
    }
}
