#include "app/MixerDlg.h"

#include "app/CopyFormatTable.h"
#include "app/MainWindowConstants.h"
#include "app/QuotedColorText.h"
#include "copystr/ColorInput.h"
#include "dialogkit/MessageBox.h"
#include "files/ReadFile.h"
#include "palette/CellGeometry.h"
#include "palette/PaletteFiles.h"
#include "palette/PaletteKind.h"
#include "widgets/PaletteWidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

#include <array>

namespace {

// Enough of a file's start to see a signature: GIMP's header (a byte-order
// mark first), a colour table's root element after its namespaces.
constexpr qint64 kHeaderPeek = 4096;
// Far beyond any colour text: a longer text is not even looked at.
constexpr qsizetype kDropTextLimit = 50 * 1024 * 1024;
// Not about a file, so in English as the program's other such messages.
const char kNotAColor[] = QT_TRANSLATE_NOOP("CMixerDlg", "Not a colour: \"%1\"");
const char kTextTooLarge[] = QT_TRANSLATE_NOOP("CMixerDlg", "The dropped text is too large to be a colour.");
// %2: the number of the template, 1-5, that reads it as more than one colour.
const char kAmbiguousColor[] = QT_TRANSLATE_NOOP("CMixerDlg", "Template %2 reads this in more than one way: \"%1\"");

// What a drop would bring; the value is a path, or the text once dropped
// (reading it at every drag motion would move it from the source each time).
struct Dropped {
    enum class Kind { Nothing, PaletteFile, Text, Image } kind = Kind::Nothing;
    QString value;
};

// A regular file named as a palette of any kind, or one with a palette's
// signature whatever its name (a .pa file has no mark of its own to know it by).
bool isPaletteFile(const QString& path)
{
    if (huemix::paletteKindByName(path))
        return QFileInfo(path).isFile();
    const huemix::FileContents start = huemix::readRegularFile(path, kHeaderPeek, huemix::BeyondLimit::Cut);
    return !start.error.failed() && huemix::paletteKindByContent(start.bytes);
}

// A regular file that one of Qt's image plugins knows by its start or name;
// whether it reads to the end is found when it is taken.
bool isImageFile(const QString& path) { return QFileInfo(path).isFile() && !QImageReader::imageFormat(path).isEmpty(); }

// The row of the palette under the point, or -1 away from it; between the
// cells, the nearer row.
int paletteRowAt(const QWidget* palette, QPoint point)
{
    if (!palette->geometry().contains(point))
        return -1;
    const int cell = huemix::paletteCellAt(point);
    if (cell >= 0)
        return cell / huemix::kPaletteColumns;
    return point.y() < palette->geometry().center().y() ? 0 : 1;
}

// One local palette file, one image, or text. Addresses come first: a file manager adds
// the path as text, a browser a link's address; several files, a folder or a
// remote address are nothing to take.
Dropped whatIsDropped(const QMimeData* data)
{
    if (data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        if (urls.size() == 1 && urls.first().isLocalFile() && isPaletteFile(urls.first().toLocalFile()))
            return {Dropped::Kind::PaletteFile, urls.first().toLocalFile()};
        // An image is taken on the palette only (see dragMoveEvent).
        if (urls.size() == 1 && urls.first().isLocalFile() && isImageFile(urls.first().toLocalFile()))
            return {Dropped::Kind::Image, urls.first().toLocalFile()};
        return {};
    }
    if (data->hasText())
        return {Dropped::Kind::Text, {}};
    return {};
}

// Text that names a colour makes it the current one, as a cell recall does;
// a text that the current colour writes too keeps it.
void takeColorText(CMixerDlg& dlg, const QString& text, huemix::Color current)
{
    if (text.size() > kDropTextLimit) {
        AfxMessageBox(CMixerDlg::tr(kTextTooLarge));
        return;
    }
    const huemix::ColorInput input =
        huemix::readColorInput(text, shownCopyFormats(dlg), shownStringSelect(dlg), current);
    if (input.outcome == huemix::ColorInput::Outcome::Color) {
        dlg.SelectColor(input.color);
        return;
    }
    const QString quoted = quotedColorText(text);
    if (input.outcome == huemix::ColorInput::Outcome::Ambiguous)
        AfxMessageBox(CMixerDlg::tr(kAmbiguousColor).arg(quoted).arg(input.ambiguousTemplate + 1));
    else
        AfxMessageBox(CMixerDlg::tr(kNotAColor).arg(quoted));
}

// Taken as a copy: accepting a move would have the source delete its file
// or its text.
bool acceptAsCopy(QDropEvent* event, const Dropped& dropped)
{
    if (dropped.kind == Dropped::Kind::Nothing || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

void CMixerDlg::dragEnterEvent(QDragEnterEvent* event)
{
    const Dropped dropped = whatIsDropped(event->mimeData());
    m_bImageDrag = dropped.kind == Dropped::Kind::Image;
    m_strDraggedImage = m_bImageDrag ? dropped.value : QString();
    acceptAsCopy(event, dropped);
}

// An image only over the palette; elsewhere it is no drop, as before.
void CMixerDlg::dragMoveEvent(QDragMoveEvent* event)
{
    if (!m_bImageDrag) {
        CDialog::dragMoveEvent(event);
        return;
    }
    if (paletteRowAt(m_pPalette, event->position().toPoint()) >= 0 && (event->possibleActions() & Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CMixerDlg::dropEvent(QDropEvent* event)
{
    Dropped dropped = whatIsDropped(event->mimeData());
    // Over X, the address list can come empty at the drop itself: the image
    // is the one the drag brought in.
    if (m_bImageDrag && dropped.kind == Dropped::Kind::Nothing && event->mimeData()->hasUrls()
        && event->mimeData()->urls().isEmpty())
        dropped = {Dropped::Kind::Image, m_strDraggedImage};
    const int row = paletteRowAt(m_pPalette, event->position().toPoint());
    if (dropped.kind == Dropped::Kind::Image && row < 0)
        dropped.kind = Dropped::Kind::Nothing;
    if (!acceptAsCopy(event, dropped))
        return;
    if (dropped.kind == Dropped::Kind::Text)
        dropped.value = event->mimeData()->text();
    // Run once the drop has returned: a message box inside it would keep the
    // source program waiting for the end of the drop.
    QMetaObject::invokeMethod(
        this,
        [this, dropped, row] {
            if (dropped.kind == Dropped::Kind::PaletteFile)
                OpenPaletteFile(dropped.value);
            else if (dropped.kind == Dropped::Kind::Image)
                TakeImageColors(dropped.value, row);
            else
                takeColorText(*this, dropped.value, CurrentColor());
        },
        Qt::QueuedConnection);
}
