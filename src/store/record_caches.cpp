#include <map>

#include "store/record_list.h"

namespace {
// Built on first use, so lists that are static members of any file can register safely.
std::map<const void*, std::function<void()>>& Lists() {
    static std::map<const void*, std::function<void()>> lists;
    return lists;
}
}  // namespace

void RecordCaches::Register(const void* list, std::function<void()> clear) { Lists()[list] = std::move(clear); }

void RecordCaches::Unregister(const void* list) { Lists().erase(list); }

void RecordCaches::ClearAll() {
    for (auto& [list, clear] : Lists()) clear();
}
