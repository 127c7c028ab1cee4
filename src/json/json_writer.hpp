#pragma once
// A JSON text written as it goes: objects, arrays, texts, numbers and the
// rest, each comma where it belongs, each text escaped. Compact, or indented
// as nlohmann::json's dump(indent) lays it out. Nothing here parses JSON.

#include <string>
#include <string_view>
#include <vector>

namespace tovrel {

class JsonWriter {
public:
    // `indent`: spaces per level, each member and element on a line of its
    // own; below 0, the compact text with no space at all.
    explicit JsonWriter(int indent = -1) : indent_(indent) {}

    JsonWriter& Object();                   // opens an object
    JsonWriter& Array();                    // opens an array
    JsonWriter& End();                      // closes the innermost
    JsonWriter& Key(std::string_view key);  // names the object's next member (ASCII)

    JsonWriter& Text(std::string_view utf8);  // bytes that are no UTF-8 as U+FFFD
    JsonWriter& Text(std::u16string_view text);
    JsonWriter& Number(int n);
    JsonWriter& Number(double x);  // the shortest digits that read back as x; null where x is no number
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    // A member: its key, then its value.
    template <class T>
    JsonWriter& Member(std::string_view key, const T& value) {
        Key(key);
        return Value(value);
    }

    // The JSON text written so far: whole once every container is closed.
    [[nodiscard]] const std::string& Written() const { return json_; }

private:
    JsonWriter& Value(std::string_view utf8) { return Text(utf8); }
    JsonWriter& Value(const std::string& utf8) { return Text(std::string_view{utf8}); }
    JsonWriter& Value(const char* utf8) { return Text(std::string_view{utf8}); }
    JsonWriter& Value(std::u16string_view text) { return Text(text); }
    JsonWriter& Value(const std::u16string& text) { return Text(std::u16string_view{text}); }
    JsonWriter& Value(int n) { return Number(n); }
    JsonWriter& Value(double x) { return Number(x); }
    JsonWriter& Value(bool value) { return Bool(value); }

    void Separate();  // what goes before a value or a key: a comma, a new line, the indent
    void NewLine(std::size_t depth);

    struct Open {
        char closer;  // '}' or ']'
        bool empty;   // nothing in it yet
    };

    int indent_;
    std::string json_;
    std::vector<Open> open_;  // the containers open, innermost last
    bool after_key_ = false;
};

}  // namespace tovrel
