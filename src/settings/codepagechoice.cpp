/*
 * Decides the chart's code page: a stored choice counts only while it names an offered code page,
 * else the font's character set decides.
 */
#include "settings/codepagechoice.h"

#include <optional>
#include <string>

#include "platform/charsets.h"
#include "platform/codepages.h"
#include "settings/schema.h"
#include "settings/storedview.h"

namespace settings {

namespace {

// The found page must carry this very number, not merely be found by its text.
bool IsOffered(int number) {
  const std::optional<platform::CodePage> page = platform::FindCodePage(std::to_string(number));
  return page && page->number == number;
}

}  // namespace

int ReadCodePageChoice(const IniSnapshot& ini) {
  const int choice = Read(ini, schema::kCodePage);
  return IsOffered(choice) ? choice : 0;
}

int CodePageInEffect(int choice, int fontCharset) {
  // A choice of 0 ("From the font") skips the lookup and goes straight to the charset.
  return choice != 0 && IsOffered(choice) ? choice : platform::CodePageOfCharset(fontCharset);
}

int StoredCodePageInEffect(const IniSnapshot& ini) {
  return CodePageInEffect(ReadCodePageChoice(ini), ReadFontCharset(ini));
}

}  // namespace settings
