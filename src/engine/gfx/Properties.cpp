/*
 * Keeps uniform values as a flat list of name and value pairs, searched from the front, with one
 * entry per name because Set overwrites before it appends; the typed getters read through Find,
 * and give a default value both for an absent name and for one that holds another type.
 */
#include "engine/gfx/Properties.h"

#include "engine/gfx/Texture.h"

namespace {

template <class T>
T ValueOr(const Properties::Value* value) {
    // std::get_if accepts null, so what Find returns needs no check first.
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : T();
}

}  // namespace

Properties& Properties::Globals() {
    static Properties globals;
    return globals;
}

void Properties::Set(Name name, Value value) {
    for (auto& [key, old] : _values) {
        if (key != name) continue;
        old = std::move(value);
        return;
    }
    _values.emplace_back(name, std::move(value));
}

void Properties::Unset(Name name) {
    std::erase_if(_values, [name](const auto& entry) { return entry.first == name; });
}

// The pointer leads into _values, so adding or removing an entry can leave it dangling.
const Properties::Value* Properties::Find(Name name) const {
    for (const auto& [key, value] : _values) {
        if (key == name) return &value;
    }
    return nullptr;
}

void Properties::PrefetchTextures() const {
    for (const auto& [key, value] : _values) {
        const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value);
        if (texture && *texture) (*texture)->Prefetch();
    }
}

float Properties::GetFloat(Name name) const {
    return ValueOr<float>(Find(name));
}

Vec4 Properties::GetVector(Name name) const {
    return ValueOr<Vec4>(Find(name));
}

Color Properties::GetColor(Name name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

std::shared_ptr<Texture> Properties::GetTexture(Name name) const {
    return ValueOr<std::shared_ptr<Texture>>(Find(name));
}
