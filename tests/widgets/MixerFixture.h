#pragma once

#include "ControlLookup.h"
#include "app/MixerDlg.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class QFileDialog;

// A fresh settings folder and a real main dialog, shown and active, as the
// program runs it. One per test function.
class MixerFixture final {
public:
    // The settings file is written with these bytes first, unless empty.
    explicit MixerFixture(const QByteArray& settings = QByteArray());
    ~MixerFixture();

    CMixerDlg& dlg();
    // Shows the dialog as the program does, with the focus on the first tab stop.
    void open();
    // Closes nothing: drops the dialog and starts a new one on the same settings
    // folder, as the next run of the program would.
    void restart();

    QString settingsPath() const;
    QByteArray settingsBytes() const;
    // The value after "key=" in the settings file, or a null string.
    QString storedValue(const QString& section, const QString& key) const;

    // What the window shows, in logical pixels.
    QImage screenshot();
    QRgb pixel(int x, int y);
    QRgb pixel(QPoint point);
    // The colour the preview square is filled with, next to its outline, and
    // the colour in the middle of a palette cell.
    QRgb previewFill();
    QRgb cellFill(int index);

    // The colour the trackbars hold.
    COLORREF trackbarColor();

    // Clicks Save and gives the message it shows, empty for none. With a
    // limit, files may grow only to that many bytes meanwhile, as on a full disk.
    QString clickSave(std::optional<long> fileSizeLimit = std::nullopt);

    // Clicks Exit as the mouse does.
    void clickExit();
    // The text a line edit of the dialog shows.
    QString textOf(const char* name);

    // The dialog's control of that name; a missing one fails the test (control()).
    template <typename T> T& find(const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return control<T>(dlg(), name, file, line);
    }

private:
    QTemporaryDir m_config;
    std::unique_ptr<CMixerDlg> m_dlg;
};

// How a colour reads back from the screen: 0xRRGGBB.
QRgb onScreen(COLORREF color);

// Where a press on the main dialog reaches the dialog itself (the window
// drag, the context menu): between the code field and the palette's frame;
// inside that frame, beside the cells. From the controls as the dialog's
// template places them.
QPoint emptySpot();
QPoint spotInPaletteFrame();

// The names a file dialog lists, in its order.
QStringList listedNames(QFileDialog* dialog);

// The palette focused on the cell, as the keyboard gets there (Home, Up,
// then Right and Down), the window active again after a dialog over it.
void focusPaletteCell(MixerFixture& fx, int index);

// The controls that come in rows, by object name: red, green, blue; the five
// template edits and their radio buttons.
extern const char* const kTrackbars[3];
extern const char* const kTemplateEdits[5];
extern const char* const kTemplateRadios[5];

// Call from initTestCase: the program's name and look.
void initMixerTestCase();
