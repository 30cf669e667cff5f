#include "app/PickArguments.h"

#include "app/ArgumentScan.h"
#include "copystr/CopyString.h"

namespace {

const char kCompanionAlone[] = QT_TRANSLATE_NOOP("CommandLine", "'%1' goes with '--pick'.");
const char kPickTakesNoArgument[] = QT_TRANSLATE_NOOP("CommandLine", "'--pick' takes no COLOUR or FILE.");
const char kTemplateAndFormat[] = QT_TRANSLATE_NOOP("CommandLine", "'--template' and '--format' exclude each other.");
const char kTemplateNumber[] = QT_TRANSLATE_NOOP("CommandLine", "'--template' takes a number from 1 to 5, not \"%1\".");

struct PickOption {
    const char* name;
    PickOptionKind kind;
};

constexpr PickOption kPickOptions[] = {
    {"pick", PickOptionKind::Flag},
    {"no-copy", PickOptionKind::Flag},
    {"template", PickOptionKind::Value},
    {"format", PickOptionKind::Value},
};

// 1 to 5 as written, nothing else (no sign, blank or leading zero).
std::optional<int> templateNumberOf(const QByteArray& text)
{
    if (text.size() != 1 || text[0] < '1' || text[0] > '5')
        return std::nullopt;
    return text[0] - '0';
}

} // namespace

PickOptionKind pickOptionKind(QByteArrayView name)
{
    for (const PickOption& option : kPickOptions) {
        if (name == option.name)
            return option.kind;
    }
    return PickOptionKind::None;
}

void setPickOption(PickArguments& pick, QByteArrayView name, QByteArrayView typed, const QByteArray& value)
{
    if (name == "pick") {
        pick.pick = true;
        return;
    }
    if (pick.companion.isEmpty())
        pick.companion = typed.toByteArray();
    if (name == "no-copy")
        pick.noCopy = true;
    else if (name == "template")
        pick.templateNumber = value;
    else if (name == "format")
        pick.format = value;
}

PickReading readPickArguments(const PickArguments& pick, bool positional, const std::array<QString, 5>& templates,
                              int stringSelect)
{
    PickReading reading;
    if (!pick.pick) {
        reading.error = commandLineText(kCompanionAlone).arg(shownArgument(pick.companion));
        return reading;
    }
    if (positional) {
        reading.error = commandLineText(kPickTakesNoArgument);
        return reading;
    }
    if (pick.templateNumber && pick.format) {
        reading.error = commandLineText(kTemplateAndFormat);
        return reading;
    }
    PickRequest request;
    request.templates = templates;
    request.copy = !pick.noCopy;
    request.format = templates[static_cast<std::size_t>(huemix::selectedTemplateIndex(stringSelect))];
    if (pick.format) {
        request.format = QString::fromLocal8Bit(*pick.format);
    } else if (pick.templateNumber) {
        const std::optional<int> number = templateNumberOf(*pick.templateNumber);
        if (!number) {
            reading.error = commandLineText(kTemplateNumber).arg(shownArgument(*pick.templateNumber));
            return reading;
        }
        request.format = templates[static_cast<std::size_t>(*number - 1)];
    }
    reading.request = request;
    return reading;
}
