#pragma once
#include <memory>

namespace platform {

// One process-wide instance of each platform service. The game asks for it with
// Service<I>::get(); the Qt implementation is made on first use (each service's .cpp
// defines makeDefault), and tests install a double in its place with install().
template <class I>
class Service {
public:
    static I &get()
    {
        if (!slot())
            slot() = makeDefault();
        return *slot();
    }
    static std::unique_ptr<I> install(std::unique_ptr<I> replacement)
    {
        std::swap(slot(), replacement);
        return replacement;
    }

private:
    static std::unique_ptr<I> &slot()
    {
        static std::unique_ptr<I> instance;
        return instance;
    }
    static std::unique_ptr<I> makeDefault();
};

} // namespace platform
