#pragma once

class QString;

// "wayland", "wayland-egl", ...: a Wayland client, which can neither read the
// pointer's place on the screen nor the screen's pixels. Plugin names match
// whatever their case.
bool isWaylandPlatform(const QString& platformName);
