#pragma once

#include <QDir>

class cProjectGraphicsFactory;

// Writes PNG sheets of the meters, tabs and lists, rotaries, cells and small controls, value and
// pan bases and fader skins, each look beside its flat placeholder. False when a sheet cannot be
// written. Needs the factories, fonts and look settings installed.
bool WriteControlLooksGallery(const QDir& folder, cProjectGraphicsFactory& factory);
