/*
 * Finds and extracts the first .exe or .msi entry of a ZIP archive held in memory. The
 * end-of-central-directory record is found by scanning backwards. Its entry count and directory
 * offset lead through the central directory, and the first entry with an installer name is
 * followed to its local header and data. Stored data is copied and deflated data is inflated with
 * zlib, and either way the result is checked against the directory's CRC-32. Offsets and lengths
 * taken from the archive are bounds-checked before use and reported as damage when they run past
 * the buffer.
 */
#include "src/updater/zip_installer_entry.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

#include <zlib.h>

namespace ruvo::updater {
namespace {

constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kDirectoryEntrySize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::uint64_t kMaxDeflateRatio = 1032;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

// Reads little-endian values at absolute offsets. has() is the only bounds check; u16, u32 and
// slice assume the caller has already called it for the range they read.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}
  // Compares the length with the room left after at rather than adding them, so large offsets read
  // from the archive cannot wrap around.
  bool has(std::size_t at, std::size_t length) const { return at <= data_.size() && length <= data_.size() - at; }
  std::uint16_t u16(std::size_t at) const { return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8); }
  std::uint32_t u32(std::size_t at) const { return u16(at) | static_cast<std::uint32_t>(u16(at + 2)) << 16; }
  std::string_view slice(std::size_t at, std::size_t length) const { return data_.substr(at, length); }
  std::size_t size() const { return data_.size(); }

 private:
  std::uint32_t byte(std::size_t at) const { return static_cast<unsigned char>(data_[at]); }
  std::string_view data_;
};

// Matches on the last four characters, case-insensitively, so SETUP.MSI is a WindowsInstaller.
// Names shorter than four characters or ending in / are never picked.
std::optional<PackageKind> installer_kind(std::string_view name) {
  if (name.empty() || name.back() == '/' || name.size() < 4) return std::nullopt;
  std::string ext(name.substr(name.size() - 4));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".exe") return PackageKind::InstallerExecutable;
  if (ext == ".msi") return PackageKind::WindowsInstaller;
  return std::nullopt;
}

// Negative window bits select raw deflate data without a zlib header. The output buffer is sized
// to the declared size and filled in one Z_FINISH call. The call succeeds only if the stream ends
// and exactly that many bytes were produced, so both more and fewer bytes fail.
std::expected<std::string, std::string> inflate_raw(std::string_view compressed, std::size_t expected_size) {
  std::string out(expected_size, '\0');
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::unexpected(std::string("cannot start decompressing"));
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  int status = inflate(&stream, Z_FINISH);
  std::size_t produced = stream.total_out;
  inflateEnd(&stream);
  if (status != Z_STREAM_END || produced != expected_size) {
    return std::unexpected(std::string("the installer in the zip package is damaged"));
  }
  return out;
}

}  // namespace

