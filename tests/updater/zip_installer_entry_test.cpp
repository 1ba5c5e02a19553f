// The installer inside a ZIP package, from archives written by Python's zipfile module.
#include <gtest/gtest.h>

#include "src/updater/zip_installer_entry.hpp"
#include "tests/updater/update_test_env.hpp"

namespace ruvo::updater::testing {
namespace {

// Writes a ZIP archive with the given (name, content) entries, deflated or stored, and returns its bytes.
std::string make_zip(const TempDir& temp, const std::string& entries_python, bool deflate) {
  auto path = temp.path() / "archive.zip";
  // entries_python is pasted into the script as a Python expression. Every call writes the same
  // archive.zip, so the bytes must be read before the next call.
  std::string script =
      "import sys, zipfile\n"
      "with zipfile.ZipFile(sys.argv[1], 'w', zipfile." +
      std::string(deflate ? "ZIP_DEFLATED" : "ZIP_STORED") +
      ") as z:\n"
      "    for name, data in " +
      entries_python + ":\n        z.writestr(name, data)\n";
  write_file(temp.path() / "make_zip.py", script);
  // EXPECT rather than ASSERT, so a failed run still returns whatever read_file finds.
  EXPECT_EQ(run_command("'" + std::string(RUVO_TEST_PYTHON3) + "' '" + (temp.path() / "make_zip.py").string() + "' '" +
                        path.string() + "'")
                .status,
            0);
  return read_file(path);
}

TEST(ZipInstallerEntry, TheFirstExeOrMsiEntryIsExtracted) {
  TempDir temp;
  std::string msi;
  // The same 3000 bytes that the Python expression 'MSI' * 1000 produces.
  for (int i = 0; i < 1000; ++i) msi += "MSI";
  struct Case {
    std::string entries;
    bool deflate;
    PackageKind kind;
    std::string content;
  } cases[] = {
      {R"([('readme.txt', 'hi'), ('setup/Ruvo.msi', 'MSI' * 1000), ('Ruvo.exe', 'MZ')])", true,
       PackageKind::WindowsInstaller, msi},
      {R"([('bin.exe/', ''), ('Ruvo-Setup.Exe', 'MZ stored'), ('Ruvo.msi', 'x')])", false,
       PackageKind::InstallerExecutable, "MZ stored"},
  };
  for (const auto& c : cases) {
    auto entry = zip_installer_entry(make_zip(temp, c.entries, c.deflate));
    ASSERT_TRUE(entry) << c.entries << ": " << entry.error();
    EXPECT_EQ(entry->kind, c.kind);
    EXPECT_EQ(entry->content, c.content);
  }
}

TEST(ZipInstallerEntry, ArchivesWithoutAUsableInstallerFail) {
  TempDir temp;
  // The 5000 filler bytes make the compressed data long enough for byte 40 and the halfway cut to
  // land in known places.
  std::string good = make_zip(temp, R"([('Ruvo.exe', 'MZ' + 'x' * 5000)])", true);
  std::string corrupted = good;
  corrupted[40] ^= 0x55;  // inside the compressed data
  struct Case {
    std::string name;
    std::string archive;
    std::string error;
  } cases[] = {
      {"no installer", make_zip(temp, R"([('readme.txt', 'hi'), ('app.dll', 'x')])", true),
       "the zip package holds no exe or msi installer"},
      {"cut short", good.substr(0, good.size() / 2), "the zip package is damaged"},
      {"corrupted data", corrupted, "the installer in the zip package is damaged"},
      {"not an archive", "PK\x03\x04 and nothing more", "the zip package is damaged"},
  };
  for (const auto& c : cases) {
    auto entry = zip_installer_entry(c.archive);
    ASSERT_FALSE(entry) << c.name;
    EXPECT_EQ(entry.error(), c.error) << c.name;
  }
}

// 138 bytes that declared a 3.5 GB installer made the extraction allocate it.
TEST(ZipInstallerEntry, ADeclaredSizeBeyondWhatTheArchiveCanHoldIsRefused) {
  TempDir temp;
  std::string zip = make_zip(temp, R"([('Ruvo.exe', 'MZ' * 10)])", true);
  // The archive holds one entry, so the first central directory signature starts that entry's
  // header.
  const auto directory = zip.find("PK\x01\x02");
  ASSERT_NE(directory, std::string::npos);
  const std::uint32_t declared = 0xD0000000u;
  // In a ZIP central directory header, the four bytes at offset 24 are the little-endian
  // uncompressed size. 0xD0000000 is 3,489,660,928 bytes, about 3.5 GB, far beyond what a 20-byte
  // entry can inflate to.
  for (int i = 0; i < 4; ++i) zip[directory + 24 + i] = static_cast<char>((declared >> (8 * i)) & 0xff);
  auto entry = zip_installer_entry(zip);
  ASSERT_FALSE(entry);
  EXPECT_EQ(entry.error(), "the zip package is damaged");
}

}  // namespace
}  // namespace ruvo::updater::testing
