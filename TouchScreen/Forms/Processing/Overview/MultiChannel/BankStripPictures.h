#pragma once

// Registers the bank strips' battery and mixer logo pictures (:/Batteries/, :/Icons/), drawn at
// build time; their bundle lives in a library of its own, out of reach of the strips' moc and
// rcc steps.
void InitBankStripPictures();
