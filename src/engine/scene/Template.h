#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

// Runs `build` as a builder: the components that it adds are created, in the order they were added, only when it has
// returned, so it can fill their fields first. A builder inside another waits for the outer one.
void Build(const std::function<void()>& build);

// A recipe for a node and all below it: a function that fills a new node and returns its T (a component, or the node
// itself). Copies compare equal, so a template can serve as a key.
template <class T>
class Template {
public:
    Template() = default;
    Template(std::string name, std::function<T&(Node&)> build)
        : _recipe(std::make_shared<Recipe>(std::move(name), std::move(build))) {}

    explicit operator bool() const { return _recipe != nullptr; }
    bool operator==(const Template&) const = default;
    [[nodiscard]] const std::string& GetName() const { return _recipe->name; }

    // Creation callbacks have run when these return; starts come later.
    T& Instantiate(Node* parent = nullptr) const {
        return Make(parent, [](Node&) {});
    }
    T& Instantiate(const Vec3& worldPosition, const Quat& worldRotation, Node* parent = nullptr) const {
        return Make(parent, [&](Node& node) {
            node.SetPosition(worldPosition);
            node.SetRotation(worldRotation);
        });
    }

private:
    struct Recipe {
        Recipe(std::string n, std::function<T&(Node&)> b) : name(std::move(n)), build(std::move(b)) {}
        std::string name;
        std::function<T&(Node&)> build;
    };

    template <class Place>
    T& Make(Node* parent, Place place) const {
        if (!_recipe) ThrowEmptyRef(__PRETTY_FUNCTION__);
        T* made = nullptr;
        Build([&] {
            Node& node = Node::Create(_recipe->name);
            node.SetParent(parent, Node::Keep::LocalPose);
            made = &_recipe->build(node);
            place(node);
        });
        return *made;
    }

    std::shared_ptr<const Recipe> _recipe;
};
