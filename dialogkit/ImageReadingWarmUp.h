#pragma once

class QWidget;

// Once the window has first painted, reads a one-pixel PNG: the list of
// image format plugins and the PNG decoder are then ready for the first
// image the user opens or the first picture of a Wayland pick, as they were
// when start-up decoded the window icon, without holding the window back.
void warmUpImageReading(QWidget* window);
