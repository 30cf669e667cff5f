// Any bytes are a settings file: reading must not crash, and a value written
// must read back exactly after the file is written and read again, while the
// values of other keys stay as they were.
#include "settings/IniDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QString kSection = QStringLiteral("Huemix");
const QString kKey = QStringLiteral("CopyFormat");
const QString kOther = QStringLiteral("PageSize");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    huemix::IniDocument doc = huemix::IniDocument::parse(bytes);
    const std::optional<QString> other = doc.value(kSection, kOther);
    (void)doc.value(QStringLiteral("Color"), QStringLiteral("Palette00"));

    // The value is taken from the input itself, without line breaks.
    QString value = QString::fromUtf8(bytes.left(64));
    value.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    doc.setValue(kSection, kKey, value);
    const huemix::IniDocument reread = huemix::IniDocument::parse(doc.serialize());
    if (reread.value(kSection, kKey) != value)
        std::abort();
    if (QString::compare(kKey, kOther, Qt::CaseInsensitive) != 0 && reread.value(kSection, kOther) != other)
        std::abort();
    return 0;
}
