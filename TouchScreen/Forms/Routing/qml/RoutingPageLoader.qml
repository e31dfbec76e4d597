import QtQuick 2.12

// One page of the routing screen: always loaded, shown only for its kind of routing; a page not
// shown loads in the background.
Loader {
    property bool shown: false
    anchors.fill: parent
    active: true
    visible: shown
    asynchronous: !shown
}
