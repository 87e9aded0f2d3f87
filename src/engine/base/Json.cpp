/*
 * Wraps a JSON tree in a cheap handle: a Json shares a Document and points at one value inside it.
 * Reading a child makes another handle on the same document, and looking up something absent makes
 * a handle that remembers the absent path and reads as null. Nothing is copied until a change:
 * Set, Push and Erase go through Own, which first gives the handle a document of its own if
 * anybody else could see the change. Typed getters check the kind and call Fail, which searches
 * the document for the value's path so that the error can name it.
 */
#include "engine/base/Json.h"

#include <charconv>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

using Tree = nlohmann::ordered_json;

// `source` names the text in errors. It is empty for values built in code and for those that Own
// has copied out.
struct Json::Document {
    Tree root;
    std::string source;
};

namespace {

// Copying and comparing recurse, so a hostile file must not be able to nest without end.
constexpr int kDeepestNesting = 64;

// Only lists and objects count, with the root at depth 0, so 65 of them inside one another pass
// and a 66th is refused. The check itself goes no deeper than that.
bool NestsTooDeep(const Tree& tree, int depth) {
    if (!tree.is_structured()) return false;
    return depth > kDeepestNesting ||
           std::any_of(tree.begin(), tree.end(), [&](const Tree& child) { return NestsTooDeep(child, depth + 1); });
}

// Compares addresses and not values, so equal siblings are told apart. The path is put together
// from the inside out as the calls return, such as "/items/2/name", where a list's keys are its
// indices.
bool FindPath(const Tree& tree, const Tree* wanted, std::string& path) {
    if (&tree == wanted) return true;
    if (!tree.is_structured()) return false;
    for (const auto& item : tree.items()) {
        if (!FindPath(item.value(), wanted, path)) continue;
        path.insert(0, "/" + item.key());
        return true;
    }
    return false;
}

// A bare number goes to the vector's one-argument constructor. A list may be no longer than the
// vector, so three numbers fail for a Vec2.
template <class Vector>
Vector ReadVector(const Json& json) {
    if (json.IsNumber()) return Vector(json.Float());
    if (!json.IsArray() || json.Size() > size_t(Vector::length())) json.Fail("is no vector");
    Vector vector;
    for (size_t i = 0; i < json.Size(); ++i) {
        vector[int(i)] = json[i].Float();
    }
    return vector;
}

// Widening 0.1f directly gives 0.10000000149011612, which Dump would write out. Going through the
// shortest text that still identifies the float gives the double 0.1.
double ShortestDecimal(float value) {
    char text[32];
    double result = value;
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, result);
    return result;
}

// An ordered object keeps its members in a vector whose keys are const, so growing that vector copies every member's
// whole tree, and building a large document took time that grew with its depth. Here the trees are moved instead.
void MakeRoomForMember(Tree::object_t& members) {
    if (members.size() < members.capacity()) return;
    constexpr size_t kFewestMembers = 4;
    Tree::object_t larger;
    // Doubling keeps the number of moves in proportion to the number of members: room for 4, then
    // 8, then 16.
    larger.reserve(std::max(kFewestMembers, 2 * members.capacity()));
    for (auto& [key, value] : members) {
        larger.emplace_back(key, std::move(value));
    }
    members.swap(larger);
}

Tree ParseTree(std::string_view text, std::string_view source, bool allowComments) {
    try {
        Tree tree = Tree::parse(text, nullptr, true, allowComments);
        if (NestsTooDeep(tree, 0)) throw JsonError(fmt::format("{} is nested too deeply", source));
        return tree;
    } catch (const Tree::parse_error& error) {
        // The library's own message quotes the text, which may be a secret.
        throw JsonError(fmt::format("{} is malformed at byte {}", source, error.byte));
    } catch (const Tree::exception&) {
        // Reached by 1e999, for example, which is well formed but too large for a double.
        throw JsonError(fmt::format("{} holds a number that is out of range", source));
    }
}

}  // namespace

