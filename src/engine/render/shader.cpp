#include "engine/render/shader.hpp"

#include <charconv>
#include <sstream>

#include "engine/content/content_library.hpp"

namespace hexfold::inline engine {

namespace {

// With "glow=0.5" the result is {glow, 0.5}; "glow" alone gets no value, which stands for "not 0".
Shader::Condition ParseCondition(const std::string& word) {
  const auto equals = word.find('=');
  if (equals == std::string::npos) return {word};
  float value = 0;
  std::from_chars(word.data() + equals + 1, word.data() + word.size(), value);
  return {word.substr(0, equals), value};
}

}  // namespace

bool Shader::Exists(std::string_view address) { return ContentLibrary::Current().Has(address, ".frag"); }

std::shared_ptr<Shader> Shader::Load(std::string_view address) {
  const ContentLibrary& library = ContentLibrary::Current();
  return std::make_shared<Shader>(library.ReadBytes(library.Resolve(address, ".frag")));
}

Shader::Shader(std::string source) : _source(std::move(source)) {
  constexpr std::string_view kPragma = "#pragma ";
  std::istringstream lines(_source);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(kPragma)) continue;
    std::istringstream words(line.substr(kPragma.size()));
    std::string word;
    words >> word;
    if (word == "outset") {
      words >> _outsetProperty;
    } else if (word == "animates") {
      _animatesWhile.emplace();
      while (words >> word) _animatesWhile->push_back(ParseCondition(word));
    }
  }
}

}  // namespace hexfold::inline engine
