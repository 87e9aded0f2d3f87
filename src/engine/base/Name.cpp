/*
 * Gives each distinct text one small number under a lock, so that equal texts get equal ids.
 */
#include "engine/base/Name.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace {

struct NameTable {
    std::mutex mutex;
    // A deque, because appending never moves its strings: the views in `ids` and the references
    // from Text stay valid. Index 0 is the empty text, matching a default Name.
    std::deque<std::string> texts{""};
    std::unordered_map<std::string_view, int> ids{{"", 0}};
};

NameTable& Table() {
    static NameTable table;
    return table;
}

}  // namespace

Name::Name(std::string_view text) {
    NameTable& table = Table();
    const std::scoped_lock lock(table.mutex);
    if (const auto found = table.ids.find(text); found != table.ids.end()) {
        _id = found->second;
        return;
    }
    _id = int(table.texts.size());
    table.ids.emplace(table.texts.emplace_back(text), _id);
}

const std::string& Name::Text() const {
    const std::scoped_lock lock(Table().mutex);
    return Table().texts[size_t(_id)];
}
