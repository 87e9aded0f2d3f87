#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "engine/ui/Forward.h"

// One row of the log viewer.
class LogEntry : public Component {
public:
    void Setup(std::string message, std::shared_ptr<Texture> sprite, bool isError, Ui::Label& sharedStackText,
               std::string_view stack);
    // Selects this row, and shows its stack.
    void SetStackTraceText();
    void Deselect();

    Color errorColor;
    Ui::Graphic* background = nullptr;
    Ui::Picture* image = nullptr;
    Ui::Label* text = nullptr;
    Ui::Graphic* selectionOutline = nullptr;

private:
    static inline Ref<LogEntry> selectedLogEntry;
    Ui::Label* stackTraceText = nullptr;
    std::string stackTraceString;
};

// Lists on the screen what is logged while it is enabled. An error opens the list.
class LogViewer : public Component {
public:
    // Safe from any thread.
    void HandleLog(std::string message, std::string stackTrace, LogLevel kind);

    static inline bool isEnabled = false;  // the list is open

    Ui::Box* Content = nullptr;  // holds the rows
    std::shared_ptr<Texture> Log;
    std::shared_ptr<Texture> Warning;
    std::shared_ptr<Texture> Error;
    Template<LogEntry> LogEntryPrefab;
    Ui::Label* StackTraceText = nullptr;
    Ui::Toggle* toggleOpen = nullptr;
    Node* contentGroup = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    struct Line {
        std::string message;
        std::string stack;
        LogLevel kind;
    };

    void OnLogged(LogLevel kind, std::string_view message);
    std::vector<Line> TakeWaiting();
    LogEntry& AddRow(const Line& line);
    void ScrollToNewest();

    static inline std::mutex _lockObject;
    std::vector<Line> _waiting;  // under the lock
};
