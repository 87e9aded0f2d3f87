// Where the item menu's frame and entries are. Entries are placed from the frame's top left corner, with columns
// running towards -x and rows towards -y.
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"
#include "salon/tools/ToolGUI.h"

namespace {

constexpr float kArrowDrop = 0.06f;
constexpr float kViewMargin = 0.25f;
constexpr float kDragOffsetDecay = 8.0f;
// Neighbours lie at different depths, so that they overlap in a steady order.
constexpr int kDepthSteps = 4;
constexpr float kDepthStep = 0.001f;
// Section backgrounds reach past the frame, and the outer ones far enough to cover an overscroll.
constexpr float kBackgroundBleed = 0.2f;
constexpr float kOuterBackgroundBleed = 1.0f;

}  // namespace

// One walk over the entries of all sections. The first four fields stay fixed during it; the
// others carry on from section to section, so the sections have to be placed in order.
struct GenericMenuSystemUI::LayoutPass {
    Vec3 origin;     // of the grid, scrolled
    Vec3 basePoint;  // where the entries fly out from
    float flyOut = 0.0f;
    const GenericMenuSystemObject* pressed = nullptr;

    int slot = 0;
    // The first slot opens a column, which makes this 0.
    int column = -1;
    // The lowest x and the lowest y of the entries so far, each on its own; the scroll limits come
    // from it.
    Vec2 farthest{};
};

void GenericMenuSystemUI::FollowIcon() {
    if (!_currentToolGUI) return;
    _basePosition = _currentToolGUI->GetNode().Position() + _settings->basePositionOffset + globalBasePositionOffset;
    baseTransform->SetPosition(_basePosition);
}

// Once the menu is closing the target stays as it was, so the frame shrinks from where it stood.
void GenericMenuSystemUI::SetBackgroundPositionTargets() {
    if (!_isOpen) return;
    FollowIcon();

    const Vec2 cells(_settings->frameSizeColumns - 1, _settings->frameSizeRows - 1);
    // There is one gap fewer than cells: 4 columns 0.5 apart with a padding of 0.6 make a width of
    // 2.1.
    const Vec2 size = _settings->contentSpacing * cells + _settings->padding;
    const float depth = _camera->GetNode().Position().z - _basePosition.z;
    const float screenLeft = _camera->ViewportToWorld({screenMargin, 0.5f, depth}).x;
    const float screenRight = _camera->ViewportToWorld({1.0f - screenMargin, 0.5f, depth}).x;

    const float centredLeft = _basePosition.x + size.x / 2;
    // Screen left has the larger x. On a screen from 3 to -3, a frame 4 wide centred at 2 would
    // start at 4 and is moved to 3. The right edge wins when the frame is too wide: at a width of
    // 7 it starts at 4, is drawn from 3, and the 1 cut off becomes the squeeze.
    const float left = std::max(std::min(centredLeft, screenLeft), screenRight + size.x);
    _frameRepositionDeltaX = left - centredLeft;
    _frameScreenSqueezeX = std::max(0.0f, left - screenLeft);
    _frameTarget = {std::min(left, screenLeft), left - size.x, _basePosition.y + size.y, _basePosition.y};
    LerpBackgroundPositions();
}

// The frame's share of its full size on each axis: 0 is a point at the icon, 1 the target. The
// closing curve is read from its start as _currentOpenT falls, at 0.25 when that is 0.75.
Vec2 GenericMenuSystemUI::Spread() const {
    return _isOpen ? openCurve.Evaluate(_currentOpenT) : closeCurve.Evaluate(1.0f - _currentOpenT);
}

void GenericMenuSystemUI::LerpBackgroundPositions() {
    const float scale =
        _isOpen ? baseScaleOpenCurve.Evaluate(_currentOpenT) : baseScaleCloseCurve.Evaluate(1.0f - _currentOpenT);
    baseTransform->SetLocalScale(scale);
    arrowTransform->SetPosition(_basePosition - kUp * (kArrowDrop * scale));

    // Unclamped, so a curve that goes above 1 makes the frame overshoot its target.
    const Vec2 spread = Spread();
    PlaceCorners({LerpUnclamped(_basePosition.x, _frameTarget.left, spread.x),
                  LerpUnclamped(_basePosition.x, _frameTarget.right, spread.x),
                  LerpUnclamped(_basePosition.y, _frameTarget.top, spread.y),
                  LerpUnclamped(_basePosition.y, _frameTarget.bottom, spread.y)});
}

