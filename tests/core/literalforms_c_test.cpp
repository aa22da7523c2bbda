// The C forms of every code, compiled by the C compiler from a generated
// source (c_literals.c, warnings as errors): each character constant and each
// one-character string literal must hold exactly its code.

#include <gtest/gtest.h>

extern "C" {
extern const unsigned char kCharacterConstants[256];
extern const char* const kStringLiterals[256];
extern const unsigned long kStringSizes[256];
}

namespace {

TEST(CLiterals, HoldTheirCodeForTheCCompiler) {
  for (int code = 0; code <= 0xFF; ++code) {
    EXPECT_EQ(kCharacterConstants[code], code);
    EXPECT_EQ(kStringSizes[code], 2u) << code;  // one character and the terminating zero
    EXPECT_EQ(static_cast<unsigned char>(kStringLiterals[code][0]), code);
  }
}

}  // namespace
