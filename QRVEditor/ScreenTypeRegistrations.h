#pragma once

// Gives the touch screen's type registration the types that the editor's screens own, so that
// each is registered in its place of the one order.
void InstallScreenTypeRegistrations();
