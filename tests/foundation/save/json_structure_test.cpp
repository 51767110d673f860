/*
 * Exercises a JSON document that is read and written through paths such as "list[1].x". Writing
 * creates missing objects and arrays on the way and refuses paths that cannot be followed or would
 * grow without bound. Reading converts between texts and numbers. A missing path gives the
 * default, but a value that is present and does not fit throws.
 */
#include "foundation/save/json_structure.hpp"

#include <gmock/gmock.h>

namespace hexfold {

namespace {

std::string Compact(const JsonStructure& document) {
  std::string text = document.ToJsonString();
  // Blanks inside string values are removed too, so expected texts must not rely on them.
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  return text;
}

TEST(JsonStructure, WritingAPathMakesWhatLiesOnTheWay) {
  const struct {
    const char *Before, *Path, *After;
  } kCases[] = {
      {"", "a.b.c", R"({"a":{"b":{"c":7}}})"},           {R"({"z":1,"a":2})", "z", R"({"z":7,"a":2})"},
      {"", "list[2]", R"({"list":[null,null,7]})"},      {"", "list[ +1 ].x", R"({"list":[{},{"x":7}]})"},
      {R"({"list":5})", "list[x].y", R"({"list":[7]})"}, {"", "a..b", R"({"a":{"":{"b":7}}})"},
  };
  for (const auto& [before, path, after] : kCases) {
    JsonStructure document(before);
    document.SetValue(path, 7);
    EXPECT_EQ(Compact(document), after) << path;
  }
}

TEST(JsonStructure, ImpossibleAndUnboundedPathsAreRefused) {
  JsonStructure document(R"({"number": 1, "nothing": null})");
  for (const std::string& path : std::initializer_list<std::string>{
           "", "number.a", "nothing.a", "nothing[0]", "list[-1]", "list[", "list[2000000000]", std::string(500, '.')}) {
    EXPECT_ANY_THROW(document.SetValue(path, 7)) << path;
  }
}

TEST(JsonStructure, ValuesAreReadFromTheirTextsButNeverWrongly) {
  const JsonStructure document(R"({"n": "500", "yes": "True", "list": [1, 2.5, 3.5], "big": 5000000000, "word": "abc",
                                   "huge": 1e300, "unsigned": 18446744073709551615, "null": null})");
  EXPECT_EQ(document.GetValue<int>("n"), 500);
  EXPECT_TRUE(document.GetValue<bool>("yes"));
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(document.GetValue<int>("list[1]"), 2);
  EXPECT_EQ(document.GetValue<int>("list[2]"), 4);
  EXPECT_EQ(document.GetValue<std::int64_t>("big"), 5'000'000'000);
  EXPECT_EQ(document.GetValue<std::string>("big"), "5000000000");
  for (const char* absent : {"none", "list[3]", "list[-1]", "n.a", "n[0]"})
    EXPECT_EQ(document.GetValue(absent, 9), 9) << absent;
  for (const char* unfit : {"big", "word", "huge", "unsigned", "null", "list"}) {
    EXPECT_THAT([&] { document.GetValue<int>(unfit); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("' to type Int32. Token value:\n")))
        << unfit;
  }
}

TEST(JsonStructure, FlatteningListsEveryValueButNullsInOrder) {
  using testing::Pair;
  const JsonStructure document(R"({"a": {"b": 1}, "c": [true, null, "x"], "empty": {}, "a.b": 2})");
  EXPECT_THAT(document.GetAllKeyValuePairs(),
              testing::ElementsAre(Pair("a.b", "2"), Pair("c[0]", "True"), Pair("c[2]", "x")));
}

TEST(JsonStructure, AddingToAnArrayMakesOneWhereThereIsNone) {
  JsonStructure document(R"({"a": 1, "b": 2})");
  // Unlike SetValue, this replaces a number that is in the way: the 1 becomes an array, and the 2
  // an object that holds the list.
  for (const char* path : {"a", "a", "b.list"}) document.AddToArray(path, 7);
  EXPECT_EQ(Compact(document), R"({"a":[7,7],"b":{"list":[7]}})");
  EXPECT_EQ(document.GetArrayLength("a"), 2);
  EXPECT_EQ(document.GetArrayLength("b"), 0);
}

}  // namespace

}  // namespace hexfold
