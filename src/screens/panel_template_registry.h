#pragma once
// The panels the screen manager can open, by panel number. Each subsystem that brings a
// panel registers a builder that fills the panel's template node (its parts and its
// component); the scene builds every registered template once.
#include <functional>
#include <map>
#include <string>

namespace engine {
class Node;
}

class PanelTemplateRegistry {
  public:
    using Builder = std::function<void(engine::Node& panel)>;
    struct Entry {
        std::string name;  // the template's node name, also the name of each copy
        Builder build;
    };

    // A later registration of the same number replaces the earlier one.
    void Register(int panelId, std::string name, Builder build);
    const std::map<int, Entry>& Entries() const { return entries_; }

  private:
    std::map<int, Entry> entries_;
};
