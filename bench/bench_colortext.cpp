// What reading pasted text costs, through the five default templates and then
// every colour form, as Ctrl+V reads it: 100 KB that is no colour, 100 KB
// that is one; and expanding, then reading back, a template of 200 tokens.
// Medians of processor time of this thread, so that a busy machine counts less.

#include "BenchTiming.h"
#include "app/CopyFormatTable.h"
#include "copystr/ColorInput.h"
#include "copystr/CopyString.h"
#include "copystr/CopyStringReader.h"

#include <QString>

#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 101;
constexpr int kHundredKilobytes = 100 * 1024;

// The templates a fresh settings file holds.
std::array<QString, 5> defaultTemplates()
{
    std::array<QString, 5> templates;
    for (std::size_t i = 0; i < templates.size(); ++i)
        templates[i] = QString::fromUtf8(kCopyFormats[i].key.defaultValue);
    return templates;
}

double medianMicroseconds(const Action& action)
{
    std::vector<Sample> samples;
    sample(kRuns, action, samples);
    return medianMicroseconds(samples, &Sample::thread);
}

void readText(const char* what, const QString& text)
{
    const std::array<QString, 5> templates = defaultTemplates();
    bool read = false;
    const double us = medianMicroseconds(
        [&] { read = huemix::readColorInput(text, templates, 0).outcome == huemix::ColorInput::Outcome::Color; });
    std::printf("%-52s %10.1f us  (%s)\n", what, us, read ? "a colour" : "no colour");
}

} // namespace

int main()
{
    QString words;
    while (words.size() < kHundredKilobytes)
        words += QStringLiteral("The colour of the sea, rgb or not, is no colour to read. ");
    readText("100 KB that is no colour", words.first(kHundredKilobytes));
    const QString blanks(kHundredKilobytes - 40, QLatin1Char(' '));
    readText("100 KB that is one: rgb( blanks 51 153 255 / 50%)",
             QStringLiteral("rgb(") + blanks + QStringLiteral("51 153 255 / 50%)"));
    readText("100 KB that is one: a CSS comment, then oklch()",
             QStringLiteral("/*") + blanks + QStringLiteral("*/ oklch(67.6% 0.176 252)"));

    // 200 tokens of four models, the letter tokens among them, rgb deciding on reading.
    const QString tmpl =
        QStringLiteral("hsl(%{hsl.h} %{hsl.s}% %{hsl.l}%) %{lab.l:.2} %{oklch.c} $r/$g/$b; ").repeated(25);
    QString expanded;
    const double expandUs =
        medianMicroseconds([&] { expanded = huemix::expandCopyString(tmpl, huemix::Color(51, 153, 255)); });
    std::printf("%-52s %10.1f us  (%lld bytes)\n", "expanding a template of 200 tokens", expandUs,
                static_cast<long long>(expanded.toUtf8().size()));
    huemix::TemplateReading reading;
    const double readUs = medianMicroseconds([&] { reading = huemix::readTemplate(tmpl, expanded); });
    std::printf("%-52s %10.1f us  (%s)\n", "reading its text back", readUs,
                reading.outcome == huemix::TemplateReading::Outcome::Color ? "the colour" : "nothing");
    return 0;
}
