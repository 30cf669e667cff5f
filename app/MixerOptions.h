#pragma once

// The eight options of the options dialog as one value, named as the main
// dialog names them.
struct MixerOptions {
    int m_nCodeStyle = 0;
    int m_nColorSave = 0;
    int m_nPaletteClick = 0;
    int m_nButtonChange = 0;
    int m_nTitleChange = 0;
    int m_nPageSize = 0;
    int m_nColorMakerLoad = 0;
    int m_nDragMode = 0;
};
