/*
 * Converts content values to basic types, vectors and colours, and does the part of reading
 * objects and enumerations that needs no templates. `ReadObject` in the header passes a table of
 * `FieldReader`s and an untyped pointer to `ReadFields`, whose entries call back into `Read` for
 * each member, so nested objects recurse through here.
 */
#include "engine/content/read.hpp"

#include <algorithm>
#include <charconv>

namespace hexfold::inline engine {

namespace {

template <int kLength>
void ReadVector(const ContentValue& source, glm::vec<kLength, float>& vector) {
  // `Items` checks the length before anything is written, but a bad element leaves the axes before
  // it already changed.
  int axis = 0;
  for (const ContentValue& item : source.Items(kLength)) vector[axis++] = item.AsFloat();
}

std::optional<Color> ParseHexColor(std::string text) {
  // A colour without alpha is made opaque: "#FF8000" becomes "#FF8000FF", which gives 1, 128/255,
  // 0 and 1.
  if (text.size() == 7) text += "FF";
  if (text.size() != 9 || text.front() != '#') return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
  // refused. Eight digits just fill the 32 bits.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  const auto channel = [bits](unsigned shift) { return static_cast<float>((bits >> shift) & 0xFFU) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

template <class Range, class Projection>
std::string ListChoices(const Range& choices, Projection name) {
  std::string text;
  for (const auto& choice : choices) text.append(text.empty() ? "" : ", ").append(name(choice));
  return text;
}

}  // namespace

void ReadContent(const ContentValue& source, bool& value) { value = source.AsBool(); }
void ReadContent(const ContentValue& source, float& value) { value = source.AsFloat(); }
void ReadContent(const ContentValue& source, std::string& value) { value = source.AsText(); }
void ReadContent(const ContentValue& source, Vec3& value) { ReadVector(source, value); }
void ReadContent(const ContentValue& source, Vec4& value) { ReadVector(source, value); }

void ReadContent(const ContentValue& source, Vec2& value) {
  if (source.IsNumber()) {
    value = Vec2{source.AsFloat()};
  } else {
    ReadVector(source, value);
  }
}

void ReadContent(const ContentValue& source, Color& value) {
  if (source.IsList()) {
    // Needs all four channels, and takes them as written, with no clamping to 0..1.
    Vec4 channels;
    ReadVector(source, channels);
    value = {channels.r, channels.g, channels.b, channels.a};
    return;
  }
  const auto color = source.IsText() ? ParseHexColor(source.AsText()) : std::nullopt;
  if (!color) source.Fail(R"("#RRGGBB", "#RRGGBBAA" or [r, g, b, a])");
  value = *color;
}

namespace detail {

std::string KeyOfField(std::string_view field) {
  std::string key(field.substr(field.starts_with('_') ? 1 : 0));
  // Only the first letter is lowered, so "_URL" gives "uRL". The name must hold something besides
  // a leading underscore.
  if (key.front() >= 'A' && key.front() <= 'Z') key.front() += 'a' - 'A';
  return key;
}

void ReadFields(const ContentValue& source, std::span<const FieldReader> fields, void* object) {
  for (const auto& [key, value] : source.Members()) {
    const auto field = std::ranges::find(fields, key, &FieldReader::Key);
    // An unknown key is an error, so a misspelt one cannot pass for a missing one. Failing on
    // `value` puts that key in the reported path.
    if (field == fields.end()) {
      if (fields.empty()) value.Fail("no keys here");
      value.Fail("one of the keys " + ListChoices(fields, [](const FieldReader& known) { return known.Key; }));
    }
    field->Read(value, object);
  }
  for (const FieldReader& field : fields) {
    // A key that is present with null counts as present and has gone through `Read` above.
    if (field.ReadMissing != nullptr && !source.Member(field.Key)) field.ReadMissing(source, field.Key, object);
  }
}

int ReadEnumerator(const ContentValue& source, std::span<const Enumerator> known, bool asNumber) {
  const auto match = std::ranges::find_if(known, [&](const Enumerator& candidate) {
    // The kind is tested first because `AsFloat` and `AsText` throw on the wrong one. As numbers
    // are compared as floats, 2.0 also matches an enumerator of 2.
    return asNumber ? source.IsNumber() && source.AsFloat() == static_cast<float>(candidate.Value)
                    : source.IsText() && source.AsText() == candidate.Name;
  });
  if (match != known.end()) return match->Value;
  source.Fail("one of " + ListChoices(known, [asNumber](const Enumerator& candidate) {
                return asNumber ? std::to_string(candidate.Value) : std::string(candidate.Name);
              }));
}

}  // namespace detail

}  // namespace hexfold::inline engine
