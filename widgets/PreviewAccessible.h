#pragma once

// Screen readers see the preview as an image; its name and description are
// the widget's. Installed once, by the first preview made.
void installPreviewAccessibility();
