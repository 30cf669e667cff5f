// Prints where the program puts what a test clicks or looks at: the real
// dialogs, built on the offscreen platform as the program builds them, each
// control by object name, the preview, the palette cells, the main dialog's
// empty spots and the loupe's swatch (the lines: GeometryReport.h). Run once
// per build; the end-to-end scripts read the file (tests/e2e/lib.sh).
//
//   dialog_geometry [FILE]      without FILE, on standard output

#include "GeometryReport.h"
#include "MixerSpots.h"
#include "app/Application.h"
#include "app/MixerDlg.h"
#include "app/OptionDlg.h"
#include "dialogkit/MainWindow.h"
#include "help/AboutDlg.h"
#include "help/HelpAboutDlg.h"
#include "help/HelpTextDlg.h"
#include "palette/CellGeometry.h"
#include "picker/PickerLoupe.h"

#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// As the end-to-end tests run the program: nothing from the real home,
// settings or desktop session, the C locale, no scaling.
void isolate(const QTemporaryDir& dir)
{
    const QDir root(dir.path());
    for (const char* folder : {"home", "config", "cache", "data"})
        root.mkdir(QString::fromLatin1(folder));
    qputenv("HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"})
        qunsetenv(name);
}

// Shows the dialog as the program would, without a modal loop.
void show(CDialog& dialog)
{
    dialog.Create();
    QCoreApplication::processEvents();
}

bool reportSpots(GeometryReport& report, const CMixerDlg& dlg)
{
    const auto* code = dlg.findChild<QWidget*>(QString::fromLatin1(spots::kCodeField));
    const auto* frame = dlg.findChild<QWidget*>(QString::fromLatin1(spots::kPaletteFrame));
    if (!code || !frame) {
        std::fprintf(stderr, "dialog_geometry: the main dialog has no %s\n",
                     code ? spots::kPaletteFrame : spots::kCodeField);
        return false;
    }
    const QString mixer = QStringLiteral("mixer");
    report.point({QStringLiteral("spot"), mixer, QStringLiteral("bare")},
                 spots::bare(code->geometry(), frame->geometry()));
    report.point({QStringLiteral("spot"), mixer, QStringLiteral("frame")}, spots::inPaletteFrame(frame->geometry()));
    return true;
}

// Collapsed as it first shows with no settings, then expanded by its button.
bool reportMixer(GeometryReport& report)
{
    CMixerDlg dlg;
    SetMainWnd(&dlg);
    show(dlg);
    report.sizes(QStringLiteral("mixer-collapsed"), dlg);
    dlg.OnCopyStr();
    QCoreApplication::processEvents();
    report.sizes(QStringLiteral("mixer-expanded"), dlg);
    report.controls(QStringLiteral("mixer"), dlg);
    report.rect({QStringLiteral("preview")}, huemix::previewBox());
    for (int cell = 0; cell < huemix::kPaletteCells; ++cell)
        report.rect({QStringLiteral("cell"), QString::number(cell)}, huemix::paletteCellBox(cell));
    const bool spotsFound = reportSpots(report, dlg);
    SetMainWnd(nullptr);
    return spotsFound;
}

template <typename Dialog> void reportDialog(GeometryReport& report, const QString& name)
{
    Dialog dialog;
    show(dialog);
    report.sizes(name, dialog);
    report.controls(name, dialog);
}

void reportLoupe(GeometryReport& report)
{
    report.size({QStringLiteral("client"), QStringLiteral("loupe")}, loupeSize());
    report.rect({QStringLiteral("loupe"), QStringLiteral("swatch")}, loupeSwatch());
    // The first of the magnified pixels, and how many lie each side of the
    // hot spot's and how far the loupe keeps from it.
    report.rect({QStringLiteral("loupe"), QStringLiteral("cell")},
                QRect(loupe::kFrame, loupe::kFrame, loupe::kZoom, loupe::kZoom));
    report.point({QStringLiteral("loupe"), QStringLiteral("reach")}, QPoint(loupe::kRadius, loupe::kGap));
}

bool write(const QByteArray& text, const char* path)
{
    if (!path)
        return std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size());
    QSaveFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    const QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "dialog_geometry: no temporary folder\n");
        return 1;
    }
    isolate(dir);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("huemix"));
    applyDialogLook(app);

    GeometryReport report;
    if (!reportMixer(report))
        return 1;
    reportDialog<COptionDlg>(report, QStringLiteral("option"));
    reportDialog<CHelpTextDlg>(report, QStringLiteral("help"));
    reportDialog<CAboutDlg>(report, QStringLiteral("about"));
    reportDialog<CHelpAboutDlg>(report, QStringLiteral("help-about"));
    reportLoupe(report);

    const char* path = argc > 1 ? argv[1] : nullptr;
    if (!write(report.text(), path)) {
        std::fprintf(stderr, "dialog_geometry: could not write %s\n", path ? path : "the lines");
        return 1;
    }
    return 0;
}
