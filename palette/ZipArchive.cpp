/*
 * Reads single members out of a ZIP archive held in memory and writes archives whose entries are
 * stored unpacked. Reading goes from the end record to the central directory, from there to the
 * member's local header and on to its data, which counts only if its CRC-32 matches. Offsets and
 * lengths come from the archive itself, so they are compared with its size before data is taken.
 * Writing builds the local part and the directory side by side and joins them at the end.
 */
#include "palette/ZipArchive.h"

#include <cstdint>
#include <zlib.h>

namespace huemix {
namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
// These are the fixed parts of the records; names, extra fields and comments follow them and are
// added separately.
constexpr qsizetype kEndSize = 22;
constexpr qsizetype kLocalSize = 30;
constexpr qsizetype kCentralSize = 46;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
// The day fills the low five bits, the month the next four, and the years since 1980 the rest,
// which makes 33 here.
constexpr std::uint16_t kDosDate = (0 << 9) | (1 << 5) | 1; // 1980-01-01

// Little-endian fields, 0 past the end.
std::uint32_t field(const QByteArray& bytes, qsizetype at, int size)
{
    if (at < 0 || at + size > bytes.size())
        return 0;
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

void put(QByteArray& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
}

// One directory entry as the archive states it; contentsOf checks the numbers against the real
// data.
struct Member {
    QString name;
    std::uint16_t method;
    std::uint32_t crc;
    std::uint32_t packedSize;
    std::uint32_t size;
    std::uint32_t localHeader;
};

// The central directory's members; none when it cannot be found.
std::vector<Member> membersOf(const QByteArray& archive)
{
    // The end record comes last, after a comment of at most 65535 bytes.
    qsizetype end = -1;
    // Searches backwards, so the last signature in the file wins.
    for (qsizetype at = archive.size() - kEndSize; at >= 0 && at >= archive.size() - kEndSize - 65535; --at) {
        if (field(archive, at, 4) == kEndOfDirectory) {
            end = at;
            break;
        }
    }
    std::vector<Member> members;
    if (end < 0)
        return members;
    const std::uint32_t count = field(archive, end + 10, 2);
    qsizetype at = field(archive, end + 16, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        // A damaged entry ends the walk but keeps the members found before it. The size test
        // covers the entry's later fixed fields, which field() would otherwise read as 0.
        if (field(archive, at, 4) != kCentralHeader || at + kCentralSize > archive.size())
            break;
        const std::uint32_t nameLength = field(archive, at + 28, 2);
        const std::uint32_t skip = nameLength + field(archive, at + 30, 2) + field(archive, at + 32, 2);
        if (at + kCentralSize + qsizetype(nameLength) > archive.size())
            break;
        members.push_back({QString::fromUtf8(archive.mid(at + kCentralSize, nameLength)),
                           std::uint16_t(field(archive, at + 10, 2)), field(archive, at + 16, 4),
                           field(archive, at + 20, 4), field(archive, at + 24, 4), field(archive, at + 42, 4)});
        // Moves at least 46 bytes on, past the name, extra field and comment of this entry.
        at += kCentralSize + skip;
    }
    return members;
}

std::optional<QByteArray> inflated(const QByteArray& packed, qsizetype limit)
{
    // Zeroed allocator pointers make zlib use its own allocation functions.
    z_stream stream{};
    // Negative window bits mean raw deflate, without the zlib header and checksum that a ZIP
    // member does not have.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray out;
    char buffer[16384];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        // Checking after each buffer keeps the output within limit plus 16384 bytes, however far
        // the data would expand.
        if (out.size() > limit || (status == Z_BUF_ERROR && stream.avail_in == 0))
            break;
    }
    inflateEnd(&stream);
    // Only Z_STREAM_END shows that the stream was complete; cut or damaged data ends the loop with
    // another status.
    if (status != Z_STREAM_END || out.size() > limit)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> contentsOf(const QByteArray& archive, const Member& member, qsizetype limit)
{
    const qsizetype local = member.localHeader;
    if (field(archive, local, 4) != kLocalHeader)
        return std::nullopt;
    // The local header has its own name and extra lengths, and the extra field may differ from the
    // directory's, so both are read here. A name of 8 bytes without extra puts the data 38 bytes
    // after the header's start.
    const qsizetype data = local + kLocalSize + field(archive, local + 26, 2) + field(archive, local + 28, 2);
    if (data + qsizetype(member.packedSize) > archive.size())
        return std::nullopt;
    const QByteArray packed = archive.mid(data, member.packedSize);
    std::optional<QByteArray> bytes;
    if (member.method == kStored && packed.size() <= limit)
        bytes = packed;
    else if (member.method == kDeflated)
        bytes = inflated(packed, limit);
    // The CRC is taken over the unpacked bytes. An unknown method leaves bytes empty and fails
    // here too.
    if (!bytes || crc32(0, reinterpret_cast<const Bytef*>(bytes->constData()), uInt(bytes->size())) != member.crc)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> zipMember(const QByteArray& archive, const QString& name, qsizetype limit)
{
    for (const Member& member : membersOf(archive)) {
        // The first member of that name decides; if its contents fail, no later one is tried.
        if (member.name == name)
            return contentsOf(archive, member, limit);
    }
    return std::nullopt;
}

bool startsWithStoredMember(const QByteArray& archive, const QByteArray& name, const QByteArray& bytes)
{
    // Needs no length check of its own: field() gives 0 past the end, which cannot equal the
    // header signature.
    const qsizetype nameLength = field(archive, 26, 2);
    const qsizetype data = kLocalSize + nameLength + field(archive, 28, 2);
    return field(archive, 0, 4) == kLocalHeader && field(archive, 8, 2) == kStored && nameLength == name.size()
           && archive.mid(kLocalSize, nameLength) == name && field(archive, 18, 4) == std::uint32_t(bytes.size())
           && archive.mid(data, bytes.size()) == bytes;
}

QByteArray storedZip(const std::vector<ZipEntry>& entries)
{
    QByteArray archive;
    QByteArray directory;
    for (const ZipEntry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        const std::uint32_t crc =
            crc32(0, reinterpret_cast<const Bytef*>(entry.bytes.constData()), uInt(entry.bytes.size()));
        // Taken before the local header is appended, since the directory must point at the
        // header's first byte. After one entry with an 8-byte name and 16 bytes of data the next
        // offset is 30 + 8 + 16 = 54.
        const std::uint32_t offset = std::uint32_t(archive.size());
        // Version 2.0, no flags, stored, the date, CRC-32, both sizes.
        QByteArray common;
        // These 26 bytes are the same in both headers: with the signature they make the 30 of a
        // local header, and the directory adds 16 more for 46.
        put(common, 20, 2);
        put(common, 0, 2);
        put(common, kStored, 2);
        put(common, 0, 2);
        put(common, kDosDate, 2);
        put(common, crc, 4);
        put(common, std::uint32_t(entry.bytes.size()), 4);
        put(common, std::uint32_t(entry.bytes.size()), 4);
        put(common, std::uint32_t(name.size()), 2);
        put(common, 0, 2);
        put(archive, kLocalHeader, 4);
        archive += common + name + entry.bytes;
        put(directory, kCentralHeader, 4);
        put(directory, 20, 2);
        directory += common;
        put(directory, 0, 2); // comment
        put(directory, 0, 2); // disk
        put(directory, 0, 2); // internal attributes
        put(directory, 0, 4); // external attributes
        put(directory, offset, 4);
        directory += name;
    }
    // Must be read before the directory is appended, because it marks where the directory begins.
    const std::uint32_t directoryOffset = std::uint32_t(archive.size());
    archive += directory;
    put(archive, kEndOfDirectory, 4);
    put(archive, 0, 2);
    put(archive, 0, 2);
    // The count appears twice, for this disk and for the whole archive; each has two bytes, so up
    // to 65535 entries fit.
    put(archive, std::uint32_t(entries.size()), 2);
    put(archive, std::uint32_t(entries.size()), 2);
    put(archive, std::uint32_t(directory.size()), 4);
    put(archive, directoryOffset, 4);
    put(archive, 0, 2);
    return archive;
}

} // namespace huemix
