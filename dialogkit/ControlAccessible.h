#pragma once

class QString;
class QWidget;

// Screen readers' view of a dialog's edit or trackbar: what Qt's own
// interface gives, except that an offset past the text is clamped to it and a
// value to the trackbar's range. Qt's pads the text with spaces up to any
// offset a client names, gigabytes for 10^9, and turns +inf into 0.
// Marks the control; the interface is made when a reader first asks.
void guardControlAccessibility(QWidget* control);

// A guarded trackbar's description, which readers ask for (Orca's "where am
// I" reads it, and so does the focus's arrival) but are not told of when it
// changes: one that followed every step would be spoken at every step.
void setQuietDescription(QWidget* control, const QString& description);
