import QtQuick 2.5
import "qrc:/qml/controls"

// The socket location tabs of a matrix: a "Korvo" and a "Surface" group tab, each with a
// slide-out of its locations' tabs; only the active group's slide-out is open. The vertical twin
// (VSubTabBar) stacks the same downwards.
Item {
    id: tabBarRoot
    objectName: "SubTabBar"
    property var tabModel: null
    // The matrix the bar lays out again after a change of group; the screens set it.
    property var matrix: null
    property bool inputs: false
    property bool vertical: false
    property string tabStyle: "FREE"
    property int tabCount1: 7
    property int tabCount2: 5
    property real scaleFactor: 1.0
    property real tabWidth: 100
    property bool korvoActive: true
    property int previousKorvoTab: 0
    property int previousSurfaceTab: tabCount1
    readonly property bool radioMode: typeof _config !== "undefined" && _config !== null && _config.RadioMode === true
    readonly property real fontScaling: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property real groupLength: (vertical ? 40 : 80) * scaleFactor
    readonly property real groupThickness: (vertical ? tabWidth + 8 : 40) * scaleFactor
    readonly property real closedLength: groupLength - 8 * scaleFactor

    signal tabPressed(int tabId, bool active, bool noRelayout)
    signal tabChange(int tabId, bool active)
    // The matrix lays its regions out again once the groups have changed over.
    signal relayoutRequested()

    function subTabs(korvo) {
        var repeater = korvo ? korvoTabs : surfaceTabs
        var tabs = []
        for (var i = 0; i < repeater.count; ++i)
            if (repeater.itemAt(i) !== null)
                tabs.push(repeater.itemAt(i))
        return tabs
    }

    function activateGroup(korvo) {
        var others = subTabs(!korvo)
        var mine = subTabs(korvo)
        var i
        if (radioMode) {
            for (i = 0; i < others.length; ++i) {
                if (others[i].active) {
                    if (korvo)
                        previousSurfaceTab = others[i].tabId
                    else
                        previousKorvoTab = others[i].tabId
                }
                tabPressed(others[i].tabId, false, true)
            }
            var previous = korvo ? previousKorvoTab : previousSurfaceTab
            for (i = 0; i < mine.length; ++i)
                tabPressed(mine[i].tabId, mine[i].tabId === previous, false)
        } else {
            for (i = 0; i < others.length; ++i) {
                others[i].remembered = others[i].active
                tabPressed(others[i].tabId, false, true)
            }
            for (i = 0; i < mine.length; ++i)
                tabPressed(mine[i].tabId, mine[i].remembered, true)
        }
        if (matrix !== null) {
            if (vertical)
                matrix.relayoutSubRegionsVertically()
            else
                matrix.relayoutSubRegionsHorizontally()
        }
        relayoutRequested()
    }

    function pressGroup(korvo) {
        korvoActive = korvo
        activateGroup(korvo)
    }

    function switchToTab(tabId) {
        if (tabId < tabCount1 && !korvoActive)
            pressGroup(true)
        else if (tabId >= tabCount1 && korvoActive)
            pressGroup(false)
        tabPressed(tabId, true, false)
    }

    onTabChange: {
        var tabs = subTabs(true).concat(subTabs(false))
        for (var i = 0; i < tabs.length; ++i)
            if (tabs[i].tabId === tabId)
                tabs[i].active = active
    }

    readonly property real korvoLength: korvoSlide.length
    readonly property real surfaceLength: surfaceSlide.length
    width: vertical ? groupThickness : 16 * scaleFactor + surfaceLength + 12 * scaleFactor + korvoLength
    height: vertical ? 16 * scaleFactor + surfaceLength + 12 * scaleFactor + korvoLength : groupThickness

    SlideOut {
        id: korvoSlide
        objectName: "KorvoSlideOut"
        open: tabBarRoot.korvoActive
        content: korvoFlow
    }
    SlideOut {
        id: surfaceSlide
        objectName: "SurfaceSlideOut"
        open: !tabBarRoot.korvoActive
        content: surfaceFlow
    }

    Flow {
        id: korvoFlow
        parent: korvoSlide
        flow: tabBarRoot.vertical ? Flow.TopToBottom : Flow.LeftToRight
        x: tabBarRoot.vertical ? 4 * tabBarRoot.scaleFactor : tabBarRoot.groupLength + 2 * tabBarRoot.scaleFactor
        y: tabBarRoot.vertical ? tabBarRoot.groupLength + 2 * tabBarRoot.scaleFactor : 4 * tabBarRoot.scaleFactor
        spacing: 6 * tabBarRoot.scaleFactor
        Repeater {
            id: korvoTabs
            model: tabBarRoot.tabModel !== null ? Math.min(tabBarRoot.tabCount1, tabBarRoot.tabModel.count) : 0
            delegate: SubTab {
                bar: tabBarRoot
                record: tabBarRoot.tabModel.get(index)
                active: index === 0
                remembered: index === 0
            }
        }
    }
    Flow {
        id: surfaceFlow
        parent: surfaceSlide
        flow: korvoFlow.flow
        x: korvoFlow.x
        y: korvoFlow.y
        spacing: korvoFlow.spacing
        Repeater {
            id: surfaceTabs
            model: tabBarRoot.tabModel !== null ? Math.max(0, Math.min(tabBarRoot.tabCount2, tabBarRoot.tabModel.count - tabBarRoot.tabCount1)) : 0
            delegate: SubTab {
                bar: tabBarRoot
                record: tabBarRoot.tabModel.get(tabBarRoot.tabCount1 + index)
                active: index === 0
                remembered: index === 0
            }
        }
    }

    GroupTab {
        id: korvoGroup
        objectName: "KorvoGroupTab"
        text: qsTr("Korvo")
        active: tabBarRoot.korvoActive
        position: active ? tabBarRoot.groupLength + 12 * tabBarRoot.scaleFactor : 0
        onPressed: tabBarRoot.pressGroup(!active)
    }
    GroupTab {
        id: surfaceGroup
        objectName: "SurfaceGroupTab"
        text: qsTr("Surface")
        active: !tabBarRoot.korvoActive
        position: active ? tabBarRoot.groupLength + 12 * tabBarRoot.scaleFactor : 0
        onPressed: tabBarRoot.pressGroup(active)
    }

    component GroupTab: Item {
        id: group
        property alias text: title.text
        property bool active: false
        property real position: 0
        signal pressed()
        z: active ? 3 : 2
        x: tabBarRoot.vertical ? 0 : position
        y: tabBarRoot.vertical ? position : 0
        width: tabBarRoot.vertical ? tabBarRoot.groupThickness : tabBarRoot.groupLength
        height: tabBarRoot.vertical ? tabBarRoot.groupLength : tabBarRoot.groupThickness
        Behavior on position { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        Image {
            anchors.fill: parent
            source: "image://graphicsfactory/TAB_" + tabBarRoot.tabStyle + (group.active ? " ACTIVE" : " INACTIVE")
            sourceSize: Qt.size(width, height)
        }
        Column {
            anchors.centerIn: parent
            Text {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                font.family: "Arial"
                font.pointSize: 11 * tabBarRoot.fontScaling
                color: "white"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tabBarRoot.inputs ? qsTr("Input Sockets") : qsTr("Output Sockets")
                font.family: "Arial"
                font.pointSize: 7 * tabBarRoot.fontScaling
                color: "#d7d7d7"
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: group.pressed()
        }
    }

    component SlideOut: Panel {
        id: slide
        property bool open: false
        property Item content: null
        style: "IO_SLIDEOUT"
        readonly property real contentLength: content !== null ? (tabBarRoot.vertical ? content.height : content.width) : 0
        readonly property real length: open ? contentLength + tabBarRoot.groupLength + 6 * tabBarRoot.scaleFactor - 4 * tabBarRoot.scaleFactor
                                            : tabBarRoot.closedLength
        readonly property real position: open ? tabBarRoot.groupLength + 20 * tabBarRoot.scaleFactor : 8 * tabBarRoot.scaleFactor
        clip: true
        z: 1
        x: tabBarRoot.vertical ? 0 : position
        y: tabBarRoot.vertical ? position : 0
        width: tabBarRoot.vertical ? tabBarRoot.groupThickness : length
        height: tabBarRoot.vertical ? length : tabBarRoot.groupThickness
        Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        Behavior on height { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
    }
}
