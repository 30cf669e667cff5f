#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// The command line's options of a pick from the screen (`--pick` and those
// that go with it), as scanned: not yet checked against each other.
struct PickArguments {
    bool pick = false;
    bool noCopy = false;
    std::optional<QByteArray> templateNumber; // --template N
    std::optional<QByteArray> format;         // --format TEMPLATE
    // The first option given that goes with --pick only, as typed.
    QByteArray companion;
};

// How a pick option is written: none of them, a flag, or one with a value.
enum class PickOptionKind { None, Flag, Value };

// name: the word without its dashes and without "=VALUE".
PickOptionKind pickOptionKind(QByteArrayView name);
// Records the option; typed: as given, for the messages; value: a Value option's.
void setPickOption(PickArguments& pick, QByteArrayView name, QByteArrayView typed, const QByteArray& value);

// What `huemix --pick` does with the colour it picks.
struct PickRequest {
    // The template that Enter, Space and a click print and copy through.
    QString format;
    // Those the keys 1 to 5 print and copy through.
    std::array<QString, 5> templates;
    bool copy = true;
};

// The pick the options ask for, or why they cannot be read (error set).
// positional: whether a COLOUR or FILE was given too; templates and
// stringSelect: as the settings hold them.
struct PickReading {
    std::optional<PickRequest> request;
    QString error;
};
PickReading readPickArguments(const PickArguments& pick, bool positional, const std::array<QString, 5>& templates,
                              int stringSelect);
