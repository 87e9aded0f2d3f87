#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Tells whether one particular object still exists. Cheap to copy, and safe to keep for ever.
class Lifetime {
public:
    [[nodiscard]] bool Alive() const { return _cell && *_cell == _generation; }
    // False for a lifetime that was never tied to an object.
    [[nodiscard]] bool Bound() const { return _cell != nullptr; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    uint32_t* _cell = nullptr;
    uint32_t _generation = 0;
};

// Base of whatever a Ref can point at. Its member coroutines are dropped, and its event handlers skipped, once it is
// gone. Make and destroy these on the main thread. A copy is a new object.
class Tracked {
public:
    [[nodiscard]] const Lifetime& Life() const { return _life; }

protected:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Expire(); }

    // Ends the lifetime ahead of the destructor.
    void Expire();

private:
    Lifetime _life;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

// A pointer that reads as null once its object is destroyed. It owns nothing, and T may be incomplete wherever the
// Ref is only held or tested. Following an empty one throws: the engine logs that and goes on with the next callback.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _life(object ? object->Life() : Lifetime()) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    [[nodiscard]] T* Get() const { return _life.Alive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.Alive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return _object;
    }

private:
    T* _object = nullptr;
    Lifetime _life;
};
