#pragma once

// Registers the processing graphs' QML types, "QRVCompQmlBackEnd" of "KVQml" 1.0 and "PinchZoom"
// and "ZoomedContentObject" of "KVItems" 1.0, and makes the compressor graph's QML files
// available ("qrc:/ProcessingGraphs/QRVCompGraph.qml", "KVNetQRVCompGraph.qml",
// "QRVCompDragHandle.qml"), and the gate graph's ("GateGraph.qml"). Safe to call again; returns
// the last type's id.
int RegisterProcessingGraphsQmlTypes();

// Makes the graphs' QML files available, for a registration of the types of its own.
void InitProcessingGraphsQmlResources();
