#pragma once

#include <functional>
#include <string>
#include <string_view>

// An interned string that compares as fast as an int: shader properties, animator states, parameters and tags.
// Making one costs a look-up, so keep those that are used every frame.
class Name {
public:
    Name() = default;
    Name(std::string_view text);
    Name(const char* text) : Name(std::string_view(text)) {}
    Name(const std::string& text) : Name(std::string_view(text)) {}

    [[nodiscard]] const std::string& Text() const;
    [[nodiscard]] int Id() const { return _id; }
    [[nodiscard]] bool Empty() const { return _id == 0; }
    auto operator<=>(const Name&) const = default;

private:
    int _id = 0;
};

template <>
struct std::hash<Name> {
    size_t operator()(Name name) const { return size_t(name.Id()); }
};
