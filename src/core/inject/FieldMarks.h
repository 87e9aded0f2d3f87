#pragma once

#include <tuple>

#include "core/inject/VoskInjector.h"

// A behaviour may list pointer fields that it offers to the injector, or takes from it:
//
//   auto Marks() { return std::tuple(BindAttribute{_camera}, InjectAttribute{_saveSystem}); }
namespace Vosk::Inject {

// The field is bound under its own type, unless `Key` names a base of that.
template <class T, class Key = T>
struct BindAttribute {
    T*& field;
    BindContext bindContext = BindContext::DontUnbind;
};
template <class T, class... Context>
BindAttribute(T*&, Context...) -> BindAttribute<T>;

template <class T>
struct InjectAttribute {
    T*& field;
    bool OverrideValue = false;
};
template <class T, class... Flag>
InjectAttribute(T*&, Flag...) -> InjectAttribute<T>;

class BindAttributeHelper {
public:
    template <class Behaviour>
    static void Bind(Behaviour& behaviour) {
        std::apply([](const auto&... marks) { (Apply(marks), ...); }, behaviour.Marks());
    }

private:
    template <class T, class Key>
    static void Apply(const BindAttribute<T, Key>& mark) {
        if (mark.field) VoskInjector::Bind<Key>(mark.field, mark.bindContext);
    }
    template <class T>
    static void Apply(const InjectAttribute<T>&) {}
};

class InjectAttributeHelper {
public:
    template <class Behaviour>
    static void Inject(Behaviour& behaviour) {
        std::apply([](const auto&... marks) { (Apply(marks), ...); }, behaviour.Marks());
    }

private:
    template <class T>
    static void Apply(const InjectAttribute<T>& mark) {
        if (!mark.field || mark.OverrideValue) mark.field = VoskInjector::Resolve<T>();
    }
    template <class T, class Key>
    static void Apply(const BindAttribute<T, Key>&) {}
};

}  // namespace Vosk::Inject
