#include "MixerFixture.h"

#include "FileSizeLimit.h"
#include "MixerSpots.h"
#include "ModalAnswer.h"
#include "TestFiles.h"
#include "app/Application.h"
#include "app/MainDialogTemplate.h"
#include "dialogkit/MainWindow.h"
#include "mixer/ColorRef.h"
#include "palette/CellGeometry.h"
#include "settings/IniDocument.h"
#include "widgets/PaletteWidget.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QTest>

const char* const kTrackbars[3] = {"IDC_SLIDER_RED", "IDC_SLIDER_GREEN", "IDC_SLIDER_BLUE"};
const char* const kTemplateEdits[5] = {"IDC_COPYFORMAT1", "IDC_COPYFORMAT2", "IDC_COPYFORMAT3", "IDC_COPYFORMAT4",
                                       "IDC_COPYFORMAT5"};
const char* const kTemplateRadios[5] = {"IDC_SELECT1", "IDC_SELECT2", "IDC_SELECT3", "IDC_SELECT4", "IDC_SELECT5"};

void initMixerTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("huemix"));
    applyDialogLook(*qApp);
}

MixerFixture::MixerFixture(const QByteArray& settings)
{
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    if (!settings.isEmpty())
        QVERIFY2(writeFile(settingsPath(), settings), qPrintable(settingsPath()));
}

MixerFixture::~MixerFixture() { SetMainWnd(nullptr); }

CMixerDlg& MixerFixture::dlg()
{
    if (!m_dlg) {
        m_dlg = std::make_unique<CMixerDlg>();
        SetMainWnd(m_dlg.get());
    }
    return *m_dlg;
}

void MixerFixture::open()
{
    dlg().Create();
    QApplication::setActiveWindow(&dlg());
    QVERIFY(QTest::qWaitForWindowActive(&dlg()));
}

void MixerFixture::restart()
{
    SetMainWnd(nullptr);
    m_dlg.reset();
    open();
}

QString MixerFixture::settingsPath() const { return m_config.filePath(QStringLiteral("huemix.ini")); }

QByteArray MixerFixture::settingsBytes() const { return readFile(settingsPath()); }

QString MixerFixture::storedValue(const QString& section, const QString& key) const
{
    return huemix::IniDocument::parse(settingsBytes()).value(section, key).value_or(QString());
}

void MixerFixture::clickExit() { QTest::mouseClick(&find<QPushButton>("IDOK"), Qt::LeftButton); }

QString MixerFixture::textOf(const char* name) { return find<QLineEdit>(name).text(); }

QImage MixerFixture::screenshot()
{
    QImage image = dlg().grab().toImage();
    return image.scaled(dlg().size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QRgb MixerFixture::pixel(int x, int y) { return screenshot().pixel(x, y) & 0xFFFFFF; }

QRgb MixerFixture::pixel(QPoint point) { return pixel(point.x(), point.y()); }

QRgb MixerFixture::previewFill() { return pixel(huemix::previewBox().adjusted(1, 1, -1, -1).topLeft()); }

QRgb MixerFixture::cellFill(int index) { return pixel(huemix::paletteCellBox(index).center()); }

COLORREF MixerFixture::trackbarColor()
{
    return COLORREF(find<QSlider>("IDC_SLIDER_RED").value(), find<QSlider>("IDC_SLIDER_GREEN").value(),
                    find<QSlider>("IDC_SLIDER_BLUE").value());
}

QRgb onScreen(COLORREF color) { return qRgb(color.red(), color.green(), color.blue()) & 0xFFFFFF; }

namespace {

// The main dialog's controls alone, placed by its template.
struct MixerControls {
    MixerControls() { createMixerControls(&controls); }
    QRect rectOf(const char* name) { return control<QWidget>(controls, name).geometry(); }
    QWidget controls;
};

} // namespace

QPoint emptySpot()
{
    MixerControls mixer;
    return spots::bare(mixer.rectOf(spots::kCodeField), mixer.rectOf(spots::kPaletteFrame));
}

QPoint spotInPaletteFrame() { return spots::inPaletteFrame(MixerControls().rectOf(spots::kPaletteFrame)); }

void focusPaletteCell(MixerFixture& fx, int index)
{
    QApplication::setActiveWindow(&fx.dlg());
    auto& palette = fx.find<PaletteWidget>("PaletteArea");
    palette.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&palette, Qt::Key_Home);
    QTest::keyClick(&palette, Qt::Key_Up);
    for (int i = 0; i < index % huemix::kPaletteColumns; ++i)
        QTest::keyClick(&palette, Qt::Key_Right);
    if (index >= huemix::kPaletteColumns)
        QTest::keyClick(&palette, Qt::Key_Down);
    QCOMPARE(palette.currentCell(), index);
}

QStringList listedNames(QFileDialog* dialog)
{
    auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    return names;
}

QString MixerFixture::clickSave(std::optional<long> fileSizeLimit)
{
    std::optional<FileSizeLimit> limit;
    if (fileSizeLimit) {
        limit.emplace(static_cast<rlim_t>(*fileSizeLimit));
        if (!limit->isSet())
            QTest::qFail("the file size limit could not be set", __FILE__, __LINE__);
    }
    return messageShownBy([this] { find<QPushButton>("IDC_SAVE").click(); });
}
