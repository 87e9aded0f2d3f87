#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/base/Ref.h"

// Something to call. Two delegates are equal when they name the same method of the same object, or the same plain
// function; a lambda equals nothing. One that belongs to a Tracked object goes quiet when the object is gone.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<F, Delegate>) Delegate(F function) : _call(function) {
        if constexpr (std::is_pointer_v<F>) Identify(function);
    }

    // `what` is a method of `object`, or a lambda that lives as long as `object` does.
    template <class T, class F>
    Delegate(T* object, F what) : _object(object) {
        if constexpr (std::is_base_of_v<Tracked, T>) _life = object->Life();
        if constexpr (std::is_member_function_pointer_v<F>) {
            _call = [object, what](Args... args) { (object->*what)(args...); };
            Identify(what);
        } else {
            _call = std::move(what);
        }
    }

    explicit operator bool() const { return _call && (!_life.Bound() || _life.Alive()); }
    // Does nothing when empty.
    void operator()(Args... args) const {
        if (*this) _call(args...);
    }
    bool operator==(const Delegate& other) const {
        return _identity != Identity{} && _identity == other._identity && _object == other._object &&
               _life == other._life;
    }

private:
    using Identity = std::array<uintptr_t, 2>;

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(Identity));
        std::memcpy(_identity.data(), &pointer, sizeof(pointer));
    }

    std::function<void(Args...)> _call;
    const void* _object = nullptr;
    Lifetime _life;
    Identity _identity{};
};

// A list of delegates, called in the order they were added. Changes made during a call count from the next one.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        std::erase_if(_handlers, [](const Handler& old) { return !old; });
        _handlers.push_back(std::move(handler));
    }
    template <class T, class F>
    void Add(T* object, F what) {
        Add(Handler(object, std::move(what)));
    }

    // Removes the last equal handler, if there is one.
    void Remove(const Handler& handler) {
        const auto found = std::find(_handlers.rbegin(), _handlers.rend(), handler);
        if (found != _handlers.rend()) _handlers.erase(std::next(found).base());
    }
    template <class T, class F>
    void Remove(T* object, F method) {
        Remove(Handler(object, method));
    }

    void Clear() { _handlers.clear(); }
    [[nodiscard]] bool Contains(const Handler& handler) const { return std::ranges::count(_handlers, handler) > 0; }
    [[nodiscard]] bool Empty() const {
        return std::ranges::none_of(_handlers, [](const Handler& handler) { return bool(handler); });
    }

    void operator()(Args... args) const {
        if (_handlers.empty()) return;
        for (const Handler& handler : std::vector(_handlers)) {
            handler(args...);
        }
    }

private:
    std::vector<Handler> _handlers;
};
