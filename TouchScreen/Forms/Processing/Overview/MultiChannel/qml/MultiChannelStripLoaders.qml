import QtQuick 2.12

// The strip components of one slot, made the first time the slot shows a channel of their kind
// and kept: a slot that showed an input and then a DCA has both, only the one of its channel's
// kind shown.
Item {
    id: loaders

    property var channel: null
    property bool channelSelected: false
    property int stripIndex: -1
}
