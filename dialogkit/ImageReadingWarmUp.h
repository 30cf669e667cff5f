#pragma once

class QWidget;

// Once the window has first painted, has Qt list its image format plugins:
// the first image the user opens, or the first picture of a Wayland pick,
// then finds them listed, as when start-up decoded the window icon, and the
// window is not held back for it.
void warmUpImageReading(QWidget* window);
