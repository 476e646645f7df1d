#pragma once
// The one implementation of an outside service the game talks to. The application
// installs the real or local one, a test installs a fake; with none installed Current()
// is null and the caller reports the service missing instead of pretending it answered.
namespace platform {

template <class Service>
class Installed {
  public:
    static Service* Current() { return service_; }
    static void Use(Service* service) { service_ = service; }

  private:
    static inline Service* service_ = nullptr;
};

}  // namespace platform
