/*
 * Finds one named file inside a zip archive held in memory and returns its bytes. read() finds the
 * end record by scanning back from the archive's end. It then walks the central directory entry by
 * entry, comparing UTF-8 names, and checks the matching entry's flags, sizes and local header. A
 * stored file is then copied out and a deflated one is handed to inflated(). Offsets taken from
 * the archive are checked against its size before bytes are read there, and each refusal is a
 * translated sentence wrapped by broken().
 */
#include "ZipArchive.h"

#include <QCoreApplication>
#include <zlib.h>

namespace vantorel::ZipArchive {

namespace {

// Reads an unsigned little-endian integer of `width` bytes (2 or 4 here) starting at `at`,
// building it from the highest byte down: the bytes 50 4B 05 06 give 0x06054b50. The caller keeps
// at + width inside the view.
quint32 le(QByteArrayView bytes, qsizetype at, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// One whole sentence a reason, translated by its caller.
Error broken(const QString &sentence)
{
    return Error{sentence};
}

// Fixed parts of the end record, a central directory entry and a local header; each is followed by
// variable-length names, extra fields or comments whose lengths it holds.
constexpr qsizetype endRecordSize = 22;
constexpr qsizetype directoryEntrySize = 46;
constexpr qsizetype localHeaderSize = 30;

Result<QByteArray> inflated(QByteArrayView data, qint64 size)
{
    // The output is sized to the declared size up front, and avail_out limits inflate to it, so no
    // entry can unpack past what it declares.
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    z_stream stream{};
    // Negative window bits select raw deflate with no zlib header or checksum, which is the form a
    // zip entry stores.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return broken(QCoreApplication::translate("ZipArchive", "The file could not be read as a zip archive: "
                                                                "the decompressor did not start."));
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    // One call with Z_FINISH suffices because all input and the whole output buffer are given at
    // once. Data that unpacks to less than declared ends with Z_STREAM_END but a short total_out,
    // and is refused below too.
    const int status = inflate(&stream, Z_FINISH);
    const qint64 written = qint64(stream.total_out);
    // The stream is freed before the outcome is judged, so neither return path leaves it
    // allocated.
    inflateEnd(&stream);
    // Z_BUF_ERROR with no room left: the data unpacks to more than the archive declares.
    if (status != Z_STREAM_END || written != size)
        return broken(QCoreApplication::translate("ZipArchive", "The file could not be read as a zip archive: "
                                                                "a compressed file is damaged or larger than it declares."));
    return out;
}

} // namespace

Result<QByteArray> read(QByteArrayView archive, const QString &name, qint64 maximumBytes)
{
    // The end record is the last 22 bytes, before a comment of at most 65,535.
    qsizetype end = -1;
    // Scans backward, so the last signature in range wins. The search stops at the archive's start
    // or 65,535 bytes before the last possible position. An archive shorter than 22 bytes starts
    // at a negative offset, so the loop does not run and it is refused as having no directory.
    for (qsizetype at = archive.size() - endRecordSize; at >= 0 && at >= archive.size() - endRecordSize - 0xFFFF; --at)
        if (le(archive, at, 4) == 0x06054b50) {
            end = at;
            break;
        }
    if (end < 0)
        return broken(QCoreApplication::translate("ZipArchive", "The file could not be read as a zip archive: "
                                                                "it has no central directory."));
    // In the end record, offset 10 holds the total number of directory entries and offset 16 the
    // directory's start offset.
    const quint32 count = le(archive, end + 10, 2);
    qint64 at = le(archive, end + 16, 4);
    const QByteArray wanted = name.toUtf8();
    for (quint32 i = 0; i < count; ++i) {
        // Each entry is checked for fit and signature before any of its fields is read, so a count
        // larger than the entries present ends in this refusal.
        if (at < 0 || at + directoryEntrySize > archive.size() || le(archive, at, 4) != 0x02014b50)
            return broken(QCoreApplication::translate("ZipArchive", "The file could not be read as a zip archive: "
                                                                    "its central directory is damaged."));
        const quint32 flags = le(archive, at + 8, 2);
        const quint32 method = le(archive, at + 10, 2);
        const qint64 packedSize = le(archive, at + 20, 4);
        const qint64 size = le(archive, at + 24, 4);
        const qsizetype nameSize = le(archive, at + 28, 2);
        // The entry's name, extra field and comment lengths; the next entry starts after all
        // three.
        const qsizetype skipped = nameSize + le(archive, at + 30, 2) + le(archive, at + 32, 2);
        const qint64 local = le(archive, at + 42, 4);
        if (at + directoryEntrySize + nameSize > archive.size())
            return broken(QCoreApplication::translate("ZipArchive", "The file could not be read as a zip archive: "
                                                                    "its central directory is damaged."));
        // Names compare as exact bytes, so the match is case-sensitive.
        if (archive.sliced(at + directoryEntrySize, nameSize) != wanted) {
            at += directoryEntrySize + skipped;
            continue;
        }
        // Bit 0 of the general-purpose flags marks an encrypted entry.
        if (flags & 1)
            return broken(QCoreApplication::translate("ZipArchive", "The file could not be read as a zip archive: "
                                                                    "%1 is encrypted.").arg(name));
        // 0xFFFFFFFF in a size or offset means the real value lives in a Zip64 extra field.
        if (size == 0xFFFFFFFF || packedSize == 0xFFFFFFFF || local == 0xFFFFFFFF)
            return broken(QCoreApplication::translate("ZipArchive", "The file could not be read as a zip archive: "
                                                                    "%1 is stored in the 64-bit form, which no export needs.")
                    .arg(name));
        // Checked on the declared size before anything is unpacked; since inflated() stops at that
        // size, this caps the output. The message rounds down to whole MiB.
        if (size > maximumBytes)
            return broken(QCoreApplication::translate("ZipArchive", "The file could not be read as a zip archive: "
                                                                    "%1 would unpack to more than %2 MiB.")
                    .arg(name).arg(maximumBytes >> 20));
        if (local + localHeaderSize > archive.size() || le(archive, local, 4) != 0x04034b50)
            return broken(QCoreApplication::translate("ZipArchive", "The file could not be read as a zip archive: "
                                                                    "the header of %1 is damaged.").arg(name));
        // The data follows the local header's own name and extra field (lengths at offsets 26 and
        // 28), which can differ in length from the directory entry's.
        const qint64 data = local + localHeaderSize + le(archive, local + 26, 2) + le(archive, local + 28, 2);
        if (data + packedSize > archive.size())
            return broken(QCoreApplication::translate("ZipArchive", "The file could not be read as a zip archive: "
                                                                    "%1 ends past the end of the archive.").arg(name));
        const QByteArrayView packed = archive.sliced(data, packedSize);
        // A stored entry is its packed bytes unchanged, so the two sizes must be equal.
        if (method == 0 && packed.size() != size)
            return broken(QCoreApplication::translate("ZipArchive", "The file could not be read as a zip archive: "
                                                                    "the sizes of %1 disagree.").arg(name));
        if (method == 0)
            return packed.toByteArray();
        if (method == 8)
            return inflated(packed, size);
        return broken(QCoreApplication::translate("ZipArchive", "The file could not be read as a zip archive: "
                                                                "%1 is compressed in a way other than deflate.")
                    .arg(name));
    }
    // Reached only when no directory entry had the wanted name.
    return broken(QCoreApplication::translate("ZipArchive", "The file could not be read as a zip archive: "
                                                            "it holds no %1.").arg(name));
}

} // namespace vantorel::ZipArchive
