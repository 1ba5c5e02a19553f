/*
 * Checks that detect_package_kind classifies a package by its leading bytes together with the
 * target. Each case pairs data and a target with an expected kind, or with no kind. When there is
 * no kind, the error text must be exactly "invalid updater binary format". The same bytes can be
 * accepted for one target and refused for the other, and empty or too-short data is refused.
 */
#include <gtest/gtest.h>

#include "src/updater/package_kind.hpp"

namespace ruvo::updater {
namespace {

std::span<const std::byte> bytes(std::string_view text) { return std::as_bytes(std::span(text)); }

TEST(PackageKind, RecognisedByTheFirstBytes) {
  using namespace std::string_view_literals;
  struct Case {
    std::string_view data;
    Target target;
    std::optional<PackageKind> kind;
  } cases[] = {
      {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1rest"sv, Target::WindowsX86_64, PackageKind::WindowsInstaller},
      {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE0rest"sv, Target::WindowsX86_64, std::nullopt},
      {"MZ\x90\x00"sv, Target::WindowsX86_64, PackageKind::InstallerExecutable},
      {"PK\x03\x04...."sv, Target::WindowsX86_64, PackageKind::ZipArchive},
      {"PK\x05\x06...."sv, Target::WindowsX86_64, PackageKind::ZipArchive},
      {"PK\x07\x08...."sv, Target::WindowsX86_64, PackageKind::ZipArchive},
      {"PK00PK\x03\x04"sv, Target::WindowsX86_64, PackageKind::ZipArchive},
      {"PK\x01\x02...."sv, Target::WindowsX86_64, std::nullopt},
      {"\x7F"
       "ELF\x02\x01"sv,
       Target::WindowsX86_64, std::nullopt},
      {"\x7F"
       "ELF\x02\x01"sv,
       Target::LinuxX86_64, PackageKind::ElfExecutable},
      {"MZ\x90\x00"sv, Target::LinuxX86_64, std::nullopt},
      {"#!/bin/sh\n"sv, Target::LinuxX86_64, std::nullopt},
      {"MZ\x90"sv, Target::WindowsX86_64, std::nullopt},  // shorter than four bytes
      {""sv, Target::WindowsX86_64, std::nullopt},
  };
  // Because ASSERT is used inside the loop, the test stops at the first failing case.
  // PrintToString shows that case's bytes in escaped form.
  for (const auto& c : cases) {
    auto kind = detect_package_kind(bytes(c.data), c.target);
    if (c.kind) {
      ASSERT_TRUE(kind) << testing::PrintToString(c.data);
      EXPECT_EQ(*kind, *c.kind) << testing::PrintToString(c.data);
    } else {
      ASSERT_FALSE(kind) << testing::PrintToString(c.data);
      EXPECT_EQ(kind.error(), "invalid updater binary format");
    }
  }
}

}  // namespace
}  // namespace ruvo::updater
