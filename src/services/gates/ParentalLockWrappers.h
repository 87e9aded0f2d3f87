#pragma once

#include <optional>
#include <stdexcept>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/task/Task.h"

namespace Vosk::UI {

class ParentalLockView;

// Shows the keypad gate with callbacks, each of which runs at most once for a showing.
class ParentalLockCallbackWrapper : public Tracked {
public:
    explicit ParentalLockCallbackWrapper(ParentalLockView& parentalLock);
    ParentalLockCallbackWrapper(const ParentalLockCallbackWrapper&) = delete;

    void ShowParentalLock(Delegate<> onSuccess, Delegate<> onCancel, Delegate<> onHidden);

private:
    void HandleSuccess();
    void HandleCancel();
    void HandleHidden();

    Ref<ParentalLockView> _parentalLock;
    Delegate<> _onSuccessCallback;
    Delegate<> _onCancelCallback;
    Delegate<> _onHiddenCallback;
};

// Shows the keypad gate as something to await.
class ParentalLockAsyncWrapper : public Tracked {
public:
    struct ParentalLockFailedException : std::runtime_error {
        ParentalLockFailedException() : std::runtime_error("The parental lock was not passed") {}
    };

    explicit ParentalLockAsyncWrapper(ParentalLockView& view);
    ParentalLockAsyncWrapper(const ParentalLockAsyncWrapper&) = delete;

    // Ends when the gate has gone, and throws ParentalLockFailedException unless it was passed.
    Task<> CheckParentalLock();

private:
    void HandleHidden();

    Ref<ParentalLockView> _view;
    std::optional<TaskSource<>> _awaiter;
    bool _success = false;
};

}  // namespace Vosk::UI
