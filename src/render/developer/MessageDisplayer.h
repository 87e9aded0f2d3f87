#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

// The developers' short messages at the bottom of the screen. The first one made outlives the scenes, and any other
// removes its own node.
class MessageDisplayer : public Component {
public:
    struct Message {
        std::string message;
        float endTime = 0.0f;  // in real seconds; never, from the largest float up
        int id = 0;
    };

    static MessageDisplayer* Instance() { return _instance; }

    // Returns the message's id, by which a later call can rewrite it.
    int DisplayMessage(std::string message, float time, int id = -1);
    [[nodiscard]] const std::vector<Message>& Messages() const { return activeMessages; }

    void Init();
    void Show(bool show);
    void Toggle();
    void StartChecker();
    void StopChecker();

    Rect startRect{10, 10, 20, 20};  // its height is that of a line
    float frequency = 0.5f;          // seconds between looks for expired messages
    int maxNumberOfMessages = 10;

protected:
    void OnCreate() override { Init(); }
    void OnEnable() override { StartChecker(); }
    void OnDisable() override { StopChecker(); }

private:
    void MakeRoom(int keptId);
    Task<> RemoveExpired();
    void OnGUI() const;

    static inline Ref<MessageDisplayer> _instance;
    Task<> checkerCoroutine;
    bool inited = false;
    std::vector<Message> activeMessages;  // oldest first
    int messageCounter = 0;
};
