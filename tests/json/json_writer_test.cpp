// The writer against nlohmann-json: the same document written by both gives
// the same text, compact and indented; texts come back as they went in.

#include "json_writer.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace tovrel {
namespace {

using nlohmann::ordered_json;

// A document with every kind of value, empty containers and nesting, written
// by the writer with `indent`.
std::string Written(int indent) {
    JsonWriter json(indent);
    json.Object()
        .Member("text", "卦\"\\/\n\t\r\b\f\x01\x1f\x7f")
        .Member("utf16", std::u16string_view{u"䷆ 𝌆"})
        .Member("int", INT_MIN)
        .Member("max", INT_MAX)
        .Member("double", 43471.39577546297)
        .Member("whole", 367.0)
        .Member("tiny", -1.25e-7)
        .Member("yes", true)
        .Member("no", false);
    json.Key("none").Null();
    json.Key("empty_object").Object().End();
    json.Key("empty_array").Array().End();
    json.Key("nested").Array().Object().Member("a", 1).End().Array().Number(2).Text("").End().End();
    json.End();
    return json.Written();
}

ordered_json Expected() {
    return {{"text", "卦\"\\/\n\t\r\b\f\x01\x1f\x7f"},
            {"utf16", "䷆ 𝌆"},
            {"int", INT_MIN},
            {"max", INT_MAX},
            {"double", 43471.39577546297},
            {"whole", 367.0},
            {"tiny", -1.25e-7},
            {"yes", true},
            {"no", false},
            {"none", nullptr},
            {"empty_object", ordered_json::object()},
            {"empty_array", ordered_json::array()},
            {"nested", {{{"a", 1}}, {2, ""}}}};
}

TEST(JsonWriter, WritesWhatNlohmannWrites) {
    for (const int indent : {-1, 0, 2, 4}) {
        EXPECT_EQ(Written(indent), Expected().dump(indent)) << "indent " << indent;
    }
}

TEST(JsonWriter, TextsReadBackAsWritten) {
    const ordered_json read = ordered_json::parse(Written(-1));
    EXPECT_EQ(read, Expected());
    EXPECT_EQ(read["double"].get<double>(), 43471.39577546297);
}

TEST(JsonWriter, BytesThatAreNoUtf8BecomeReplacementCharacters) {
    struct Case {
        std::string_view in;
        const char* out;
    };
    const Case cases[] = {
        {"\xff", "\"\uFFFD\""},
        {"a\xe5\x8d", "\"a\uFFFD\uFFFD\""},          // a character cut short
        {"\xed\xa0\x80", "\"\uFFFD\uFFFD\uFFFD\""},  // a surrogate
        {"\xc0\xaf", "\"\uFFFD\uFFFD\""},            // an overlong '/'
    };
    for (const Case& c : cases) {
        JsonWriter json;
        json.Text(c.in);
        EXPECT_EQ(json.Written(), c.out);
        EXPECT_TRUE(ordered_json::accept(json.Written()));
    }
    JsonWriter json;
    json.Text(std::u16string_view{u"\xd800x"});  // an unpaired surrogate
    EXPECT_EQ(json.Written(), "\"\uFFFDx\"");
}

TEST(JsonWriter, WhatIsNoNumberIsNull) {
    for (const double x : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        JsonWriter json;
        json.Array().Number(x).End();
        EXPECT_EQ(json.Written(), "[null]");
    }
}

}  // namespace
}  // namespace tovrel