// `_value` points into the shared document, not into the Json, so it stays right when the Json is
// copied or moved.
Json::Json(Tree&& value) : _document(std::make_shared<Document>()), _value(&_document->root) {
    _document->root = std::move(value);
}
Json::Json(bool value) : Json(Tree(value)) {}
Json::Json(int value) : Json(Tree(value)) {}
Json::Json(int64_t value) : Json(Tree(value)) {}
Json::Json(float value) : Json(Tree(ShortestDecimal(value))) {}
Json::Json(double value) : Json(Tree(value)) {}
Json::Json(std::string_view value) : Json(Tree(value)) {}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json object(Tree::object());
    for (const auto& [key, value] : members) {
        // Items of an initializer list are const, so Set receives a second handle on each value
        // and its tree is copied. Of two equal keys, the later value wins and keeps the first
        // one's place.
        object.Set(key, value);
    }
    return object;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array(Tree::array());
    for (const Json& item : items) {
        array.Push(item);
    }
    return array;
}

Json Json::Parse(std::string_view text, std::string_view source) {
    Json json(ParseTree(text, source, false));
    json._document->source = source;
    return json;
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return {};
    }
}

Json Json::Load(std::string_view name) {
    // Builders ask for many members of the same few small files, so those stay parsed.
    constexpr size_t kLargestKept = 32 * 1024;
    static std::map<std::filesystem::path, Json> kept;

    const auto [file, member] = Assets::Split(name);
    const std::filesystem::path path = Assets::PathOf(file, ".json");
    Json json;
    // A kept file is not read again, so later changes to it on disk go unseen. Handing out the
    // kept document is harmless to it, because the map's own handle makes Own copy before any
    // change.
    if (const auto found = kept.find(path); found != kept.end()) {
        json = found->second;
    } else {
        // Errors name the file, as its author knows it.
        const std::string source = fmt::format("{}.json", file);
        const std::string text = Assets::Read(file, ".json");
        json = Json(ParseTree(text, source, true));
        json._document->source = source;
        if (text.size() <= kLargestKept) kept.emplace(path, json);
    }
    // "tools#comb" gives the member "comb" of tools.json; "tools" and "tools#" give the whole
    // file.
    if (member.empty()) return json;
    if (!json.Has(member)) throw AssetError(fmt::format("The asset {} is missing", name));
    return json[member];
}

std::string Json::Dump(int indent) const {
    // With `replace`, invalid UTF-8 in a string is written as U+FFFD, where the library would
    // otherwise throw.
    return Value().dump(indent, ' ', false, Tree::error_handler_t::replace);
}

bool Json::IsNull() const {
    return Value().is_null();
}

bool Json::IsBool() const {
    return Value().is_boolean();
}

bool Json::IsNumber() const {
    return Value().is_number();
}

bool Json::IsInteger() const {
    // Goes by how the number is stored: 3.0 is no integer here, though Int still reads it as 3.
    return Value().is_number_integer();
}

bool Json::IsString() const {
    return Value().is_string();
}

bool Json::IsArray() const {
    return Value().is_array();
}

bool Json::IsObject() const {
    return Value().is_object();
}

Json Json::operator[](std::string_view key) const {
    const auto found = Value().find(key);
    if (found != Value().end()) return Child(&*found);
    // The handle stays at the last value that exists and collects the absent keys. In {"a": {}},
    // asking for "a", "b" and "c" in turn leaves it at "a" with "/b/c", and a getter then reports
    // "/a/b/c is missing".
    Json missing = Child(_value);
    missing._missingKey = fmt::format("{}/{}", _missingKey, key);
    return missing;
}

Json Json::operator[](size_t index) const {
    if (IsArray() && index < Size()) return Child(&Value()[index]);
    Json missing = Child(_value);
    missing._missingKey = fmt::format("{}/{}", _missingKey, index);
    return missing;
}

bool Json::Has(std::string_view key) const {
    return Value().contains(key);
}

size_t Json::Size() const {
    return Value().is_structured() ? Value().size() : 0;
}

std::vector<Json> Json::Items() const {
    // A missing list is null too, so it reads as empty rather than as an error.
    if (IsNull()) return {};
    if (!IsArray()) Fail("is no list");
    std::vector<Json> items;
    items.reserve(Size());
    for (const Tree& item : Value()) {
        items.push_back(Child(&item));
    }
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (IsNull()) return {};
    if (!IsObject()) Fail("is no object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : Value().items()) {
        members.emplace_back(member.key(), Child(&member.value()));
    }
    return members;
}

