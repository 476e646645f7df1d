#pragma once
// The cached list of a catalogue wrapper. Filled once per process and shared by every
// holder; a new store (DatabaseManager::DestroySharedManager) empties every list.
#include <functional>
#include <memory>
#include <vector>

class RecordCaches {
  public:
    static void Register(const void* list, std::function<void()> clear);
    static void Unregister(const void* list);
    static void ClearAll();
};

template <class T>
class RecordList : public std::vector<std::shared_ptr<T>> {
  public:
    RecordList() {
        RecordCaches::Register(this, [this] { this->clear(); });
    }
    ~RecordList() { RecordCaches::Unregister(this); }
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;
};
