/*
 * Checks parse_semver and the ordering of SemVer. A list in strictly rising order is compared
 * pairwise in both directions, build metadata after "+" is shown not to affect equality, and
 * malformed strings must fail to parse. The malformed strings include leading zeros, empty
 * identifiers, a "v" prefix, a fourth number and a leading space.
 */
#include <gtest/gtest.h>

#include "src/updater/semver.hpp"

namespace ruvo::updater {
namespace {

// Parse failures are recorded as test failures, but a default SemVer is still returned so the
// comparison can run.
SemVer v(std::string_view text) {
  auto parsed = parse_semver(text);
  EXPECT_TRUE(parsed) << text;
  return parsed.value_or(SemVer{});
}

TEST(SemVer, PrecedenceFollowsSemanticVersioning) {
  // Each version sorts strictly below the next one.
  const char* ascending[] = {"0.9.99",     "1.0.0-alpha",  "1.0.0-alpha.1", "1.0.0-alpha.beta",
                             "1.0.0-beta", "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1",
                             "1.0.0",      "1.0.9",        "1.0.10",        "1.0.40-beta.1",
                             "1.0.40",     "1.0.41-rc.1",  "1.1.0",         "2.0.0"};
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
    EXPECT_LT(v(ascending[i]), v(ascending[i + 1])) << ascending[i] << " < " << ascending[i + 1];
    // EXPECT_GT is checked as well as EXPECT_LT, so greater-than is tested on its own and not
    // assumed to be the mirror of less-than.
    EXPECT_GT(v(ascending[i + 1]), v(ascending[i])) << ascending[i + 1] << " > " << ascending[i];
  }
}

TEST(SemVer, BuildMetadataDoesNotCount) {
  EXPECT_EQ(v("1.0.40+build.7"), v("1.0.40"));
  EXPECT_EQ(v("1.0.40-rc.1+x"), v("1.0.40-rc.1"));
}

TEST(SemVer, RejectsWhatIsNotASemanticVersion) {
  for (const char* text : {"", "1", "1.0", "1.0.40.1", "v1.0.40", "01.0.0", "1.0.0-", "1.0.0-01", "1.0.0-a..b",
                           "1.0.0+", "1.a.0", " 1.0.0"}) {
    EXPECT_FALSE(parse_semver(text)) << text;
  }
}

}  // namespace
}  // namespace ruvo::updater
