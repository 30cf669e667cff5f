#pragma once

#include <QSize>
#include <QtGlobal>

// Texts the main window shows besides its template, translated as
// CMixerDlg's; the caption is the program's name in every language.
namespace texts {
inline constexpr char kCaption[] = "Huemix";
inline constexpr char kCaptionPrefix[] = "Huemix - ";
inline constexpr char kPanelOpen[] = QT_TRANSLATE_NOOP("CMixerDlg", "CopyStr >");
inline constexpr char kPanelClose[] = QT_TRANSLATE_NOOP("CMixerDlg", "< CopyStr");
// Ctrl+P where the desktop offers no way to pick.
inline constexpr char kPickUnavailable[] =
    QT_TRANSLATE_NOOP("CMixerDlg", "Picking a colour from the screen is not available on this desktop.");
// Ctrl+V outside the template edits: an empty or non-text clipboard, and a
// text that names no colour (%1: its start, quoted).
inline constexpr char kPasteNoText[] = QT_TRANSLATE_NOOP("CMixerDlg", "The clipboard holds no text.");
inline constexpr char kPasteNoColor[] = QT_TRANSLATE_NOOP("CMixerDlg", "No colour in the clipboard text: \"%1\"");
// A text that a template reads as more than one colour (%1: its start,
// quoted; %2: the template's number, 1-5).
inline constexpr char kPasteAmbiguous[] =
    QT_TRANSLATE_NOOP("CMixerDlg", "Template %2 reads the clipboard text in more than one way: \"%1\"");
} // namespace texts

// Keys of the commands that have no button, as QKeySequence reads them.
namespace keys {
inline constexpr char kPickColor[] = "Ctrl+P";
// The first of the paste keys (QKeySequence::Paste), which the menu names.
inline constexpr char kPasteColor[] = "Ctrl+V";
// The context menu at the focused control; the Menu key does the same.
inline constexpr char kContextMenu[] = "Shift+F10";
inline constexpr char kColorDetails[] = "Ctrl+I";
// To the details window and back, the usual key between a program's windows.
inline constexpr char kOtherWindow[] = "F6";
// Save and Load, which have buttons but no mnemonic of their own.
inline constexpr char kSavePalette[] = "Ctrl+S";
inline constexpr char kLoadPalette[] = "Ctrl+O";
// Naming the focused cell; the palette's undo and redo outside text fields.
inline constexpr char kNameCell[] = "F2";
inline constexpr char kUndo[] = "Ctrl+Z";
inline constexpr char kRedo[] = "Ctrl+Shift+Z";
inline constexpr char kRedoAlso[] = "Ctrl+Y";
} // namespace keys

// Outer window sizes in pixels of a classic frame.
namespace sizes {
inline constexpr QSize kCollapsedWindow{487, 158};
inline constexpr QSize kExpandedWindow{487, 299};
} // namespace sizes
