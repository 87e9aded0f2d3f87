/*
 * Adapts the events of the keypad view for callers, either as three callbacks or as a task. Both
 * wrappers subscribe once in their constructors, and both treat OnHidden as the end of a showing.
 */
#include "services/gates/ParentalLockWrappers.h"

#include "services/gates/ParentalLockView.h"

namespace Vosk::UI {

ParentalLockCallbackWrapper::ParentalLockCallbackWrapper(ParentalLockView& parentalLock)
    : _parentalLock(&parentalLock) {
    parentalLock.OnSuccess.Add(this, &ParentalLockCallbackWrapper::HandleSuccess);
    parentalLock.OnCancel.Add(this, &ParentalLockCallbackWrapper::HandleCancel);
    parentalLock.OnHidden.Add(this, &ParentalLockCallbackWrapper::HandleHidden);
}

// If the gate is already up, the new callbacks replace the earlier ones, which then never run.
void ParentalLockCallbackWrapper::ShowParentalLock(Delegate<> onSuccess, Delegate<> onCancel, Delegate<> onHidden) {
    _onSuccessCallback = std::move(onSuccess);
    _onCancelCallback = std::move(onCancel);
    _onHiddenCallback = std::move(onHidden);
    _parentalLock->Show();
}

void ParentalLockCallbackWrapper::HandleSuccess() {
    _onCancelCallback = nullptr;
    // Emptied before it runs, so a callback that shows the gate again does not lose the callbacks
    // it has just set.
    std::exchange(_onSuccessCallback, nullptr)();
}

void ParentalLockCallbackWrapper::HandleCancel() {
    _onSuccessCallback = nullptr;
    std::exchange(_onCancelCallback, nullptr)();
}

void ParentalLockCallbackWrapper::HandleHidden() {
    std::exchange(_onHiddenCallback, nullptr)();
}

ParentalLockAsyncWrapper::ParentalLockAsyncWrapper(ParentalLockView& view) : _view(&view) {
    view.OnSuccess.Add(this, [this] { _success = true; });
    view.OnCancel.Add(this, [this] { _success = false; });
    view.OnHidden.Add(this, &ParentalLockAsyncWrapper::HandleHidden);
}

Task<> ParentalLockAsyncWrapper::CheckParentalLock() {
    // A second check shares the first one's answer, which would otherwise never come.
    if (!_awaiter) _awaiter.emplace();
    // A check made while a passed gate is still leaving brings it back, and both callers then wait
    // for the new answer.
    _success = false;
    _view->Show();
    return _awaiter->GetTask();
}

void ParentalLockAsyncWrapper::HandleHidden() {
    // Taken out first, so a check started by the waiting code gets a fresh awaiter, and a repeated
    // OnHidden finds none.
    const std::optional<TaskSource<>> awaiter = std::exchange(_awaiter, std::nullopt);
    if (!awaiter) return;
    if (_success) {
        awaiter->Complete();
    } else {
        awaiter->Fail(std::make_exception_ptr(ParentalLockFailedException()));
    }
}

}  // namespace Vosk::UI
