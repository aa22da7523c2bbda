#include "cli/lookupreport.h"

#include "core/codeforms.h"
#include "core/literalforms.h"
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

LookupBlock MakeLookupBlock(const core::Reading& reading, const core::ByteCharacters& characters) {
  const core::CodeInfo info = core::MakeCodeInfo(reading.code);
  LookupBlock block = {
      {"code", "0x" + info.Hex},
      {"read as", std::string(core::NotationName(reading.notation))},
      {"hex", Form(info.Hex)},
      {"dec", Form(info.Dec)},
      {"oct", Form(info.Oct)},
      {"bin", Form(info.Bin)},
      {"str", Form(info.Str)},
      {"exp", Form(info.Exp)},
      {"jpn", Form(info.Jpn)},
      {"chr", Form(info.Chr)},
      {"mix", Form(info.Mix)},
  };
  for (const core::Literal& literal : core::MakeLiterals(reading.code, characters)) {
    std::optional<std::string> text;
    if (!literal.text.empty()) text = literal.text.Units();
    block.push_back({LowerCase(core::LiteralFormName(literal.form)), std::move(text)});
  }
  return block;
}

std::string FormatAsText(const std::vector<LookupBlock>& blocks) {
  std::string text;
  for (const LookupBlock& block : blocks) {
    if (!text.empty()) text += '\n';
    for (const Field& field : block) {
      if (field.value) text += field.key + ": " + *field.value + '\n';
    }
  }
  return text;
}

std::string FormatAsJson(const std::vector<LookupBlock>& blocks) {
  std::string json = "[";
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    json += b == 0 ? "\n  {" : ",\n  {";
    for (std::size_t f = 0; f < blocks[b].size(); ++f) {
      const Field& field = blocks[b][f];
      json += f == 0 ? "\n    " : ",\n    ";
      json += core::JsonQuoted(JsonKey(field.key)) + ": ";
      json += field.value ? core::JsonQuoted(*field.value) : "null";
    }
    json += "\n  }";
  }
  json += blocks.empty() ? "]\n" : "\n]\n";
  return json;
}

}  // namespace cli
