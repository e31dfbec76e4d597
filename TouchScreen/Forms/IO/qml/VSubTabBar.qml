import QtQuick 2.5

// The socket location tabs stacked downwards, beside a matrix's rows.
SubTabBar {
    objectName: "VSubTabBar"
    vertical: true
    inputs: true
    tabCount1: 6
    tabWidth: 100
}
