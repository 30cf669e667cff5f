#pragma once

#include <QSize>

// Texts the main window shows besides its template.
namespace texts {
inline constexpr char kCaption[] = "Huemix";
inline constexpr char kCaptionPrefix[] = "Huemix - ";
inline constexpr char kPanelOpen[] = "CopyStr >";
inline constexpr char kPanelClose[] = "< CopyStr";
} // namespace texts

// Outer window sizes in pixels of a classic frame.
namespace sizes {
inline constexpr QSize kCollapsedWindow{487, 158};
inline constexpr QSize kExpandedWindow{487, 299};
// The drawn surface: preview and palette lie within it.
inline constexpr QSize kSurface{481, 136};
} // namespace sizes

// Extensions of the palette files, without the dot; compared ignoring case.
namespace extensions {
inline constexpr char kPalette[] = "pa";
inline constexpr char kGimpPalette[] = "gpl";
} // namespace extensions
