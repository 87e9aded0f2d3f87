/*
 * Turns log messages into rows of an on-screen list. The log hook only queues a line under a
 * mutex; the frame callback takes the whole queue, makes the rows, selects the newest and scrolls
 * to it, which keeps UI work out of the logging call. The rows share one stack label and one
 * static selection.
 */
#include "devtools/overlays/LogViewer.h"

#include "engine/base/Process.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"

namespace {

constexpr std::string_view kBullet = "• ";
constexpr float kSelectedAlpha = 0.5f;
// The list is thrown this far beyond its end, and springs back to it.
constexpr float kOvershoot = 100.0f;

std::string Bulleted(std::string_view stack) {
    std::string lines(kBullet);
    // Closing line breaks are cut first, so no bare bullet ends the text. For an empty stack the
    // search gives npos, and npos + 1 wraps to 0, which leaves a single bullet.
    for (const char character : stack.substr(0, stack.find_last_not_of("\r\n") + 1)) {
        lines += character;
        if (character == '\n') lines += kBullet;
    }
    return lines;
}

}  // namespace

void LogEntry::Setup(std::string message, std::shared_ptr<Texture> sprite, bool isError, Ui::Label& sharedStackText,
                     std::string_view stack) {
    text->text = std::move(message);
    image->texture = std::move(sprite);
    if (isError) background->color = errorColor;
    stackTraceText = &sharedStackText;
    stackTraceString = Bulleted(stack);
}

void LogEntry::SetStackTraceText() {
    // Comes before the new outline is lit, so selecting the selected row again leaves it lit.
    if (selectedLogEntry) selectedLogEntry->Deselect();
    selectedLogEntry = this;
    stackTraceText->text = stackTraceString;
    selectionOutline->color.a = kSelectedAlpha;
}

void LogEntry::Deselect() {
    selectionOutline->color.a = 0.0f;
}

void LogViewer::OnEnable() {
    ::Log::AddHook({this, &LogViewer::OnLogged});
}

void LogViewer::OnDisable() {
    ::Log::RemoveHook({this, &LogViewer::OnLogged});
}

void LogViewer::OnLogged(LogLevel kind, std::string_view message) {
    // The stack is taken now, since by the time the row is made it would show only the callers of
    // OnFrame.
    HandleLog(std::string(message), Process::LoggersCallStack(), kind);
}

void LogViewer::HandleLog(std::string message, std::string stackTrace, LogLevel kind) {
    const std::scoped_lock lock(_lockObject);
    _waiting.push_back({std::move(message), std::move(stackTrace), kind});
}

std::vector<LogViewer::Line> LogViewer::TakeWaiting() {
    const std::scoped_lock lock(_lockObject);
    // Swapping the queue out lets the rows be built without the lock. A line logged meanwhile
    // lands in the next batch, and neither waits on this mutex nor disturbs the loop over the
    // current one.
    return std::exchange(_waiting, {});
}

void LogViewer::OnFrame() {
    LogEntry* newest = nullptr;
    for (const Line& line : TakeWaiting()) {
        newest = &AddRow(line);
        if (line.kind < LogLevel::Error) continue;
        toggleOpen->SetOn(true);
        contentGroup->SetActive(true);
    }
    if (newest) {
        newest->SetStackTraceText();
        ScrollToNewest();
    }
    // Read from the node itself, so opening or closing the list by other means counts too.
    isEnabled = contentGroup->ActiveSelf();
}

LogEntry& LogViewer::AddRow(const Line& line) {
    const bool isError = line.kind >= LogLevel::Error;
    const auto& sprite = isError ? Error : line.kind == LogLevel::Warning ? Warning : Log;
    LogEntry& row = LogEntryPrefab.Instantiate(&Content->GetNode());
    row.Setup(line.message, sprite, isError, *StackTraceText, line.stack);
    return row;
}

void LogViewer::ScrollToNewest() {
    // Refreshed first so that the height read next includes the new rows; a list 900 high is then
    // put at 1000.
    Ui::Layout::Refresh(Content->GetNode());
    Content->SetPosition({Content->Position().x, Content->Size().y + kOvershoot});
}
