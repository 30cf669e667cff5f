#pragma once

// The window icon's sizes as decoded pixels, smallest first: written by the
// build (res/icon_pixels.cpp) from the rendered PNGs, so that start-up
// decodes no image.
struct WindowIconPixels {
    int width;
    int height;
    int bytesPerLine;
    int format; // a QImage::Format
    const unsigned char* bits;
};

extern const WindowIconPixels kWindowIconPixels[];
extern const int kWindowIconPixelCount;
