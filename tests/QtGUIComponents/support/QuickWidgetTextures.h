#pragma once

// For the clang tree's leak check. A QQuickWidget drawing with Qt Quick's software renderer never
// initialises its render control, so Qt 5.15 never invalidates it: when the widget goes, its
// render context is deleted with the textures it made for the widget's pictures still cached,
// each holding a pixmap of its picture. Nothing of ours holds them, and Qt gives no way to free
// them. From the call on, every texture an Image or BorderImage item of a QQuickWidget draws its
// picture with (an Image drawn through a layer included) is left out of the check (and what it
// holds), the moment the scene is synchronised. A texture, item or picture of ours that is lost
// is still reported. Does nothing in an unsanitised build.
void LeaveOutQuickWidgetPictureTextures();
