#pragma once

#include "engine/ui/ScrollView.h"

// A scroll view inside another, to which it hands the drags that run across its own axis.
class NestedScrollRect : public Ui::ScrollView {
public:
    void OnBeginDrag(const Ui::Pointer& pointer) override;
    void OnDrag(const Ui::Pointer& pointer) override;
    void OnEndDrag(const Ui::Pointer& pointer) override;

    bool propagateEvents = true;

protected:
    void OnStart() override;

    bool _isDragging = false;  // its own content

private:
    Ref<Ui::ScrollView> _parentRect;
    bool _propagateEventThisDrag = false;
};

// For components on the children of a SnapToChildScrollRect.
class ISnapToChildEvents {
public:
    virtual void ScrollStart() = 0;
    virtual void SnapToBegin() = 0;
    virtual void SnapToEnd() = 0;

protected:
    ~ISnapToChildEvents() = default;
};

// Comes to rest on one of its content's children. It scrolls along one axis only.
class SnapToChildScrollRect : public NestedScrollRect {
public:
    enum class AlignMode { Left, Middle, Right };  // top, middle and bottom in a vertical view

    // Does nothing unless it is a child of the content.
    void SnapTo(Ui::Box& rect, bool animate);
    void SnapToChild(Ui::Box* newSnapTo, bool animate);
    [[nodiscard]] Ui::Box* snapToChild() const { return _snapToChild; }

    void OnBeginDrag(const Ui::Pointer& pointer) override;
    void OnEndDrag(const Ui::Pointer& pointer) override;

    AlignMode alignMode = AlignMode::Left;
    float velocityThreshold = 100.0f;  // it coasts until it is slower than this

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    // How far the content is scrolled, rightwards and downwards, when this child is aligned.
    [[nodiscard]] Vec2 ScrollOf(const Ui::Box& child) const;
    [[nodiscard]] Vec2 SnapPosition(const Ui::Box& child) const;
    void SnapToNextChild();

    Vec2 _currentVelocity;
    Ref<Ui::Box> _snapToChild;
    bool _animate = true;
};
