#include "app/Settings.h"

#include "settings/EscapedText.h"
#include "settings/ProfileStore.h"

#include <QCoreApplication>

#include <memory>

namespace settings {
namespace {

std::unique_ptr<huemix::ProfileStore> g_store;
bool g_inMemory = false;

} // namespace

QString paletteKey(int index) { return QString::asprintf("Palette%02d", index); }

huemix::ProfileStore& AppProfile()
{
    if (!g_store)
        ReopenAppProfile();
    return *g_store;
}

void ReopenAppProfile()
{
    const QString path = huemix::ProfileStore::defaultPath(QCoreApplication::applicationName());
    g_store = std::make_unique<huemix::ProfileStore>(path);
    if (g_inMemory)
        g_store->holdInMemory();
}

void KeepAppProfileInMemory()
{
    g_inMemory = true;
    if (g_store)
        g_store->holdInMemory();
}

huemix::PaletteNames ReadPaletteNames()
{
    huemix::PaletteNames names;
    const QString section = QString::fromLatin1(kSectionNames);
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = huemix::unescapeSettingText(AppProfile().GetProfileString(section, paletteKey(int(i)), QString()));
    return names;
}

void WritePaletteNames(const huemix::PaletteNames& names)
{
    const QString section = QString::fromLatin1(kSectionNames);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString key = paletteKey(int(i));
        if (!names[i].isEmpty() || !AppProfile().GetProfileString(section, key, QString()).isEmpty())
            AppProfile().WriteProfileString(section, key, huemix::escapeSettingText(names[i]));
    }
}

int GetProfileInt(const char* section, const QString& key, int defaultValue)
{
    return AppProfile().GetProfileInt(QString::fromLatin1(section), key, defaultValue);
}

int GetProfileInt(const char* section, const IntKey& key)
{
    return GetProfileInt(section, QString::fromLatin1(key.name), key.defaultValue);
}

QString GetProfileString(const char* section, const StringKey& key)
{
    return AppProfile().GetProfileString(QString::fromLatin1(section), QString::fromLatin1(key.name),
                                         QString::fromUtf8(key.defaultValue));
}

// A failed write shows no message (the store leaves the old file intact and
// tells the huemix.settings log).
void WriteProfileInt(const char* section, const QString& key, int value)
{
    AppProfile().WriteProfileInt(QString::fromLatin1(section), key, value);
}

void WriteProfileInt(const char* section, const IntKey& key, int value)
{
    WriteProfileInt(section, QString::fromLatin1(key.name), value);
}

void WriteProfileString(const char* section, const StringKey& key, const QString& value)
{
    AppProfile().WriteProfileString(QString::fromLatin1(section), QString::fromLatin1(key.name), value);
}

} // namespace settings
