import QtQuick 2.12

// What feeds a matrix: inputs, FX returns and the mixes, which start shown, their groupings as
// headers under the overview bars.
RoutesIn {
    objectName: "RoutesInToMatrix"
    inputs: _parent.routingDataInToMtxInputs
    fxReturns: _parent.routingDataInToMtxFXReturns
    groups: _parent.routingDataInToMtxMixes
    groupings: _parent.groupingsIn
    tabNames: [qsTr("Inputs"), qsTr("FX Returns"), qsTr("Mixes")]
    startTab: 2
}
