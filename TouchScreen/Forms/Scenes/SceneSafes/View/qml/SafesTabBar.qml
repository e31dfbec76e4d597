import QtQuick 2.12

// The column of safes tabs, one per model; a model that should not show takes no room, but the
// tab indices still count it.
Item {
    id: bar

    property real scaleFactor: 1.0
    property var tabList: null
    property string tabStyle: ""
    property int currentTabId: 0
    property real tabHeight: 37
    property real tabWidth: 140
    property string nodeTypeName: "GlobalSafe"
    property int nodeType: 0

    signal tabAboutToChange(int index)
    signal tabChanged(int index)
    signal tabPressed(int index)

    width: tabColumn.width
    height: tabColumn.height

    Column {
        id: tabColumn
        spacing: 4 * bar.scaleFactor
        Repeater {
            model: bar.tabList ? bar.tabList.count : 0
            delegate: SafesTab {
                readonly property var safesModel: bar.tabList ? bar.tabList.get(index) : null
                objectName: "tab_" + (safesModel ? safesModel.name : "")
                tabName: safesModel ? safesModel.name : ""
                tabIndex: index
                active: index === bar.currentTabId
                backend: safesModel ? safesModel.allNode : null
                visible: safesModel !== null && safesModel.shouldShow
                width: visible ? bar.tabWidth * bar.scaleFactor : 0
                height: visible ? bar.tabHeight * bar.scaleFactor : 0
                scaleFactor: bar.scaleFactor
                tabStyle: bar.tabStyle
                nodeTypeName: bar.nodeTypeName
                nodeType: bar.nodeType
                onPressed: {
                    bar.tabPressed(index)
                    bar.tabAboutToChange(bar.currentTabId)
                    bar.currentTabId = index
                    bar.tabChanged(index)
                }
            }
        }
    }
}