bool Json::Bool() const {
    if (!IsBool()) Fail("is neither true nor false");
    return Value().get<bool>();
}

int Json::Int() const {
    const int64_t value = Int64();
    if (!std::in_range<int>(value)) Fail("is out of range");
    return int(value);
}

int64_t Json::Int64() const {
    constexpr double kLimit = 9223372036854775808.0;
    const double value = Double();
    // Integers that fit are read directly, because a double is exact only up to 2^53:
    // 9007199254740993 would lose its last digit. Others go on to the range test, where an
    // unsigned value of 2^63 or more fails.
    if (IsInteger() && (!Value().is_number_unsigned() || std::in_range<int64_t>(Value().get<uint64_t>()))) {
        return Value().get<int64_t>();
    }
    // Written as a negation so that NaN fails too. What passes is cut towards zero, so 2.9 gives
    // 2.
    if (!(std::abs(value) < kLimit)) Fail("is out of range");
    return int64_t(value);
}

float Json::Float() const {
    return float(Double());
}

double Json::Double() const {
    if (!IsNumber()) Fail("is no number");
    return Value().get<double>();
}

std::string Json::String() const {
    if (!IsString()) Fail("is no string");
    return Value().get<std::string>();
}

Vec2 Json::AsVec2() const {
    return ReadVector<Vec2>(*this);
}

Vec3 Json::AsVec3() const {
    return ReadVector<Vec3>(*this);
}

Vec4 Json::AsVec4() const {
    return ReadVector<Vec4>(*this);
}

Color Json::AsColor() const {
    if (IsArray()) return {(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float(), (*this)[3].Float(1.0f)};
    const std::optional<Color> color = Color::Parse(String());
    if (!color) Fail("is no colour");
    return *color;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsNull() && !IsObject()) Fail("is no object");
    // Taken before Own. In json.Set("copy", json) the argument shares this document; Take moves it
    // to a copy and lets go of this one, which can then be changed in place.
    Tree member = value.Take();
    Tree& object = Own();
    if (object.is_null()) object = Tree::object();
    // Only a new key needs room. The members may move in memory here, which is allowed because Own
    // has made sure that no other handle points at them.
    if (!object.contains(key)) MakeRoomForMember(object.get_ref<Tree::object_t&>());
    object[std::string(key)] = std::move(member);
    return *this;
}

Json& Json::Push(Json value) {
    if (!IsNull() && !IsArray()) Fail("is no list");
    Tree item = value.Take();
    Own().push_back(std::move(item));
    return *this;
}

void Json::Erase(std::string_view key) {
    // Testing first spares a shared document the copy when there is nothing to erase.
    if (Has(key)) Own().erase(std::string(key));
}

void Json::Fail(std::string_view problem) const {
    std::string path;
    // A missing value is searched for by its last existing ancestor, and the absent keys are added
    // after that path.
    if (_document) FindPath(_document->root, _value, path);
    const std::string source = _document && !_document->source.empty() ? _document->source : "JSON";
    throw JsonError(fmt::format("{}: {}{} {}", source, path.empty() && _missingKey.empty() ? "the top" : path,
                                _missingKey, _missingKey.empty() ? problem : "is missing"));
}

bool Json::operator==(const Json& other) const {
    return Value() == other.Value();
}

const Tree& Json::Value() const {
    static const Tree null;
    // An empty handle and a missing value both read as one shared null, so the two also compare
    // equal.
    return _document && _missingKey.empty() ? *_value : null;
}

Json Json::Child(const Tree* value) const {
    Json child;
    // Sharing the document keeps the child's target alive after the parent handle is gone.
    child._document = _document;
    child._value = value;
    return child;
}

// Copies the value out of its document unless nobody else can see that.
Tree& Json::Own() {
    // A child is never alone in this sense, even when it holds the last reference, so
    // json["a"].Set("b", 1) changes a copy and leaves `json` as it was. A missing value becomes a
    // fresh null, which Set and Push turn into an object or a list.
    const bool alone = _document.use_count() == 1 && _value == &_document->root && _missingKey.empty();
    if (!alone) *this = Json(Tree(Value()));
    return _document->root;
}

Tree Json::Take() {
    // Moves the tree out without a copy when nobody shares it. The handle's own value is spent
    // afterwards.
    return std::move(Own());
}
