#include "cli/lookupreport.h"

#include <cstdio>

#include "cli/shown.h"
#include "core/codeforms.h"
#include "core/commonnames.h"
#include "core/literalforms.h"
#include "core/unicodenames.h"
#include "platform/ansi.h"

namespace cli {

namespace {

std::optional<std::string> Form(const std::string& ansi) {
  if (ansi.empty()) return std::nullopt;
  return platform::AnsiToUtf8(ansi).Units();
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return lower;
}

std::string JsonKey(std::string key) {
  for (char& c : key) {
    if (c == ' ') c = '_';
  }
  return key;
}

}  // namespace

std::optional<std::string> UnicodeNameOf(std::uint8_t code,
                                         const core::ByteCharacters& characters) {
  const std::optional<char32_t> c = core::CharacterOfCode(characters, code);
  if (!c) return std::nullopt;
  if (const std::string_view name = core::UnicodeName(*c); !name.empty()) return std::string(name);
  // A control has no Unicode name, only its formal aliases; the first is its name here.
  for (const core::CommonName& name : core::CommonNames()) {
    if (name.character == *c) return std::string(name.name);
  }
  return std::nullopt;
}

LookupBlock MakeLookupBlock(const core::Reading& reading, const core::ByteCharacters& characters) {
  const core::CodeInfo info = core::MakeCodeInfo(reading.code);
  LookupBlock block = {
      {"code", "0x" + info.Hex},
      {"read as", std::string(core::NotationName(reading.notation))},
      {"hex", Form(info.Hex)},
      {"dec", Form(info.Dec)},
      {"oct", Form(info.Oct)},
      {"bin", Form(info.Bin)},
      {"str", Form(info.Str), {}, true},
      {"exp", Form(info.Exp)},
      {"jpn", Form(info.Jpn)},
      {"chr", Form(info.Chr)},
      {"mix", Form(info.Mix)},
  };
  for (const core::Literal& literal : core::MakeLiterals(reading.code, characters)) {
    std::optional<std::string> text;
    if (!literal.text.empty()) text = literal.text.Units();
    block.push_back({LowerCase(core::LiteralFormName(literal.form)), std::move(text),
                     std::string(core::LiteralBytesLabel(literal.form, reading.code, characters))});
  }
  block.push_back({"unicode name", UnicodeNameOf(reading.code, characters)});
  return block;
}

namespace {

std::string TextBlock(const LookupBlock& block) {
  std::string text;
  for (const Field& field : block) {
    if (!field.value) continue;
    text += field.key;
    if (!field.bytes.empty()) text += " (" + field.bytes + ")";
    text += ": " + Shown(*field.value) + '\n';
  }
  return text;
}

std::string JsonBlock(const LookupBlock& block) {
  std::string json = "  {";
  for (std::size_t f = 0; f < block.size(); ++f) {
    const Field& field = block[f];
    json += f == 0 ? "\n    " : ",\n    ";
    json += core::JsonQuoted(JsonKey(field.key)) + ": ";
    if (!field.value) {
      json += "null";
    } else if (field.padded) {
      const std::size_t end = field.value->find_last_not_of(' ');
      json += core::JsonQuoted(std::string_view(*field.value).substr(0, end + 1));
    } else {
      json += core::JsonQuoted(*field.value);
    }
    if (!field.bytes.empty()) {
      json += ",\n    " + core::JsonQuoted(JsonKey(field.key + " bytes")) + ": ";
      json += core::JsonQuoted(field.bytes);
    }
  }
  return json + "\n  }";
}

}  // namespace

LookupWriter::LookupWriter(bool json, Sink write) : json_(json), write_(std::move(write)) {}

void LookupWriter::Add(const LookupBlock& block) {
  if (json_) {
    write_(first_ ? "[\n" : ",\n");
    write_(JsonBlock(block));
  } else {
    if (!first_) write_("\n");
    write_(TextBlock(block));
  }
  first_ = false;
}

void LookupWriter::Finish() {
  if (json_) write_(first_ ? "[]\n" : "\n]\n");
}

std::string FormatAsText(const std::vector<LookupBlock>& blocks) {
  std::string text;
  LookupWriter writer(false, [&text](std::string_view part) { text += part; });
  for (const LookupBlock& block : blocks) writer.Add(block);
  writer.Finish();
  return text;
}

std::string FormatAsJson(const std::vector<LookupBlock>& blocks) {
  std::string json;
  LookupWriter writer(true, [&json](std::string_view part) { json += part; });
  for (const LookupBlock& block : blocks) writer.Add(block);
  writer.Finish();
  return json;
}

}  // namespace cli
