/*
 * Runs the embed tool as a command on a small export in a temporary folder and checks its errors,
 * its three outputs, and that it rewrites them only when the export changes. `SetUp` builds an
 * export with a root page, a nested page and a script. `embed` runs the tool with its messages
 * collected. `age_outputs` and `output_times` move back and read the write times of sample.blob,
 * .S and .cpp, so that an unchanged second run can be told apart from a rewrite.
 */
#include <chrono>
#include <filesystem>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "tests/support/command.hpp"
#include "tests/support/files.hpp"
#include "tests/support/temp_dir.hpp"

namespace ruvo::embed {
namespace {

namespace fs = std::filesystem;
using test_support::CommandResult;
using test_support::quoted;
using test_support::read_file;
using test_support::run_command;
using test_support::write_file;

class EmbedTool : public ::testing::Test {
 protected:
  // Every path lies inside `temp_`, which is declared first, so each test starts from an empty
  // tree.
  void SetUp() override {
    root_ = temp_.path();
    export_ = root_ / "out";
    out_ = root_ / "gen";
    fs::create_directories(export_ / "login");
    write_file(export_ / "index.html", "<script>a()</script>");
    write_file(export_ / "login" / "index.html", "<p>login</p>");
    write_file(export_ / "app.js", "console.log(1)");
  }

  // 2>&1 puts the tool's error messages into the output the tests search, and every path is
  // quoted.
  CommandResult embed(const fs::path& export_dir) const {
    return run_command(fmt::format("{} --export {} --out-dir {} --name sample --quality 5 2>&1",
                                   quoted(RUVO_EMBED_TOOL), quoted(export_dir.string()), quoted(out_.string())));
  }
  std::vector<fs::file_time_type> output_times() const {
    std::vector<fs::file_time_type> times;
    for (const char* ext : {".blob", ".S", ".cpp"})
      times.push_back(fs::last_write_time(out_ / ("sample" + std::string(ext))));
    return times;
  }
  // Moving the times back an hour lets a rewrite change them even within the same clock tick.
  void age_outputs() const {
    for (const char* ext : {".blob", ".S", ".cpp"}) {
      fs::last_write_time(out_ / ("sample" + std::string(ext)),
                          fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
  }

  test_support::TempDir temp_;
  fs::path root_;
  fs::path export_;
  fs::path out_;
};

// A missing export fails with status 1 and a hint to build the dashboard. An export without
// index.html also fails, and no sample.cpp is written.
TEST_F(EmbedTool, RefusesAMissingExportOrOneWithoutARootPage) {
  const CommandResult missing = embed(root_ / "no-such-export");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("does not exist"), std::string::npos) << missing.output;
  EXPECT_NE(missing.output.find("run `make dashboard`"), std::string::npos) << missing.output;

  fs::remove(export_ / "index.html");
  const CommandResult rootless = embed(export_);
  EXPECT_EQ(rootless.status, 1);
  EXPECT_NE(rootless.output.find("has no index.html"), std::string::npos) << rootless.output;
  EXPECT_FALSE(fs::exists(out_ / "sample.cpp"));
}

TEST_F(EmbedTool, RewritesItsOutputsOnlyWhenTheExportChanges) {
  const CommandResult first = embed(export_);
  ASSERT_EQ(first.status, 0) << first.output;
  // The three files are index.html, login/index.html and app.js.
  EXPECT_NE(first.output.find("3 files"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("3 of 3 outputs rewritten"), std::string::npos) << first.output;
  const std::string source = read_file(out_ / "sample.cpp");
  // The generated source names the nested page by its key, with a leading slash.
  EXPECT_NE(source.find("\"/login/index.html\"sv"), std::string::npos);
  // The assembly file pulls in the blob by its absolute path.
  EXPECT_NE(read_file(out_ / "sample.S").find(".incbin \"" + fs::absolute(out_ / "sample.blob").string() + "\""),
            std::string::npos);

  age_outputs();
  const auto before = output_times();
  const CommandResult again = embed(export_);
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_NE(again.output.find("0 of 3 outputs rewritten"), std::string::npos) << again.output;
  // An unchanged export leaves all three aged times as they were.
  EXPECT_EQ(output_times(), before);

  // A damaged cache entry is compressed again rather than embedded.
  for (const auto& entry : fs::directory_iterator(out_ / "sample.cache")) write_file(entry.path(), "garbage");
  // The damaged entries are compressed again, and the result matches, so still no output is
  // rewritten.
  const CommandResult repaired = embed(export_);
  ASSERT_EQ(repaired.status, 0) << repaired.output;
  EXPECT_NE(repaired.output.find("0 of 3 outputs rewritten"), std::string::npos) << repaired.output;

  write_file(export_ / "app.js", "console.log(2)");
  const CommandResult changed = embed(export_);
  ASSERT_EQ(changed.status, 0) << changed.output;
  // A changed script changes its hash in the source, so the outputs are rewritten and their times
  // move.
  EXPECT_NE(read_file(out_ / "sample.cpp"), source);  // the script's hash changed
  EXPECT_NE(output_times(), before);
}

}  // namespace
}  // namespace ruvo::embed
