#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// When a mark was set. The default is the earliest time there is.
struct MarkTime {
    enum class Kind { Unspecified, Utc, Local };

    static MarkTime Now();

    int64_t ticks = 0;  // of 100 ns since the year 1 began; a local time is held as its UTC equivalent
    Kind kind = Kind::Unspecified;

    bool operator==(const MarkTime&) const = default;
};

// Remembers, over restarts, which hints the player has seen. A mark's name holds no comma.
class ITutorialSystem {
public:
    virtual ~ITutorialSystem() = default;

    virtual void SetMark(const std::string& mark) = 0;
    virtual void SetMark(const std::string& mark, MarkTime time) = 0;
    virtual void ClearMark(const std::string& mark) = 0;
    [[nodiscard]] virtual bool IsMarked(const std::string& mark) const = 0;
    virtual bool IsMarked(const std::string& mark, MarkTime& markedAt) const = 0;
    virtual void Reset() = 0;
};

// Keeps the marks in the stored settings.
class TutorialSystem : public ITutorialSystem {
public:
    static constexpr const char* TUTORIAL_LIST_KEY = "TUTORIAL_LIST_KEY";
    static constexpr char SEPERATOR = ',';

    TutorialSystem();

    void SetMark(const std::string& mark) override { SetMark(mark, MarkTime::Now()); }
    void SetMark(const std::string& mark, MarkTime time) override;
    void ClearMark(const std::string& mark) override;
    [[nodiscard]] bool IsMarked(const std::string& mark) const override;
    bool IsMarked(const std::string& mark, MarkTime& markedAt) const override;
    void Reset() override;

private:
    void StoreList() const;

    std::vector<std::string> _keys;
};