void GenericMenuSystemUI::SetBackgroundPositionsImmediately() {
    PlaceCorners(_frameTarget);
}

void GenericMenuSystemUI::PlaceCorners(const Edges& edges) {
    backgroundTopLeft->SetPosition({edges.left, edges.top, _basePosition.z});
    backgroundTopRight->SetPosition({edges.right, edges.top, _basePosition.z});
    backgroundBottomLeft->SetPosition({edges.left, edges.bottom, _basePosition.z});
    backgroundBottomRight->SetPosition({edges.right, edges.bottom, _basePosition.z});
}

bool GenericMenuSystemUI::ShowingOnGMS(const Vec3& targetPosition) const {
    const float width = std::abs(_frameTarget.left - _frameTarget.right);
    const float height = std::abs(_frameTarget.top - _frameTarget.bottom);
    return targetPosition.x < kViewMargin && targetPosition.x > -(width + kViewMargin) &&
           targetPosition.y < kViewMargin && targetPosition.y > -(height + kViewMargin);
}

void GenericMenuSystemUI::PositionContentInGrid() {
    if (_sectionInstances.empty()) return;

    const Vec2 scroll = _scroller.Position();
    // The grid starts out displaced by as much as the screen's edge moved the frame, and loses
    // this as the frame spreads.
    const float frameShift = LerpUnclamped(_frameRepositionDeltaX, 0.0f, Spread().x);
    const float inset = _settings->padding / 2;
    // An entry counts as pressed only while the finger is still over the one that it touched; when
    // the finger slides off, the entry shrinks back.
    LayoutPass pass{
        .origin = contentObjectOffset + _settings->contentOffset +
                  Vec3(scroll.x + frameShift - inset, -scroll.y - inset, 0.0f),
        .basePoint = backgroundTopLeft->PointToLocal(_basePosition),
        .flyOut = contentOpenCloseCurve.Evaluate(_currentOpenT),
        .pressed = _touch && _touchedObject == TouchToContentObject(*_touch) ? _touchedObject : nullptr,
    };
    for (int section = 0; section < std::ssize(_sectionInstances); ++section) {
        PositionSection(pass, section);
    }
    PositionDivider();

    const Vec2 cells(_settings->frameSizeColumns - 1, _settings->frameSizeRows - 1);
    // Needs the farthest entry, so it follows the loop. With 3 rows in view 0.5 apart, a fifth row
    // at -2 and a scroll padding of 0.1, y is 1 - 2 - 0.1 = -1.1, the lowest scroll. The limit on
    // x is positive and also makes room for what the screen cut off.
    const Vec2 spare = _settings->contentSpacing * cells + pass.farthest - _settings->scrollPadding;
    _scroller.maxScrollLength = {std::max(0.0f, _frameScreenSqueezeX - spare.x), std::min(0.0f, spare.y)};
    // One clock for all icons; tutorialIconCurveSpeed is the seconds that a pulse takes, so a
    // larger value is slower.
    _tutorialIconT = Repeat(_tutorialIconT + Time::Delta() / tutorialIconCurveSpeed, 1.0f);
}

