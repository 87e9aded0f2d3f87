#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

// Things that the game asks for by a well-known name, and that the scene code says how to make. Main thread only.
template <class T>
class Resources {
public:
    using Make = std::function<std::shared_ptr<T>()>;

    // An empty `make` withdraws the name.
    static void Register(const std::string& name, Make make) { Entries()[name] = {std::move(make), {}}; }

    // Null when nothing has that name. Shared for as long as somebody holds it.
    static std::shared_ptr<T> Load(const std::string& name) {
        const auto found = Entries().find(name);
        if (found == Entries().end() || !found->second.make) return nullptr;
        std::shared_ptr<T> made = found->second.made.lock();
        if (!made) found->second.made = made = found->second.make();
        return made;
    }

private:
    struct Entry {
        Make make;
        std::weak_ptr<T> made;
    };
    static std::map<std::string, Entry>& Entries() {
        static std::map<std::string, Entry> entries;
        return entries;
    }
};
