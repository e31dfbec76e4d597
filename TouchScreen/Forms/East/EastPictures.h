#pragma once

// Registers the soft rotary setup's page-type pictures (qrc:/Images/East/), drawn at build time;
// their bundle lives in a library of its own, out of reach of the setup form's moc and rcc steps.
void InitEastPictures();
