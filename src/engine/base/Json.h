#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"

// Says where in which document something was wrong.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value whose objects keep their order. It fronts the JSON library, which is too slow to compile everywhere.
// Copies and members are cheap and behave as independent values.
//
// Looking up never fails: what is not there is null. Reading throws JsonError when the value has another type; the
// forms with a fallback return it for null.
class Json {
public:
    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);  // written with the fewest digits that read back as the same float
    Json(double value);
    Json(std::string_view value);
    Json(const char* value) : Json(std::string_view(value)) {}
    Json(const std::string& value) : Json(std::string_view(value)) {}

    static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
    static Json Array(std::initializer_list<Json> items = {});
    // Throws JsonError. `source` names the document in errors.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    static std::optional<Json> TryParse(std::string_view text);
    // A content file, or one member of it: "curves/salon" or "curves/salon#enterPan". Throws AssetError.
    static Json Load(std::string_view name);

    // Compact unless an indent is given.
    [[nodiscard]] std::string Dump(int indent = -1) const;

    [[nodiscard]] bool IsNull() const;
    [[nodiscard]] bool IsBool() const;
    [[nodiscard]] bool IsNumber() const;
    [[nodiscard]] bool IsInteger() const;
    [[nodiscard]] bool IsString() const;
    [[nodiscard]] bool IsArray() const;
    [[nodiscard]] bool IsObject() const;

    Json operator[](std::string_view key) const;
    Json operator[](size_t index) const;
    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] size_t Size() const;
    // Both are empty for null.
    [[nodiscard]] std::vector<Json> Items() const;
    [[nodiscard]] std::vector<std::pair<std::string, Json>> Members() const;

    [[nodiscard]] bool Bool() const;
    [[nodiscard]] int Int() const;
    [[nodiscard]] int64_t Int64() const;
    [[nodiscard]] float Float() const;
    [[nodiscard]] double Double() const;
    [[nodiscard]] std::string String() const;
    // Vectors are lists of numbers, or one number for every component. Colours are "#rrggbb[aa]" or lists of 0..1.
    [[nodiscard]] Vec2 AsVec2() const;
    [[nodiscard]] Vec3 AsVec3() const;
    [[nodiscard]] Vec4 AsVec4() const;
    [[nodiscard]] Color AsColor() const;

    [[nodiscard]] bool Bool(bool fallback) const { return IsNull() ? fallback : Bool(); }
    [[nodiscard]] int Int(int fallback) const { return IsNull() ? fallback : Int(); }
    [[nodiscard]] float Float(float fallback) const { return IsNull() ? fallback : Float(); }
    [[nodiscard]] std::string String(std::string_view fallback) const {
        return IsNull() ? std::string(fallback) : String();
    }
    [[nodiscard]] Vec2 AsVec2(Vec2 fallback) const { return IsNull() ? fallback : AsVec2(); }
    [[nodiscard]] Vec3 AsVec3(const Vec3& fallback) const { return IsNull() ? fallback : AsVec3(); }
    [[nodiscard]] Color AsColor(const Color& fallback) const { return IsNull() ? fallback : AsColor(); }

    // The value that this string names: json["blend"].OneOf<Blend>({{"alpha", Blend::Alpha}, ...}).
    template <class T>
    [[nodiscard]] T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices,
                          std::optional<T> fallback = {}) const {
        return OneOf(std::span(choices.begin(), choices.size()), fallback);
    }
    // The same for a table of choices kept elsewhere.
    template <class T>
    [[nodiscard]] T OneOf(std::span<const std::pair<std::string_view, T>> choices,
                          std::optional<T> fallback = {}) const {
        if (IsNull() && fallback) return *fallback;
        const std::string text = String();
        for (const auto& [name, value] : choices) {
            if (name == text) return value;
        }
        Fail("is no known choice");
    }

    // Null turns into an object or a list as needed.
    Json& Set(std::string_view key, Json value);
    Json& Push(Json value);
    void Erase(std::string_view key);

    // Throws a JsonError about this value.
    [[noreturn]] void Fail(std::string_view problem) const;
    bool operator==(const Json& other) const;

private:
    struct Document;

    explicit Json(nlohmann::ordered_json&& value);
    [[nodiscard]] const nlohmann::ordered_json& Value() const;
    [[nodiscard]] Json Child(const nlohmann::ordered_json* value) const;
    nlohmann::ordered_json& Own();
    nlohmann::ordered_json Take();

    std::shared_ptr<Document> _document;
    const nlohmann::ordered_json* _value = nullptr;  // inside the document
    std::string _missingKey;                         // for errors about a member that is not there
};
