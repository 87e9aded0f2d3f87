#include "engine/base/Ref.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

// Each object borrows a counter and bumps it when it goes. Counters never move and are never freed, so that a
// Lifetime can always be asked, even while statics are being destroyed.
struct Counters {
    std::mutex mutex;
    std::deque<uint32_t> all;
    std::vector<uint32_t*> idle;
};

Counters& TheCounters() {
    static Counters& counters = *new Counters;
    return counters;
}

}  // namespace

Tracked::Tracked() {
    Counters& counters = TheCounters();
    const std::scoped_lock lock(counters.mutex);
    if (counters.idle.empty()) counters.idle.push_back(&counters.all.emplace_back(0));
    _life._cell = counters.idle.back();
    _life._generation = *_life._cell;
    counters.idle.pop_back();
}

void Tracked::Expire() {
    if (!_life.Alive()) return;
    const std::scoped_lock lock(TheCounters().mutex);
    ++*_life._cell;
    TheCounters().idle.push_back(_life._cell);
}

void ThrowEmptyRef(const char* where) {
    throw std::logic_error(std::string("Something missing or destroyed was used in ") + where);
}
