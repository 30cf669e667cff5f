#pragma once

#include <QString>

namespace huemix {
class ProfileStore;
}

// The settings the program keeps, each key once with its default.
namespace settings {

inline constexpr char kSectionMain[] = "Huemix";
inline constexpr char kSectionColor[] = "Color";

struct IntKey {
    const char* name;
    int defaultValue;
};

struct StringKey {
    const char* name;
    const char* defaultValue;
};

inline constexpr IntKey kCodeStyle{"CodeStyle", 1};
inline constexpr IntKey kColorSave{"ColorSave", 1};
inline constexpr IntKey kPaletteClick{"PaletteClick", 0};
inline constexpr IntKey kButtonChange{"ButtonChange", 0};
inline constexpr IntKey kColorMakerLoad{"ColorMakerLoad", 0};
inline constexpr IntKey kDragMode{"DragMode", 1};
inline constexpr IntKey kExWindow{"ExWindow", 0};
inline constexpr IntKey kStringSelect{"StringSelect", 0};
inline constexpr IntKey kTitleChange{"TitleChange", 0};
inline constexpr IntKey kPageSize{"PageSize", 10};
inline constexpr IntKey kRGB{"RGB", 16777215};

inline constexpr StringKey kCopyFormats[5] = {
    {"CopyFormat", "#%r%g%b"},
    {"CopyFormat2", "<font color=#%r%g%b>"},
    {"CopyFormat3", "<font color=#%r%g%b></font>"},
    {"CopyFormat4", "RGB($r, $g, $b)"},
    {"CopyFormat5", "RGB(0x%r, 0x%g, 0x%b)"},
};

// "Palette00" .. "Palette39".
QString paletteKey(int index);

int GetProfileInt(const char* section, const QString& key, int defaultValue);
int GetProfileInt(const char* section, const IntKey& key);
QString GetProfileString(const char* section, const StringKey& key);
void WriteProfileInt(const char* section, const QString& key, int value);
void WriteProfileInt(const char* section, const IntKey& key, int value);
void WriteProfileString(const char* section, const StringKey& key, const QString& value);

// The application's settings file, read afresh from the next start on.
huemix::ProfileStore& AppProfile();
void ReopenAppProfile();

} // namespace settings
