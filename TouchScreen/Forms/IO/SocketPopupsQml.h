#pragma once

// Makes the socket information popups available ("qrc:/IO/InputSocketInfoPopup.qml",
// "qrc:/IO/OutputSocketInfoPopup.qml" and the common "qrc:/IO/SocketInfoPopup.qml") with the
// shared controls they are built of, and registers their back ends in "KVItems" 1.0 as
// uncreatable types ("MicPreController", "AESInSRCBypassController",
// "DigitalOutputSRCListBoxBackend"). Once per process, safe to call again.
void InitSocketPopupsQml();
