#pragma once

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace huemix {

// A JSON value whose objects keep their members in file order, which
// QJsonObject does not: a design-token file's order is the palette's.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    QString string;
    std::vector<JsonValue> items;
    std::vector<std::pair<QString, JsonValue>> members;

    // The member of that key (the last of several), or null.
    const JsonValue* member(QStringView key) const;
};

// RFC 8259 JSON, nested at most 64 deep; no value when the text is not one
// JSON value.
std::optional<JsonValue> parseOrderedJson(QStringView text);

// A string as a JSON string literal, quotes included.
QString jsonString(QStringView text);

} // namespace huemix
