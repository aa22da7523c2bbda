// The code page conversions of ansi.h through Windows' own tables
// (MultiByteToWideChar, WideCharToMultiByte), with the answers of the Linux
// build: a byte sequence the code page does not define becomes the
// replacement, one byte at a time, and the text after it is kept.

#include <array>
#include <optional>
#include <string>

#include "platform/ansi.h"
#include "platform/codepagetables_p.h"
#include "platform/win32_p.h"

namespace platform {

std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Length of the UTF-8 sequence that `lead` opens, 1 for a byte that opens none.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// The bytes one character of `codePage` may take when it starts with `lead`.
std::size_t CharacterLength(int codePage, unsigned char lead) {
  if (codePage == CP_UTF8) return Utf8SequenceLength(lead);
  return IsDBCSLeadByteEx(static_cast<UINT>(codePage), lead) ? 2 : 1;
}

// The UTF-16 text of exactly `bytes`, or nullopt when the code page does not
// define them.
std::optional<std::wstring> DecodeStrictly(std::string_view bytes, int codePage) {
  const int size = static_cast<int>(bytes.size());
  const auto page = static_cast<UINT>(codePage);
  const int length =
      MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), length);
  return wide;
}

// A byte of a single-byte code page that Windows' table passes through as the
// C1 control of the same number (0x81 in 1252): the code page leaves it
// unassigned, and so does the Linux build.
bool IsUnassignedPassThrough(std::string_view bytes, const std::wstring& wide) {
  if (bytes.size() != 1 || wide.size() != 1) return false;
  const auto byte = static_cast<unsigned char>(bytes.front());
  return byte >= 0x80 && byte <= 0x9F && wide.front() == byte;
}

bool IsKnownCodePage(int codePage) {
  CPINFO info;
  return codePage > 0 && GetCPInfo(static_cast<UINT>(codePage), &info) != 0;
}

}  // namespace

core::Utf8Text AnsiToUtf8(std::string_view ansi) { return DecodeToUtf8(ansi, kAnsiCodePage); }

core::Utf8Text DecodeToUtf8(std::string_view bytes, int codePage) {
  return DecodeToUtf8(bytes, codePage, core::Utf8Text(kReplacementCharacter));
}

core::Utf8Text DecodeToUtf8(std::string_view bytes, int codePage,
                            const core::Utf8Text& replacementText) {
  if (auto text = DecodeThroughTable(bytes, codePage, replacementText)) return std::move(*text);
  const std::string_view replacement = replacementText.UnitsView();
  const bool known = IsKnownCodePage(codePage);
  std::string text;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (!known) {
      // A code page this system cannot convert: keep what is ASCII in every one.
      if (lead < 0x80) {
        text += static_cast<char>(lead);
      } else {
        text += replacement;
      }
      ++i;
      continue;
    }
    const std::size_t n = std::min(bytes.size() - i, CharacterLength(codePage, lead));
    const std::string_view character = bytes.substr(i, n);
    const std::optional<std::wstring> wide = DecodeStrictly(character, codePage);
    if (!wide || IsUnassignedPassThrough(character, *wide)) {
      text += replacement;
      ++i;  // the next byte may start a character of its own
      continue;
    }
    text += detail::Narrow(*wide);
    i += n;
  }
  return core::Utf8Text(std::move(text));
}

core::ByteCharacters ByteCharactersOf(int codePage) {
  if (const core::ByteCharacters* table = GeneratedByteCharacters(codePage)) return *table;
  using core::kNoCharacter;
  core::ByteCharacters characters{};
  const bool known = IsKnownCodePage(codePage);
  for (std::size_t b = 0; b < characters.size(); ++b) {
    characters[b] = b < 0x80 ? static_cast<char32_t>(b) : kNoCharacter;
    if (!known || CharacterLength(codePage, static_cast<unsigned char>(b)) != 1) continue;
    const char byte = static_cast<char>(b);
    const std::string_view character(&byte, 1);
    const std::optional<std::wstring> wide = DecodeStrictly(character, codePage);
    // One byte in, exactly one character out: anything else is no character
    // of its own.
    if (wide && wide->size() == 1 && !IsUnassignedPassThrough(character, *wide) &&
        (wide->front() < 0xD800 || wide->front() > 0xDFFF)) {
      characters[b] = wide->front();
    } else {
      characters[b] = kNoCharacter;
    }
  }
  return characters;
}

}  // namespace platform
