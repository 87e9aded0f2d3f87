#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/task/Wait.h"

// One count on an asset that is being loaded or is loaded. Copies are the same count.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;

    // False when empty or released.
    [[nodiscard]] bool Valid() const { return _load && !_load->released; }
    // Ends when the load has, and never throws: a failed load is logged. Releasing does not disturb its waiters.
    [[nodiscard]] Task<> Loaded() const { return _load ? _load->task : Task<>(); }
    // Null while loading, after a failure, and once released.
    [[nodiscard]] std::shared_ptr<T> Get() const { return _load ? _load->asset : nullptr; }

    void Release() {
        if (!_load) return;
        _load->released = true;
        _load->asset.reset();
        _load.reset();
    }
    bool operator==(const AssetHandle&) const = default;

private:
    template <class>
    friend class AssetRef;

    struct Load {
        std::shared_ptr<T> asset;
        Task<> task;
        bool released = false;
    };
    std::shared_ptr<Load> _load;
};

// Calls `load` in the next frame, and logs its failure under `key`.
Task<> LoadNextFrame(std::string key, std::function<void()> load);

// Points at an asset without loading it. A builder gives it a key and the way to make it; every handle with that key
// then shares one T.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string key, std::function<std::shared_ptr<T>()> make)
        : _key(std::move(key)), _make(std::move(make)) {}
    // For the kinds that have a static Load.
    static AssetRef Named(std::string name) {
        return AssetRef(name, [name] { return T::Load(name); });
    }

    explicit operator bool() const { return _make != nullptr; }
    [[nodiscard]] const std::string& Key() const { return _key; }

    // Throws AssetError.
    [[nodiscard]] std::shared_ptr<T> Load() const {
        if (!_make) throw AssetError("An empty asset reference was loaded");
        return Assets::Shared<T>(_key, _make);
    }
    [[nodiscard]] AssetHandle<T> LoadAsync() const {
        AssetHandle<T> handle;
        handle._load = std::make_shared<typename AssetHandle<T>::Load>();
        handle._load->task = LoadNextFrame(_key, [self = *this, weak = std::weak_ptr(handle._load)] {
            const auto load = weak.lock();
            if (load && !load->released) load->asset = self.Load();
        });
        return handle;
    }

private:
    std::string _key;
    std::function<std::shared_ptr<T>()> _make;
};
