#pragma once

#include "palette/NamedColor.h"

#include <QString>

#include <limits>

namespace huemix {
class ProfileStore;
}

// The settings the program keeps. The eight options and the five templates
// have their keys in their own tables (OptionTable.h, CopyFormatTable.h).
namespace settings {

inline constexpr char kSectionMain[] = "Huemix";
inline constexpr char kSectionColor[] = "Color";
// The colour details window's place, written only once it was opened.
inline constexpr char kSectionDetails[] = "Details";
// The cells' names, under the cells' keys, escaped (settings/EscapedText.h);
// a cell without a name has no key or an empty one.
inline constexpr char kSectionNames[] = "PaletteNames";
// Picking from the screen: the side of the square a pick takes the mean of,
// written once the user changed it.
inline constexpr char kSectionPicker[] = "Picker";
// The reference colours' file, by its path; a section of its own, so that the
// other sections' keys stay as they were.
inline constexpr char kSectionReference[] = "ReferenceColors";

struct IntKey {
    const char* name;
    int defaultValue;
};

struct StringKey {
    const char* name;
    const char* defaultValue;
};

inline constexpr IntKey kExWindow{"ExWindow", 0};
inline constexpr IntKey kStringSelect{"StringSelect", 0};
inline constexpr IntKey kRGB{"RGB", 16777215};
// The top left corner of the window's frame, on the desktop.
inline constexpr int kNoPlace = std::numeric_limits<int>::min();
inline constexpr IntKey kDetailsLeft{"Left", kNoPlace};
inline constexpr IntKey kDetailsTop{"Top", kNoPlace};
inline constexpr IntKey kPickSquare{"Square", 1};
inline constexpr StringKey kReferenceFile{"File", ""};

// "Palette00" .. "Palette39".
QString paletteKey(int index);

int GetProfileInt(const char* section, const QString& key, int defaultValue);
int GetProfileInt(const char* section, const IntKey& key);
QString GetProfileString(const char* section, const StringKey& key);
void WriteProfileInt(const char* section, const QString& key, int value);
void WriteProfileInt(const char* section, const IntKey& key, int value);
void WriteProfileString(const char* section, const StringKey& key, const QString& value);

// The cells' names from their own section, and written there: a name only
// where a cell has one or had one in the file.
huemix::PaletteNames ReadPaletteNames();
void WritePaletteNames(const huemix::PaletteNames& names);

// The application's settings file, read afresh from the next start on.
huemix::ProfileStore& AppProfile();
void ReopenAppProfile();
// From now on the settings are written to memory only, never to the file.
void KeepAppProfileInMemory();

} // namespace settings
