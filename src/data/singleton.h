#pragma once

namespace brisolet {

/// The base of a manager that is made at its first use and lives until the program ends.
template <class Manager>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static Manager& Instance() {
        // Never destroyed, so that what is torn down at exit may still use it.
        static Manager* const instance = new Manager;
        return *instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace brisolet