std::expected<ZipInstallerEntry, std::string> zip_installer_entry(std::string_view archive) {
  auto damaged = [] { return std::unexpected(std::string("the zip package is damaged")); };
  Reader zip(archive);
  if (zip.size() < kEndRecordSize) return damaged();
  // The end record sits at the end, behind a comment of at most 65,535 bytes.
  std::optional<std::size_t> end;
  // Only the last 22 + 65,535 bytes can hold the record. For example, a 100-byte archive is
  // searched from offset 78 down to 0, and a 1 MiB archive only in its final 65,557 bytes.
  std::size_t lowest = zip.size() > kEndRecordSize + 0xFFFF ? zip.size() - kEndRecordSize - 0xFFFF : 0;
  // The search starts at the last offset where a full record fits and goes backwards, so the match
  // closest to the end wins.
  for (std::size_t at = zip.size() - kEndRecordSize + 1; at-- > lowest;) {
    if (zip.u32(at) == kEndOfDirectory) {
      end = at;
      break;
    }
  }
  if (!end) return damaged();
  // Offsets 10 and 16 of the end record hold the total entry count and the directory's start. A
  // wrong offset shows up as damage when the first entry is bounds-checked.
  std::size_t entries = zip.u16(*end + 10);
  std::size_t at = zip.u32(*end + 16);

  // Entries are walked in directory order, and the first one with an installer name ends the loop.
  // Entries before it are checked only for their fixed header and name.
  for (std::size_t i = 0; i < entries; ++i) {
    if (!zip.has(at, kDirectoryEntrySize) || zip.u32(at) != kDirectoryEntry) return damaged();
    std::uint16_t flags = zip.u16(at + 8);
    std::uint16_t method = zip.u16(at + 10);
    std::uint32_t crc = zip.u32(at + 16);
    std::uint32_t compressed_size = zip.u32(at + 20);
    std::uint32_t size = zip.u32(at + 24);
    std::size_t name_length = zip.u16(at + 28);
    std::size_t extra_length = zip.u16(at + 30);
    std::size_t comment_length = zip.u16(at + 32);
    std::size_t local = zip.u32(at + 42);
    if (!zip.has(at + kDirectoryEntrySize, name_length)) return damaged();
    std::string_view name = zip.slice(at + kDirectoryEntrySize, name_length);
    // The next entry starts after this entry's fixed 46 bytes and its name, extra field and
    // comment.
    at += kDirectoryEntrySize + name_length + extra_length + comment_length;

    auto kind = installer_kind(name);
    if (!kind) continue;
    // Bit 0 of the general-purpose flags marks an encrypted entry, which cannot be extracted here.
    if (flags & 0x1) return std::unexpected(std::string("the installer in the zip package is encrypted"));
    // In ZIP, 0xFFFFFFFF in these fields means the real value sits in a ZIP64 extra field. That
    // field is not read here, so such entries are refused.
    if (compressed_size == 0xFFFFFFFF || size == 0xFFFFFFFF || local == 0xFFFFFFFF) {
      return std::unexpected(std::string("the zip package is too large"));
    }
    if (!zip.has(local, kLocalHeaderSize) || zip.u32(local) != kLocalHeader) return damaged();
    // The data starts after the local header's own name and extra lengths (offsets 26 and 28).
    // These can differ from the directory's lengths, so they are read from the local header.
    std::size_t data = local + kLocalHeaderSize + zip.u16(local + 26) + zip.u16(local + 28);
    if (!zip.has(data, compressed_size)) return damaged();
    std::string_view stored = zip.slice(data, compressed_size);

    ZipInstallerEntry entry;
    entry.kind = *kind;
    if (method == kStored) {
      // Stored data must be exactly the declared size.
      if (compressed_size != size) return damaged();
      entry.content = std::string(stored);
    } else if (method == kDeflated) {
      // Deflate expands at most about 1,032 times, so a larger declared size is a lie, and is refused
      // before anything of that size is allocated.
      if (static_cast<std::uint64_t>(size) > static_cast<std::uint64_t>(compressed_size) * kMaxDeflateRatio + 1024) {
        return damaged();
      }
      // For example, 1,000 compressed bytes may declare at most 1,033,024 bytes, and the output
      // buffer is allocated at that declared size.
      auto inflated = inflate_raw(stored, size);
      if (!inflated) return std::unexpected(inflated.error());
      entry.content = std::move(*inflated);
    } else {
      return std::unexpected("the installer in the zip package uses an unknown compression method " +
                             std::to_string(method));
    }
    // The CRC-32 is computed over the extracted bytes for stored and deflated entries alike, and
    // it must equal the directory's value.
    auto actual =
        crc32(0, reinterpret_cast<const Bytef*>(entry.content.data()), static_cast<uInt>(entry.content.size()));
    if (actual != crc) return std::unexpected(std::string("the installer in the zip package is damaged"));
    return entry;
  }
  // This is reached when no entry has an installer name, and also when the archive declares zero
  // entries.
  return std::unexpected(std::string("the zip package holds no exe or msi installer"));
}

}  // namespace ruvo::updater