void GenericMenuSystemUI::PositionSection(LayoutPass& pass, int sectionIndex) {
    const GenericMenuSystemSectionInstance& section = _sectionInstances[size_t(sectionIndex)];
    const bool horizontal = _settings->scrollType == ItemSelectionScrollType::Horizontal;
    const int line = horizontal ? _settings->contentMaxRows : _settings->contentMaxColumns;
    const Vec2 gap = _settings->sectionDistance * (horizontal ? Vec2(1, 0) : Vec2(0, 1)) * float(sectionIndex);
    // Rounds up so that each section starts on a fresh line: with lines of 3, slot 4 becomes 6.
    pass.slot = (pass.slot + line - 1) / line * line;

    Bounds shown;
    for (GenericMenuSystemObject* entry : section.sectionObjects) {
        const Vec2 gridPosition = NextGridPosition(pass, section.slotsPerItem) - gap;
        pass.farthest = glm::min(pass.farthest, gridPosition);
        PositionEntry(pass, *entry, gridPosition);
        // Moves on only after the entry is placed, which takes its depth and the phase of its icon
        // from the slot.
        pass.slot += section.slotsPerItem;

        // Starting at the first entry keeps the origin out of the bounds.
        if (entry == section.sectionObjects.front()) shown.center = entry->GetNode().LocalPosition();
        shown.Include(entry->GetNode().LocalPosition());
    }
    if (section.background) PositionSectionBackground(sectionIndex, shown);
}

// An entry that takes several slots lies at their centre.
Vec2 GenericMenuSystemUI::NextGridPosition(LayoutPass& pass, int slots) const {
    const int rows = _settings->contentMaxRows;
    const int columns = _settings->contentMaxColumns;
    // Fills column by column in a horizontal menu of several rows, otherwise row by row.
    const bool byColumns = _settings->scrollType == ItemSelectionScrollType::Horizontal && _settings->frameSizeRows > 1;

    Vec2 cells;
    for (int slot = pass.slot; slot < pass.slot + slots; ++slot) {
        if (byColumns && slot % rows == 0) ++pass.column;
        cells += byColumns ? Vec2(pass.column, slot % rows) : Vec2(slot % columns, slot / columns % rows);
    }
    // The mean of the cells taken, so `slots` must not be 0. With 2 rows, an entry on slots 2 and
    // 3 has cells (1, 0) and (1, 1) and lies at (1, 0.5), times the spacing.
    return -_settings->contentSpacing * cells / float(slots);
}

void GenericMenuSystemUI::PositionEntry(const LayoutPass& pass, GenericMenuSystemObject& entry, Vec2 gridPosition) {
    // Comes before the target, because it also lets the drag offset fade.
    const float selection = StepSelection(entry, &entry == pass.pressed);
    const Vec3 target =
        pass.origin + Vec3(gridPosition + entry.dragOffset, float(pass.slot % kDepthSteps) * kDepthStep);
    entry.GetNode().SetLocalPosition(Lerp(pass.basePoint, target, pass.flyOut));
    // Judged by where the entry will rest, so one still flying out already counts as showing.
    entry.OnOpenUpdate(ShowingOnGMS(target));
    entry.GetNode().SetLocalScale(StepAppearing(entry) * selection);
    // Follows the entry's scaling, which the icon has to cancel out.
    PulseTutorialIcon(entry, pass.slot);
}

// Moves the entry's time between 0 and 1 and returns its scale: half grown with a selectionScale
// of 1.2 gives 1.1. The ends skip the curves, so a resting entry is exactly at 1 or at
// selectionScale.
float GenericMenuSystemUI::StepSelection(GenericMenuSystemObject& entry, bool pressed) const {
    float& time = entry.selectAnimationTime;
    float grown = 0.0f;
    if (pressed) {
        time = std::min(1.0f, time + Time::Delta() / _settings->selectionTime);
        grown = time < 1.0f ? _settings->selectionCurve.Evaluate(time) : 1.0f;
    } else {
        if (time > 0.0f) time = std::max(0.0f, time - Time::Delta() / _settings->unselectionTime);
        grown = time > 0.0f ? _settings->unselectionCurve.Evaluate(1.0f - time) : 0.0f;
        // At 60 frames a second each frame takes off 8/60 of what is left, about 13 percent.
        entry.dragOffset = Lerp(entry.dragOffset, Vec2(), Time::Delta() * kDragOffsetDecay);
    }
    return LerpUnclamped(1.0f, _settings->selectionScale, grown);
}

