#include "app/PickRun.h"

#include "app/MainWindowConstants.h"
#include "app/OptionTable.h"
#include "app/PickArguments.h"
#include "app/ReferenceLookup.h"
#include "app/Settings.h"
#include "copystr/CopyString.h"
#include "dialogkit/ClipboardWrite.h"
#include "history/HistoryFile.h"
#include "mixer/CodeStyle.h"
#include "picker/ColorPicker.h"
#include "settings/ProfileStore.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int kPicked = 0;
constexpr int kNotPicked = 1;

// The text first, so that a script reading it waits for nothing else.
void deliver(const PickRequest& request, const QString& format, huemix::Color color)
{
    const QString text = huemix::expandCopyString(format, color);
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    if (request.copy)
        ClipboardWrite(nullptr, [&text] { return text; });
    huemix::HistoryFile history(
        huemix::HistoryFile::pathBeside(settings::AppProfile().filePath(), QCoreApplication::applicationName()));
    history.add(color);
    history.save();
}

void sayUnavailable()
{
    const QString line = QCoreApplication::applicationName() + QStringLiteral(": ")
                         + QCoreApplication::translate("CMixerDlg", texts::kPickUnavailable) + QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

} // namespace

int runPick(const PickRequest& request)
{
    // Never shown: the picker's windows belong to it, as they belong to the
    // main window after Ctrl+P.
    QWidget owner;
    ColorPicker picker(&owner);
    QObject::connect(&picker, &ColorPicker::picked, [&request](huemix::Color color) {
        deliver(request, request.format, color);
        QCoreApplication::exit(kPicked);
    });
    QObject::connect(&picker, &ColorPicker::pickedForCopy, [&request](huemix::Color color, int templateIndex) {
        deliver(request, request.templates[static_cast<std::size_t>(templateIndex)], color);
        QCoreApplication::exit(kPicked);
    });
    QObject::connect(&picker, &ColorPicker::cancelled, [] { QCoreApplication::exit(kNotPicked); });
    QObject::connect(&picker, &ColorPicker::unavailable, [] {
        sayUnavailable();
        QCoreApplication::exit(kNotPicked);
    });
    const huemix::CopyStringExpander expander(request.format);
    const huemix::CodeStyle codeStyle = huemix::codeStyleOf(readOptions().m_nCodeStyle);
    // The loupe shows the nearest reference colour as after Ctrl+P.
    const huemix::ReferenceColors references = readChosenReferences();
    ReferenceText reference;
    if (!references.isEmpty())
        reference = [&references](huemix::Color color) { return nearestReferenceText(references, color); };
    // Queued: an answer that comes at once must find the loop running to end it.
    QMetaObject::invokeMethod(
        &picker,
        [&picker, expander, codeStyle, reference] {
            picker.start(
                codeStyle, [expander](huemix::Color color) { return expander.expand(color); }, reference);
        },
        Qt::QueuedConnection);
    return QCoreApplication::exec();
}
