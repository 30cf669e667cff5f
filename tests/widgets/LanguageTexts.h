#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

// What a window shows in words: its title, the texts of its buttons, labels,
// frames, menus, type lists and text views (not the values in its edits),
// sorted; and what is wrong with how it shows them.
struct WindowTexts {
    QStringList texts;
    // A button's or a check box's text wider than its place, a label over
    // another control, an accelerator used twice in one window or menu; a
    // label, check box or radio button whose glyphs its box cuts (the ink
    // of the control in its box against the ink with room to spare), and a
    // label condensed to fit under a translation that has its own templates.
    QStringList faults;
    // The window as it showed, for a look at its texts.
    QImage picture;
};

WindowTexts windowTexts(QWidget* window);

// Which scripts a text is written in.
bool hasCjk(const QString& text);  // Chinese, Japanese or Korean, full- and half-width forms included
bool hasKana(const QString& text); // Japanese only: hiragana, katakana, half-width katakana