Vec3 GenericMenuSystemUI::StepAppearing(GenericMenuSystemObject& entry) const {
    Vec3 scale = entry.isBeingDraggedOut ? Vec3() : entry.initScale();
    float& time = entry.appearAnimationTime;
    // A negative time means that no appearing is under way. It runs from 0 to 1, stretches the
    // width alone, and is set back to -1 once past the end.
    if (time < 0.0f) return scale;

    time += Time::Delta() / contentAppearCurve.Duration();
    scale.x *= contentAppearCurve.Evaluate(time);
    if (time > 1.0f) time = -1.0f;
    return scale;
}

// The icon keeps its size in the world, whatever the entry's.
void GenericMenuSystemUI::PulseTutorialIcon(const GenericMenuSystemObject& entry, int slot) const {
    Node& icon = *entry.tutorialIcon;
    if (!icon.ActiveInHierarchy()) return;

    // The slot shifts the phase, so neighbours can pulse in turn: with the clock at 0.9 and 4
    // sections, slot 1 is at 1.15, which wraps to 0.15.
    const float phase = Repeat(_tutorialIconT + float(slot) / float(_sectionInstances.size()), 1.0f);
    icon.SetRotation({});
    // At a local scale of 1 the world scale is that of the nodes above alone, which the division
    // then cancels.
    icon.SetLocalScale(1.0f);
    const Vec2 scale = _settings->tutorialIconScale * tutorialIconCurve.Evaluate(phase) / Vec2(icon.WorldScale());
    // An entry being dragged out has a scale of zero, and dividing by it gives no finite number;
    // the icon then keeps its local scale of 1.
    if (std::isfinite(scale.x) && std::isfinite(scale.y)) icon.SetLocalScale({scale, 0.0f});
}

void GenericMenuSystemUI::PositionSectionBackground(int sectionIndex, const Bounds& entries) const {
    const int along = _settings->scrollType == ItemSelectionScrollType::Horizontal ? 0 : 1;
    // Each alignment setting takes away its share of a distance: with a spacing of 0.5, a section
    // distance of 0.4 and both settings at 0.5, the margin is 0.25 + 0.2 before the extra.
    const float margin =
        _settings->contentSpacing[along] * (1.0f - _settings->sectionBackgroundAlignmentItemDistance) +
        _settings->sectionDistance[along] * (1.0f - _settings->sectionBackgroundAlignmentSectionDistance) +
        _settings->sectionBackgroundExtraMod;
    const bool first = sectionIndex == 0;
    const bool last = sectionIndex == std::ssize(_sectionInstances) - 1;

    const Node& anchor = *backgroundTopLeft;
    Vec2 high(kBackgroundBleed);
    // Across the scroll direction the background spans the frame as it is now; along it, the next
    // lines put the entries' bounds in its place.
    Vec2 low = Vec2(anchor.PointToLocal(backgroundBottomRight->Position())) - kBackgroundBleed;
    // The grid runs towards the negative, so the first section has its outer side at the high end
    // and the last at the low end.
    high[along] = entries.Max()[along] + margin + (first ? kOuterBackgroundBleed : 0.0f);
    low[along] = entries.Min()[along] - margin - (last ? kOuterBackgroundBleed : 0.0f);

    const float z = contentObjectOffset.z * 0.5f + _settings->contentOffset.z;
    _sectionInstances[size_t(sectionIndex)].background->SetPosWithCorners(
        {anchor.PointToWorld({high.x, high.y, z}), anchor.PointToWorld({low.x, high.y, z}),
         anchor.PointToWorld({low.x, low.y, z}), anchor.PointToWorld({high.x, low.y, z})});
}

void GenericMenuSystemUI::PositionDivider() const {
    if (!horizontalDividerMeshRenderer->Enabled()) return;
    // The midpoint of two opposite corners is the frame's centre, so the divider follows the frame
    // as it opens.
    const Vec3 middle = (backgroundTopRight->Position() + backgroundBottomLeft->Position()) * 0.5f;
    const float lift = contentObjectOffset.z + _settings->contentOffset.z;
    horizontalDividerMeshRenderer->GetNode().SetPosition(middle + kForward * lift);
}
