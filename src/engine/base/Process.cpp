#include "engine/base/Process.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <malloc.h>
#include <sched.h>
#include <unistd.h>

#include <fstream>

namespace Process {
namespace {

constexpr int kDeepestStack = 48;

// Without its parameters.
std::string FunctionName(const char* symbol) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string_view name = readable ? readable.get() : symbol;
    return std::string(name.substr(0, name.find('(')));
}

}  // namespace

Memory MeasureMemory() {
    size_t total = 0, resident = 0, shared = 0, code = 0, libraries = 0, data = 0;
    std::ifstream("/proc/self/statm") >> total >> resident >> shared >> code >> libraries >> data;
    const auto page = size_t(sysconf(_SC_PAGE_SIZE));
    const struct mallinfo2 heap = mallinfo2();
    return {heap.uordblks + heap.hblkhd, heap.arena + heap.hblkhd, data * page, resident * page};
}

void ReleaseFreeHeap() {
    malloc_trim(0);
}

void MapLargeBlocks() {
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void GiveWayWhenWaking() {
    // Batch threads are scheduled as fairly as others; only the preference that the system gives a thread that wakes
    // is dropped. Where that cannot be had, the thread simply stays as it was.
#ifdef SCHED_BATCH
    const sched_param none{};
    sched_setscheduler(0, SCHED_BATCH, &none);
#endif
}

std::string CallStack() {
    std::array<void*, kDeepestStack> frames;
    const int depth = backtrace(frames.data(), kDeepestStack);
    std::string lines;
    for (int i = 1; i < depth; ++i) {
        Dl_info place;
        if (!dladdr(frames[i], &place) || !place.dli_sname) continue;
        const std::string name = FunctionName(place.dli_sname);
        if (!name.starts_with("std::")) lines += name + '\n';
    }
    return lines;
}

std::string LoggersCallStack() {
    const std::string stack = CallStack();
    const size_t write = stack.find("Log::Write\n");
    if (write == stack.npos) return stack;

    // Log::Error and its kin have a line of their own only where the compiler did not inline them.
    size_t caller = stack.find('\n', write) + 1;
    while (std::string_view(stack).substr(caller).starts_with("void Log::")) {
        caller = stack.find('\n', caller) + 1;
    }
    return stack.substr(caller);
}

}  // namespace Process
